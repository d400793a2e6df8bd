#pragma once
// The board-rotate power-up's quarter turn of a 5x5 corner block, and the checks along the
// block's inner edges once every piece has landed.
#include "puzzle/rules/FixedList.hpp"
#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {

constexpr int ROTATE_BLOCK_LENGTH = 5;

struct RotateTracker {
  int topleftRow = 0;
  int topleftCol = 0;
  int length = ROTATE_BLOCK_LENGTH;
  CellIndex index;  // where the board-rotate piece stands after the turn
};

struct PieceMove {
  CellIndex from, to;
};

struct RotationPlan {
  RotateTracker tracker;
  FixedList<PieceMove, 24> moves;  // in start order, ring by ring from the outside
};

// The clockwise turn of the corner block of index's quarter (index is the power-up's cell).
RotationPlan planRotation(CellIndex index, int length = ROTATE_BLOCK_LENGTH);
// Applies the moves to the board view (every source is read before any destination changes).
void applyMoves(BoardView& board, const PieceMove* moves, std::size_t count);

// After the turn: the matches along the block's inner column, then its inner row, each run of
// neighbouring matches merged into one record and handed to `consume(board, match)` (which must
// empty its cells). The board-rotate piece itself is destroyed by the caller first.
template <class Consume>
void checkRotatedBlockEdges(BoardView& board, const RotateTracker& t, int matchMin,
                            Consume&& consume) {
  const int minRow = t.topleftRow, minCol = t.topleftCol;
  const int maxRow = minRow + t.length - 1, maxCol = minCol + t.length - 1;
  auto run = [&](bool column) {
    std::optional<MatchedObject> acc;
    auto flush = [&] {
      if (acc) consume(board, *acc);
      acc.reset();
    };
    IgnoreRays ignore;
    if (column)
      (minRow == 0 ? ignore.up : ignore.down) = true;
    else
      (minCol == 0 ? ignore.left : ignore.right) = true;
    const int inner = column ? (minCol == 0 ? maxCol : minCol) : (minRow == 0 ? maxRow : minRow);
    const int from = column ? minRow : minCol, to = column ? maxRow : maxCol;
    for (int k = from; k <= to; ++k) {
      CellIndex at = column ? CellIndex(k, inner) : CellIndex(inner, k);
      std::optional<MatchedObject> m = checkMatch(board, at, matchMin, ignore);
      auto merged = mergeMatchedObjects(board, acc, m);
      if (merged)
        acc = std::move(merged);
      else
        flush();
    }
    flush();
  };
  run(true);
  run(false);
}

}  // namespace vantor
