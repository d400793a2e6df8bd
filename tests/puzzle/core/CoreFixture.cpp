/*
 * Lays boards written as rows of characters onto the core and scans a board for lines. Dealt
 * boards are turned into the same text form, so playable and hand-written boards share one path
 * through layBoard. The fixture methods pass in their own core, geometry and random source.
 */
#include "CoreFixture.hpp"

#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/BoardTestSupport.hpp"
#include "puzzle/rules/MatchFinder.hpp"
#include "puzzle/rules/Shuffle.hpp"
#include "support/RunUntilRest.hpp"

namespace vantor::testing {

void layBoard(Vantor& core, const BoardGeometry& geometry, const std::vector<std::string>& rows) {
  core.resetBoard(false);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      // Short or missing rows leave their cells empty: {"11"} fills just (0,0) and (0,1).
      const int v = r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size())
                        ? cellCode(rows[r][c])
                        : 0;
      if (v <= 0) continue;
      Cell& cl = core.cell(r, c);
      cl.piece = createPiece(core.env(), v, 1, 0);
      cl.piece->index = CellIndex(r, c);
      const Point p = geometry.getPiecePos(r, c);
      cl.piece->setPosition(p.x, p.y);
      cl.value = v;
    }
  core.state = VANTOR_STATE_READY;
}

bool hasStandingLine(const BoardView& board, int matchMin) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (board.value(r, c) != MULTI_COLOR_PIECE_VALUE &&
          checkMatch(board, CellIndex(r, c), matchMin))
        return true;
  return false;
}

std::vector<std::string> playableRows(EngineType engine, RuleRandom& random) {
  BoardView v;
  dealFreshPlayableBoard(v, engine, random);
  std::vector<std::string> rows;
  for (int r = 0; r < BOARD_ROWS; ++r) {
    std::string row;
    // One character per cell holds only values 0 to 9: 3 becomes '3', which layBoard reads through
    // cellCode.
    for (int c = 0; c < BOARD_COLS; ++c)
      row += static_cast<char>('0' + v.value(r, c));
    rows.push_back(row);
  }
  return rows;
}

void CoreFixture::setBoard(const std::vector<std::string>& rows) {
  layBoard(*core, ctx->geometry, rows);
}

void CoreFixture::setPlayableBoard() {
  // Draws made by the deal use up queued script values first, so fill the script after this call.
  setBoard(playableRows(EngineType::Swap, *random));
}

bool CoreFixture::runUntilRest(double limit) {
  return testsupport::runUntilRest(*core, limit);
}

bool CoreFixture::anyMatchAtRest() const {
  return hasStandingLine(core->view(), core->matchMin);
}

}  // namespace vantor::testing
