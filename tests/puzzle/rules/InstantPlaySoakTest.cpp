// Bots play whole games on the instant board: legal moves, failed moves and power-up taps, with
// the shuffle and the fresh deal when no move is left.
#include <gtest/gtest.h>

#include <vector>

#include "../core/SoakLength.hpp"
#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/InstantPlay.hpp"
#include "puzzle/rules/PowerupCells.hpp"
#include "puzzle/rules/Shuffle.hpp"
#include "puzzle/rules/SliderRules.hpp"

namespace vantor {
namespace {

// A turn adds to just one of moves, failedMoves, refused or powerups, so these four sum to the
// turns played. Shuffles and fresh deals are counted on top, within the turn that ran out of
// moves.
struct SoakStats {
  int moves = 0, failedMoves = 0, refused = 0, powerups = 0, shuffles = 0, freshDeals = 0;
  BoardView finalBoard;
};

// Plays one game on its own board with its own random stream. The board is at rest between turns,
// and choices come from rng_ alone, which makes a game repeatable from its seed.
class Bot {
 public:
  Bot(EngineType engine, uint64_t seed) : source_(seed), rng_(source_) {
    ctx_.engine = engine;
    ctx_.gameMode = engine == EngineType::Slider ? GAME_MODE_ENDLESS : GAME_MODE_ARCADE;
    fillBoard(board_, rng_);
  }

  // A turn fires a power-up or makes a move, checks the resting board, then deals with a board
  // that has no move left. Keeping that order means the next turn starts with a move available.
  SoakStats play(int turns) {
    SoakStats s;
    for (int turn = 0; turn < turns; ++turn) {
      std::vector<CellIndex> powerups;
      for (int r = 0; r < BOARD_ROWS; ++r)
        for (int c = 0; c < BOARD_COLS; ++c)
          if (isPowerup(board_.value(r, c))) powerups.push_back(CellIndex(r, c));
      // The draw happens only when a power-up exists, so the random stream depends on the board.
      // Adding or reordering draws changes the games that follow from a seed.
      if (!powerups.empty() && rng_.range(1, 4) == 1) {
        CellIndex at = powerups[rng_.range(0, static_cast<int>(powerups.size()) - 1)];
        EXPECT_GE(firePowerupAt(board_, at, rng_), 0);
        ++s.powerups;
        settle();
      } else if (ctx_.engine == EngineType::Swap) {
        swapMove(s);
      } else {
        slideMove(s, turn);
      }
      checkAtRest(turn);
      // HasFailure covers the whole running test, so after a failure in one seed the bots of later
      // seeds stop after their first turn too.
      if (::testing::Test::HasFailure()) break;
      if (!hasAvailableMove(board_, ctx_.engine)) resolveNoMoves(s);
    }
    s.finalBoard = board_;
    return s;
  }

 private:
  // Refills and resolves the board after cells were destroyed. Only the slider game passes a lock
  // budget. Its locked count is taken from the board at this moment, and its allowance is the one
  // the latest slide set, even when a power-up caused the call.
  void settle() {
    LockBudget budget;
    budget.allowed = allowed_;
    budget.lockedCount = lockedCount();
    SettleResult r = settleBoard(board_, queue_, ctx_, rng_,
                                 ctx_.engine == EngineType::Slider ? &budget : nullptr);
    EXPECT_TRUE(r.settled);
  }

  int lockedCount() const {
    int n = 0;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        n += board_.at(r, c).locked;
    return n;
  }

  // Holds after a missed or refused move as well, since those leave the board as it was. The queue
  // limit would reveal specials piling up from turn to turn instead of being placed.
  void checkAtRest(int turn) {
    EXPECT_FALSE(hasAnyMatch(board_, 3)) << "turn " << turn;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c) {
        EXPECT_FALSE(board_.at(r, c).busy) << "turn " << turn;
        EXPECT_FALSE(board_.at(r, c).isEmpty()) << "turn " << turn;
      }
    EXPECT_LT(queue_.size(), 32u);
  }

  // Tries out the neighbouring pairs to learn which swaps match, then plays one from the wanted
  // pool. About one move in ten is a deliberate miss, so the swap back is exercised too.
  void swapMove(SoakStats& s) {
    std::vector<std::pair<CellIndex, CellIndex>> good, bad;
    // Looking only right and down visits a pair of neighbours once; the validity check drops
    // partners beyond the last row or column.
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        for (CellIndex n : {CellIndex(r, c + 1), CellIndex(r + 1, c)}) {
          if (!isValidPieceIndex(n)) continue;
          CellIndex a(r, c);
          std::swap(board_.at(a), board_.at(n));
          // Either end is searched without the ray toward its partner. The real move below must
          // ignore the same sides, or a pair could be sorted as good and then fail.
          const bool matches = checkMatch(board_, a, 3, sideToward(a, n)) ||
                               checkMatch(board_, n, 3, sideToward(n, a));
          std::swap(board_.at(a), board_.at(n));
          (matches ? good : bad).push_back({a, n});
        }
    const bool fail = good.empty() || rng_.range(1, 10) == 1;
    auto& pool = fail ? bad : good;
    auto [a, b] = pool[rng_.range(0, static_cast<int>(pool.size()) - 1)];
    const BoardView before = board_;
    std::swap(board_.at(a), board_.at(b));
    // Both ends are searched before anything is destroyed; otherwise clearing the first match
    // could hide the second.
    auto m1 = checkMatch(board_, a, 3, sideToward(a, b));
    auto m2 = checkMatch(board_, b, 3, sideToward(b, a));
    if (!m1 && !m2) {
      std::swap(board_.at(a), board_.at(b));  // the swap back
      EXPECT_EQ(board_, before);
      ++s.failedMoves;
      return;
    }
    for (auto* m : {&m1, &m2})
      if (*m) {
        FixedList<DestroyedCell, 64> d;
        destroyMatchCells(board_, **m, d);
        EarnedPiece e = planEarnedPiece(**m, ctx_, nullptr, rng_);
        // A value of 0 means the match earned nothing. What was earned waits in the queue for
        // settle, unlike in the slider game, where it goes straight onto the board.
        if (e.value > 0) queue_.push(QueuedSpecial{e.value, e.colorValue});
      }
    ++s.moves;
    settle();
  }

  // Slides one row or column by whole cells, wrapping around, and consumes the matches along it.
  // Without a match the line is stepped back by the same count.
  void slideMove(SoakStats& s, int turn) {
    // Integer division raises the allowance by one every 40 turns: 0 for turns 0 to 39, and 37 at
    // turn 1499.
    allowed_ = turn / 40;  // zen: the allowance grows without bound
    bool row = rng_.range(0, 1) == 1;
    int line = rng_.range(0, 7), steps = rng_.range(1, 7);
    // Four slides in five follow a hint if there is one, because random slides alone would seldom
    // match.
    if (rng_.range(1, 5) > 1)
      if (auto hint = slider::showSlideModeHint(board_)) {
        row = hint->direction == slider::SlideDirection::Horizontal;
        line = row ? hint->index.row : hint->index.col;
        const int d =
            row ? hint->desIndex.col - hint->index.col : hint->desIndex.row - hint->index.row;
        // The line is only stepped forward, so a backward distance is wrapped: -3 becomes (-3 + 8)
        // % 8 = 5 steps.
        steps = (d + BOARD_COLS) % BOARD_COLS;
      }
    const CellIndex at = row ? CellIndex(line, 0) : CellIndex(0, line);
    // A refused slide returns before the line moves, so there is nothing to undo.
    if (slider::checkLockPiece(board_, at, row, !row)) {
      ++s.refused;
      return;
    }
    const BoardView before = board_;
    for (int k = 0; k < steps; ++k)
      row ? slider::sortHorizontalStepNext(board_, line)
          : slider::sortVerticalStepDown(board_, line);
    bool matched = false;
    // Matches are consumed while scanning, so later cells are judged on a board that already has
    // holes and earned pieces. Cells that are not ready cannot serve as a centre.
    for (int k = 0; k < BOARD_COLS; ++k) {
      CellIndex c = row ? CellIndex(line, k) : CellIndex(k, line);
      if (!board_.at(c).isReady()) continue;
      if (auto m = checkMatch(board_, c, 3)) {
        matched = true;
        FixedList<DestroyedCell, 64> d;
        destroyMatchCells(board_, *m, d);
        placeEarnedPiece(board_, planEarnedPiece(*m, ctx_, nullptr, rng_));
      }
    }
    if (!matched) {
      for (int k = 0; k < steps; ++k)
        row ? slider::sortHorizontalStepBack(board_, line)
            : slider::sortVerticalStepUp(board_, line);
      EXPECT_EQ(board_, before);
      ++s.failedMoves;
      return;
    }
    ++s.moves;
    settle();
  }

  // Shuffles until the rules accept the board or deal a new one. The bound goes one past the limit
  // because a shuffle that matched but settled without a move leads to another round. Leaving the
  // loop by its bound is a failure.
  void resolveNoMoves(SoakStats& s) {
    for (int count = 1; count <= SHUFFLE_LIMIT + 1; ++count) {
      ShufflePlan plan = planShuffle(rng_);
      applyMoves(board_, plan.moves.begin(), plan.moves.size());
      ++s.shuffles;
      // The match is recorded before settling removes it, while the available move is looked up
      // afterwards, on the board the player would see.
      const bool matched = hasAnyMatch(board_, 3);
      if (matched) settle();
      const bool hasMove = hasAvailableMove(board_, ctx_.engine);
      switch (decideAfterShuffle(matched, hasMove, count, hasSpecialPiece(board_))) {
        case ShuffleOutcome::Matched:
          if (hasAvailableMove(board_, ctx_.engine)) return;
          continue;
        case ShuffleOutcome::Playable:
        case ShuffleOutcome::Accepted:
          return;
        case ShuffleOutcome::ShuffleAgain:
          continue;
        case ShuffleOutcome::DealAfresh:
          dealFreshPlayableBoard(board_, ctx_.engine, rng_);
          ++s.freshDeals;
          EXPECT_TRUE(hasAvailableMove(board_, ctx_.engine));
          return;
      }
    }
    ADD_FAILURE() << "no-moves handling did not end";
  }

  // Must stay declared above rng_, which is built from it: members are initialised in order of
  // declaration.
  eng::Random source_;
  StreamRandom rng_;
  RuleContext ctx_;
  BoardView board_;
  SpecialQueue queue_;
  int allowed_ = 0;
};

// What the bots did, at least, as shares of their turns: over the default 1,500 turns 500 moves
// that worked, 10 (swap) or 20 (slider) missed moves, 20 power-ups set off, 20 slides the locks
// refused.
TEST(InstantPlaySoak, SwapGame) {
  for (const auto [seed, turns] : testing::soakRuns({1, 2, 3}, 1500)) {
    SoakStats s = Bot(EngineType::Swap, seed).play(turns);
    EXPECT_GT(s.moves, turns / 3) << seed;
    EXPECT_GT(s.powerups, turns / 75) << seed;
    EXPECT_GT(s.failedMoves, turns / 150) << seed;
  }
}

TEST(InstantPlaySoak, SliderGameWithGrowingLocks) {
  for (const auto [seed, turns] : testing::soakRuns({4, 5, 6}, 1500)) {
    SoakStats s = Bot(EngineType::Slider, seed).play(turns);
    EXPECT_GT(s.moves, turns / 3) << seed;
    EXPECT_GT(s.failedMoves, turns / 75) << seed;
    EXPECT_GT(s.refused, turns / 75) << seed;
  }
}

TEST(InstantPlaySoak, LockedOutSliderBoardIsDealtAfreshAfterTheShuffleLimit) {
  eng::Random source(testing::soakSeed(11));
  StreamRandom rng(source);
  BoardView b;
  fillBoard(b, rng);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      b.at(r, c).locked = true;
  int count = 0;
  ShuffleOutcome outcome = ShuffleOutcome::ShuffleAgain;
  while (outcome == ShuffleOutcome::ShuffleAgain) {
    ShufflePlan plan = planShuffle(rng);
    applyMoves(b, plan.moves.begin(), plan.moves.size());
    ASSERT_FALSE(hasAvailableMove(b, EngineType::Slider));  // the locks travel with the pieces
    // No move was just asserted, and the match argument is fixed at false instead of being
    // searched for, so the count alone drives the decision.
    outcome = decideAfterShuffle(false, false, ++count, hasSpecialPiece(b));
    // Ends the test if the decision never changes; without it the loop could run forever.
    ASSERT_LE(count, SHUFFLE_LIMIT);
  }
  ASSERT_EQ(outcome, ShuffleOutcome::DealAfresh);
  dealFreshPlayableBoard(b, EngineType::Slider, rng);
  // The dealt board offers a slide, so the locks set above cannot all have survived the deal.
  EXPECT_TRUE(hasAvailableMove(b, EngineType::Slider));
  EXPECT_FALSE(hasAnyMatch(b, 3));
}

TEST(InstantPlaySoak, SameSeedSameMovesSameBoard) {
  // The pair is copied out of the temporary list, so it stays valid after that list is gone.
  const auto [seed, turns] = testing::soakRuns({99}, 300).front();
  for (EngineType e : {EngineType::Swap, EngineType::Slider}) {
    SoakStats a = Bot(e, seed).play(turns);
    SoakStats b = Bot(e, seed).play(turns);
    EXPECT_EQ(a.finalBoard, b.finalBoard);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.powerups, b.powerups);
  }
}

}  // namespace
}  // namespace vantor
