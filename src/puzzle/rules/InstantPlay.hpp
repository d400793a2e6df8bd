#pragma once
// The board played to rest at once, without time: a power-up goes off and every delay is skipped;
// matches are destroyed, earned pieces placed or queued, the holes refilled, until nothing moves.
// The headless bots and the benchmarks play whole games on it.
#include "puzzle/rules/Refill.hpp"
#include "puzzle/rules/SpecialPieces.hpp"

namespace vantor {

// Sets off the power-up at `index` with every delay skipped and lands every piece. Answers the
// count the power-up reports, or -1 when the cell holds no power-up or is not ready.
int firePowerupAt(BoardView& board, CellIndex index, RuleRandom& random, int matchMin = 3);

struct SettleResult {
  bool settled = false;  // false: the cascade did not end within the round limit
  int rounds = 0;
  int destroyed = 0;
};
constexpr int SETTLE_ROUND_LIMIT = 1000;

// Sweeps, destroys, earns, refills and lands until no match and no hole is left.
SettleResult settleBoard(BoardView& board, SpecialQueue& queue, const RuleContext& ctx,
                         RuleRandom& random, LockBudget* locks = nullptr, int matchMin = 3);

// Clears every busy mark (each timed move has landed).
void landAll(BoardView& board);

}  // namespace vantor
