/*
 * Converts between the live board and its saved form. Saving merges settled and incoming pieces
 * into one grid; loading walks the full 8 by 8 board whatever the size of the record, so surplus
 * cells are ignored and gaps filled.
 */
#include "puzzle/rules/SaveBoardData.hpp"

#include <cmath>

#include "puzzle/rules/BoardFill.hpp"

namespace vantor {

SaveBoardData getSaveBoardData(const BoardView& board, const BoardView* incoming) {
  SaveBoardData data;
  data.board.assign(BOARD_ROWS, std::vector<SaveCellData>(BOARD_COLS));
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const CellContent* content = &board.at(r, c);
      // The colour below is read from whichever content was chosen here, so value and colour come
      // from the same piece.
      if (content->value <= 0 && incoming) content = &incoming->at(r, c);
      SaveCellData& out = data.board[r][c];
      if (content->value > 0) out.value = content->value;
      out.colorValue = content->value == MULTI_DESTROY_PIECE_VALUE ? content->colorValue : 0;
    }
  return data;
}

std::optional<int> savedPieceCode(double v) {
  // The range test must precede the cast, since converting a double that does not fit an int is
  // undefined. 3.0 passes as 3; 3.5 and NaN are refused.
  if (!std::isfinite(v) || v != std::floor(v) || v < -1e6 || v > 1e6) return std::nullopt;
  const int code = static_cast<int>(v);
  if (!isKnownPieceValue(code)) return std::nullopt;
  return code;
}

std::optional<BoardView> planLoadBoard(const SaveBoardData* data, RuleRandom& random) {
  if (!data || data->board.empty()) return std::nullopt;
  BoardView view;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const SaveCellData* cell = nullptr;
      if (r < static_cast<int>(data->board.size()) && c < static_cast<int>(data->board[r].size()))
        cell = &data->board[r][c];
      int value;
      if (!cell || !cell->value) {
        value = random.range(1, MAX_PIECES);
      } else if (auto code = savedPieceCode(*cell->value)) {
        value = *code;
      } else {
        // Neighbours as they stand now: those above and to the left are already restored.
        value = getUniqueValueForCellIndex(view, CellIndex(r, c), random);
      }
      CellContent& out = view.at(r, c);
      out.value = static_cast<int16_t>(value);
      if (value == MULTI_DESTROY_PIECE_VALUE) {
        // A colour of 3 is kept, while 0, 2.5 or 8 leads to a random draw.
        const double colour = cell ? cell->colorValue : 0;
        out.colorValue =
            static_cast<int8_t>(colour >= 1 && colour <= MAX_PIECES && colour == std::floor(colour)
                                    ? static_cast<int>(colour)
                                    : random.range(1, MAX_PIECES));
      }
    }
  return view;
}

}  // namespace vantor
