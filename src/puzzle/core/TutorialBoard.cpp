/*
 * Writes a grid's values into the cells, then renumbers and redraws the pieces already there to
 * match.
 */
#include "puzzle/core/TutorialBoard.hpp"

namespace vantor {

void layTutorialGrid(Vantor& core, const ValueGrid& grid, int pieceGroup) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      Cell& cl = core.cell(r, c);
      const int v = grid[r][c];
      cl.value = v;
      // A cell without a piece still takes its value.
      if (!cl.piece) continue;
      cl.piece->value = v;
      cl.piece->colorValue = 0;
      cl.piece->index = cl.index;
      replacePieceGfx(core.env(), cl.piece, v, pieceGroup, 0);
    }
}

}  // namespace vantor
