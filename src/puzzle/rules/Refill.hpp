#pragma once
// The refill as data: which ready piece falls into which hole, and what pops in where, column by
// column. Planning also updates the board view the way the core's cells change at once (sources
// empty, targets busy until their piece lands or pops in).
#include <functional>

#include "puzzle/rules/FixedList.hpp"
#include "puzzle/rules/RuleRandom.hpp"
#include "puzzle/rules/SpecialPieces.hpp"

namespace vantor {

struct QueuedSpecial {
  int value = 0;
  int colorValue = 0;
};
// Earned pieces of the swap game waiting for the top row; the last queued enters first.
using SpecialQueue = FixedList<QueuedSpecial, 64>;

struct RefillFall {
  CellIndex from, to;
  int value = 0;
  double delay = 0;  // the column's delay
};
struct RefillSpawn {
  CellIndex cell;
  int value = 0;
  int colorValue = 0;
  bool locked = false;
  double delay = 0;  // the pop-in's wait (its growth lasts POP_IN_TIME)
};
struct RefillPlan {
  FixedList<RefillFall, 64> falls;
  FixedList<RefillSpawn, 64> spawns;  // in pop-in order
};

constexpr double POP_IN_TIME = 0.25;

// Slider game: whether one more new piece may be locked, asked for every new colour piece with
// the locked pieces on the board at that moment (those locked earlier in the same refill too).
struct LockBudget {
  int allowed = 0;  // the most locked pieces, when `allow` is not set
  int lockedCount = 0;
  std::function<bool(int lockedCount)> allow;  // the controller's allowance, when set
  bool allowsOneMore() const { return allow ? allow(lockedCount) : lockedCount < allowed; }
};

// `locks` is consulted in the slider game only (nothing locks when it is absent).
RefillPlan planRefill(BoardView& board, EngineType engine, SpecialQueue& queue, RuleRandom& random,
                      LockBudget* locks = nullptr);

// Locking a new colour piece: a chance of LOCKED_PIECE_CHANCE percent.
constexpr int LOCKED_PIECE_CHANCE = 20;
constexpr int LOCKED_PIECE_LIMIT = 5;
constexpr int LOCKED_PIECE_LEVEL_INCREASE = 5;
bool lockPiece(RuleRandom& random);

}  // namespace vantor
