/*
 * Plans a shuffle as moves between cells and judges the board afterwards. The plan does not read
 * the board, so applying the moves is up to the caller.
 */
#include "puzzle/rules/Shuffle.hpp"

#include <utility>

#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/SliderRules.hpp"
#include "puzzle/rules/SwapRules.hpp"

namespace vantor {

// Only swaps touch the table, so it stays a permutation: each piece gets exactly one destination.
// Pieces that end where they began produce no move.
ShufflePlan planShuffle(RuleRandom& random) {
  // The working table holds, per cell, the cell whose piece it stands for.
  std::array<CellIndex, BoardView::kCells> table;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      table[r * BOARD_COLS + c] = CellIndex(r, c);
  for (int r = 7; r >= 0; --r)
    for (int c = 7; c >= 0; --c) {
      const int pr = random.range(1, 8) - 1;
      const int pc = random.range(1, 8) - 1;
      if (pr != r || pc != c) std::swap(table[r * BOARD_COLS + c], table[pr * BOARD_COLS + pc]);
    }
  ShufflePlan plan;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const CellIndex old = table[r * BOARD_COLS + c];
      if (old != CellIndex(r, c)) plan.moves.push({old, CellIndex(r, c)});
    }
  return plan;
}

// The order of tests matters. At count 10 a special piece still gives Accepted, so a fresh deal
// happens only on a board without one. Without a special piece, counts below 10 shuffle again.
ShuffleOutcome decideAfterShuffle(bool matched, bool hasMove, int noMovesCount, bool hasSpecial) {
  if (matched) return ShuffleOutcome::Matched;
  if (hasMove) return ShuffleOutcome::Playable;
  if (noMovesCount >= 3 && hasSpecial) return ShuffleOutcome::Accepted;
  if (noMovesCount >= SHUFFLE_LIMIT) return ShuffleOutcome::DealAfresh;
  return ShuffleOutcome::ShuffleAgain;
}

bool hasSpecialPiece(const BoardView& board) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (board.value(r, c) > MAX_DESTROYABLE_VAL) return true;
  return false;
}

// The minimum match length reaches only the swap check; the slider check takes none.
bool hasAvailableMove(const BoardView& board, EngineType engine, int matchMin) {
  return engine == EngineType::Swap ? swap::checkAvailableMoves(board, matchMin)
                                    : slider::checkAvailableMoves(board);
}

void dealFreshPlayableBoard(BoardView& board, EngineType engine, RuleRandom& random, int matchMin) {
  // Nearly every random fill has a move; the loop ends after a draw or two.
  do {
    fillBoard(board, random, matchMin);
  } while (!hasAvailableMove(board, engine, matchMin));
}

}  // namespace vantor
