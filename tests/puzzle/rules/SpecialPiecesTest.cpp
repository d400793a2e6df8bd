/*
 * Covers what a match earns and how the board fills up again afterwards. getGenNewPieceValue picks
 * a special piece from the size and colour of the match, and planEarnedPiece adds stones, the
 * tutorial and the choice between placing the piece at once and queueing it. planRefill then lets
 * pieces fall, fills the holes from the queue and the random source, and locks new pieces within a
 * budget. The random numbers are scripted, so the order and number of draws are part of what is
 * checked.
 */
#include "puzzle/rules/SpecialPieces.hpp"

#include <gtest/gtest.h>

#include "BoardTestSupport.hpp"
#include "puzzle/rules/Refill.hpp"

namespace vantor {
namespace {

using testing::ScriptedRandom;

// Builds a match with a run in direction 0 only. The run's value and the group's colour are
// separate arguments because they can differ, as in a group of stones or one centred on a
// wildcard.
MatchedObject group(int count, int value, int colour, CellIndex at = {3, 3}) {
  MatchedObject m;
  m.index = at;
  m.directionCount[0] = count;
  m.directionVal[0] = value;
  m.colorValue = colour;
  return m;
}

// Gives the same award whatever it is asked; a test sets answer to 0 for no award.
class FixedStones : public StoneAward {
 public:
  int answer = STONE_GREY_PIECE;
  int getGenStonesValue(int, int) override { return answer; }
};

// The thresholds are tested on both sides: 49 adds the wildcard and 50 does not, 39 adds the
// freeze piece and 40 does not, and in score panic 70 adds the multi-destroy piece and 71 does
// not. The last number indexes the resulting list, so the seeker is at 2 without the two optional
// pieces and at 4 with both.
TEST(SpecialPieces, FourCandidatesPerMode) {
  struct Case {
    base::GameMode mode;
    int colour;
    std::initializer_list<int> script;
    int expected;
  } cases[] = {
      // wildcard draw, multi-destroy draw, freeze draw, pick
      {GAME_MODE_ARCADE, RED_PIECE, {49, 100, 39, 0}, MULTI_COLOR_PIECE_VALUE},
      {GAME_MODE_ARCADE, RED_PIECE, {49, 100, 39, 4}, SEEKER_PIECE_VALUE},
      {GAME_MODE_ARCADE, RED_PIECE, {50, 100, 40, 2}, SEEKER_PIECE_VALUE},  // 103, bomb, seeker
      {GAME_MODE_SCORE_PANIC, GREEN_PIECE, {50, 71, 40, 0}, BOMB_PIECE_VALUE},
      {GAME_MODE_SCORE_PANIC, GREEN_PIECE, {50, 70, 40, 0}, MULTI_DESTROY_PIECE_VALUE},
      {GAME_MODE_ENDLESS, YELLOW_PIECE, {50, 1, 2}, LEFT_BLOWING_PIECE_VALUE},  // no freeze draw
  };
  for (const Case& c : cases) {
    ScriptedRandom r(c.script);
    RuleContext ctx{EngineType::Swap, c.mode};
    EXPECT_EQ(getGenNewPieceValue(4, c.colour, c.colour, ctx, r), c.expected);
    // A draw too many would show here; it is how the three-number endless script proves that the
    // freeze draw is left out.
    EXPECT_EQ(r.overdrawn, 0);
  }
  // Five in a line takes a single draw: 4 gives the nuke here, and 0 gives the larger bomb in the
  // next test.
  ScriptedRandom five({4});
  EXPECT_EQ(getGenNewPieceValue(5, 1, 1, {}, five), NUKE_PIECE_VALUE);
  ScriptedRandom none({});
  EXPECT_EQ(getGenNewPieceValue(3, 1, 1, {}, none), 0);
  // Three in a line earns nothing here and must not use up a random number.
  EXPECT_TRUE(none.calls.empty());
}

TEST(SpecialPieces, ThreeEarnsAStoneOnlyInArcade) {
  FixedStones stones;
  ScriptedRandom r({});
  RuleContext arcade{EngineType::Slider, GAME_MODE_ARCADE, true};
  EarnedPiece e = planEarnedPiece(group(3, RED_PIECE, RED_PIECE), arcade, &stones, r);
  EXPECT_EQ(e.value, STONE_GREY_PIECE);
  EXPECT_FALSE(e.queued);
  RuleContext zen{EngineType::Slider, GAME_MODE_ENDLESS, false};
  EXPECT_EQ(planEarnedPiece(group(3, RED_PIECE, RED_PIECE), zen, &stones, r).value, 0);
  // A stone group without an arcade award earns like a colour group.
  stones.answer = 0;
  ScriptedRandom big({0});
  EXPECT_EQ(planEarnedPiece(group(5, STONE_GREY_PIECE, 11), arcade, &stones, big).value,
            LARGER_BOMB_PIECE_VALUE);
}

TEST(SpecialPieces, PlacementPerGame) {
  // Slider: a left blower earned in column 1 blows right and stands at once.
  ScriptedRandom r({50, 100, 40, 2});
  RuleContext slider{EngineType::Slider, GAME_MODE_ARCADE};
  EarnedPiece e = planEarnedPiece(group(4, YELLOW_PIECE, YELLOW_PIECE, {2, 1}), slider, nullptr, r);
  EXPECT_EQ(e.value, RIGHT_BLOWING_PIECE_VALUE);
  EXPECT_FALSE(e.queued);
  BoardView b;
  // The piece lands on the cell of the match, (2, 1), and is ready at once.
  placeEarnedPiece(b, e);
  EXPECT_EQ(b.value(2, 1), RIGHT_BLOWING_PIECE_VALUE);
  EXPECT_TRUE(b.at(2, 1).isReady());
  // Swap: queued as earned; the refill turns it by its entry column.
  ScriptedRandom s({50, 100, 40, 2});
  RuleContext swap{EngineType::Swap, GAME_MODE_ARCADE};
  EarnedPiece q = planEarnedPiece(group(4, YELLOW_PIECE, YELLOW_PIECE, {2, 1}), swap, nullptr, s);
  EXPECT_EQ(q.value, LEFT_BLOWING_PIECE_VALUE);
  // The piece keeps its left direction although it was earned in column 1, since the column it
  // will enter by is not known yet.
  EXPECT_TRUE(q.queued);
}

TEST(SpecialPieces, MultiDestroyWithoutColourTakesARandomOne) {
  // The first four draws choose the multi-destroy piece: no wildcard at 50, so index 0 is that
  // piece. The fifth, 6, becomes its colour.
  ScriptedRandom r({50, 100, 40, 0, 6});
  RuleContext ctx{EngineType::Slider, GAME_MODE_ARCADE};
  // A wildcard-centred group whose colour came out 0.
  EarnedPiece e = planEarnedPiece(group(4, 0, 0), ctx, nullptr, r);
  EXPECT_EQ(e.value, MULTI_DESTROY_PIECE_VALUE);
  EXPECT_EQ(e.colorValue, 6);
}

TEST(SpecialPieces, TutorialStepOneEarnsCrossDestroy) {
  ScriptedRandom r({});
  // The last flag marks the tutorial, where the reward is fixed instead of drawn; the script is
  // therefore empty.
  RuleContext ctx{EngineType::Swap, GAME_MODE_ARCADE, false, true};
  EarnedPiece e = planEarnedPiece(group(5, PINK_PIECE, PINK_PIECE, {2, 3}), ctx, nullptr, r);
  EXPECT_EQ(e.value, CROSS_DESTROY_PIECE_VALUE);
  EXPECT_TRUE(e.tutorialCell);
  EXPECT_EQ(e.at, CellIndex(2, 3));
}

TEST(SpecialPieces, DestroySkipsTheDoubleListedWildcard) {
  auto b = testing::board({"R", "W", "W", "B"});
  // The wildcards at (1, 0) and (2, 0) join the red above and the blue below, so two runs of three
  // overlap in one column.
  auto m = checkMatch(b, {2, 0}, 3);
  FixedList<DestroyedCell, 64> gone;
  destroyMatchCells(b, *m, gone);
  // Each cell must be reported once: four cells, not the six that two runs of three add up to.
  EXPECT_EQ(gone.size(), 4u);
  for (int r = 0; r < 4; ++r)
    EXPECT_TRUE(b.at(r, 0).isEmpty());
}

TEST(Refill, FallsPassBusyPiecesAndSpawnsPopIn) {
  // Column 0: R at the top, a shaking piece in row 1, holes in rows 2-3.
  auto b = testing::board({"R1", "B1", ".1", ".1"});
  b.at(1, 0).busy = true;
  // Every other cell is filled, so all falls and spawns must come from column 0.
  for (int r = 4; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      b.at(r, c).value = 3;
  for (int c = 1; c < 8; ++c)
    for (int r = 0; r < 4; ++r)
      b.at(r, c).value = 2;
  SpecialQueue queue;
  queue.push({BOMB_PIECE_VALUE, 0});
  queue.push({LEFT_BLOWING_PIECE_VALUE, 1});  // earned last: enters first, in column 0
  ScriptedRandom r({5, 6});
  RefillPlan plan = planRefill(b, EngineType::Swap, queue, r);
  // The red falls from row 0 to row 3, past the busy piece in row 1, which leaves holes in rows 2
  // and 0.
  ASSERT_EQ(plan.falls.size(), 1u);
  EXPECT_EQ(plan.falls[0].from, CellIndex(0, 0));
  EXPECT_EQ(plan.falls[0].to, CellIndex(3, 0));
  ASSERT_EQ(plan.spawns.size(), 2u);  // the busy piece in row 1 stays
  // Holes are filled from the bottom up: row 2 gets the drawn colour 5, then row 0 gets the queued
  // blower.
  EXPECT_EQ(plan.spawns[0].cell, CellIndex(2, 0));
  EXPECT_EQ(plan.spawns[0].value, 5);
  EXPECT_EQ(plan.spawns[1].cell, CellIndex(0, 0));
  EXPECT_EQ(plan.spawns[1].value, RIGHT_BLOWING_PIECE_VALUE);  // column 0 turns it
  EXPECT_NEAR(plan.spawns[1].delay, 0.2, 1e-12);
  // Only the blower was taken; the bomb stays queued for a later refill.
  EXPECT_EQ(queue.size(), 1u);
  // planRefill writes its result into the board as well, where the fallen red is busy until it has
  // landed.
  EXPECT_TRUE(b.at(3, 0).busy);
  EXPECT_EQ(b.value(3, 0), RED_PIECE);
  EXPECT_EQ(b.value(1, 0), BLUE_PIECE);  // stayed
}

// Every cell holds a colour but those of row 0: one refill pops in eight pieces.
BoardView emptyTopRow() {
  BoardView b;
  for (int c = 0; c < 8; ++c)
    for (int r = 1; r < 8; ++r)
      b.at(r, c).value = 1;
  return b;
}

TEST(Refill, SliderLocksWithinTheBudget) {
  BoardView b = emptyTopRow();
  SpecialQueue queue;
  LockBudget locks;
  locks.allowed = 1;
  // Colour 3 and lock draw 20 belong to the first piece. With the budget of one used up, the other
  // seven pieces draw only a colour each, making nine numbers.
  ScriptedRandom r({3, 20, 4, 5, 6, 7, 1, 2, 3});
  RefillPlan plan = planRefill(b, EngineType::Slider, queue, r, &locks);
  ASSERT_EQ(plan.spawns.size(), 8u);
  EXPECT_TRUE(plan.spawns[0].locked);
  EXPECT_TRUE(b.at(0, 0).locked);
  for (int i = 1; i < 8; ++i)
    EXPECT_FALSE(plan.spawns[i].locked);
  EXPECT_EQ(locks.lockedCount, 1);
  EXPECT_NEAR(plan.spawns[7].delay, 0.207, 1e-12);
}

TEST(Refill, SliderAsksTheAllowanceForEveryNewColourPieceWithTheGrowingCount) {
  BoardView b = emptyTopRow();
  SpecialQueue queue;
  std::vector<int> asked;
  LockBudget locks;
  locks.lockedCount = 2;
  // Permission is asked with the current count: 2 is allowed, the first piece locks and makes it
  // 3, and the seven later pieces are refused.
  locks.allow = [&](int n) {
    asked.push_back(n);
    return n < 3;
  };
  // Colour and lock draws interleave; the first piece fills the allowance, none locks after it.
  ScriptedRandom r({3, 20, 4, 1, 5, 6, 7, 1, 2, 3});
  RefillPlan plan = planRefill(b, EngineType::Slider, queue, r, &locks);
  ASSERT_EQ(plan.spawns.size(), 8u);
  EXPECT_TRUE(plan.spawns[0].locked);
  for (int i = 1; i < 8; ++i)
    EXPECT_FALSE(plan.spawns[i].locked);
  EXPECT_EQ(locks.lockedCount, 3);
  // The question is asked once for each of the eight pieces, even after the first refusal.
  EXPECT_EQ(asked, std::vector<int>({2, 3, 3, 3, 3, 3, 3, 3}));
}

}  // namespace
}  // namespace vantor
