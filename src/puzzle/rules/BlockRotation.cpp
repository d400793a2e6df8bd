/*
 * Plans a quarter turn as single-cell moves and applies such moves to a board.
 */
#include "puzzle/rules/BlockRotation.hpp"

namespace vantor {

RotationPlan planRotation(CellIndex index, int length) {
  RotationPlan plan;
  RotateTracker& t = plan.tracker;
  t.topleftRow = index.row < BOARD_ROWS / 2 ? 0 : 3;
  t.topleftCol = index.col < BOARD_COLS / 2 ? 0 : 3;
  t.length = length;
  t.index = index;
  auto add = [&](int fr, int fc, int tr, int tc) {
    PieceMove m{CellIndex(t.topleftRow + fr, t.topleftCol + fc),
                CellIndex(t.topleftRow + tr, t.topleftCol + tc)};
    if (m.from == index) t.index = m.to;
    plan.moves.push(m);
  };
  // Each pass turns one ring, four cells per step. For length 5, i = 0 gives (4,0) to (0,0), (4,4)
  // to (4,0), (0,4) to (4,4) and (0,0) to (0,4). The rings give 16 + 8 = 24 moves, which just
  // fills the list; the centre stays.
  for (int k = 0; k <= length / 2 - 1; ++k) {
    const int first = k, last = length - 1 - k;
    for (int i = first; i < last; ++i) {
      const int o = i - first;
      add(last - o, first, first, i);
      add(last, last - o, last - o, first);
      add(i, last, last, last - o);
      add(first, i, i, last);
    }
  }
  return plan;
}

void applyMoves(BoardView& board, const PieceMove* moves, std::size_t count) {
  // The moves form closed loops, so without this copy a cell would be overwritten before it is
  // read.
  const BoardView before = board;
  for (std::size_t i = 0; i < count; ++i)
    board.at(moves[i].to) = before.at(moves[i].from);
}

}  // namespace vantor
