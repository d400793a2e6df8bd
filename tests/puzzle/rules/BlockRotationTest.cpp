#include "puzzle/rules/BlockRotation.hpp"

#include <gtest/gtest.h>

#include "BoardTestSupport.hpp"
#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/Shuffle.hpp"

namespace vantor {
namespace {

BoardView numbered() {
  BoardView b;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      b.at(r, c).value = static_cast<int16_t>(r * 8 + c + 1);
  return b;
}

TEST(BlockRotation, EveryBlockTurnsClockwise) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      RotationPlan p = planRotation({r, c});
      const int tr = r < 4 ? 0 : 3, tc = c < 4 ? 0 : 3;
      ASSERT_EQ(p.tracker.topleftRow, tr);
      ASSERT_EQ(p.tracker.topleftCol, tc);
      EXPECT_EQ(p.moves.size(), 24u);
      BoardView b = numbered(), before = b;
      applyMoves(b, p.moves.begin(), p.moves.size());
      for (int br = 0; br < 5; ++br)
        for (int bc = 0; bc < 5; ++bc)
          ASSERT_EQ(b.value(tr + bc, tc + 4 - br), before.value(tr + br, tc + bc));
      // The tracker follows the power-up.
      const int br = r - tr, bc = c - tc;
      EXPECT_EQ(p.tracker.index, CellIndex(tr + bc, tc + 4 - br));
    }
  EXPECT_EQ(planRotation({3, 4}).tracker.topleftCol, 3);
  EXPECT_EQ(planRotation({4, 3}).tracker.topleftRow, 3);
  EXPECT_EQ(planRotation({5, 5}).tracker.index, CellIndex(5, 5));  // the middle cell stays
  RotationPlan tl = planRotation({1, 1});
  EXPECT_EQ(tl.moves[0].from, CellIndex(4, 0));  // the first move: left side to top side
  EXPECT_EQ(tl.moves[0].to, CellIndex(0, 0));
}

TEST(BlockRotation, InnerEdgeMatchesMergeIntoOneRecord) {
  // After a turn of the top-left block: a red row crossing the inner column 4 at rows 0-1.
  auto b = testing::board({"123RRR12", "231RRR31"});
  RotateTracker t{0, 0, 5, {2, 2}};
  std::vector<int> sizes;
  checkRotatedBlockEdges(b, t, 3, [&](BoardView& view, const MatchedObject& m) {
    sizes.push_back(m.directionCount[0]);
    for (CellIndex i : m.indexList)
      view.at(i) = {};
  });
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0], 6);  // the red 2x3 counts once
}

TEST(Shuffle, PermutationAndNoMoveShuffle) {
  eng::Random source(77);
  StreamRandom rng(source);
  ShufflePlan p = planShuffle(rng);
  std::array<int, 64> from{}, to{};
  for (const PieceMove& m : p.moves)
    ++from[m.from.row * 8 + m.from.col], ++to[m.to.row * 8 + m.to.col];
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(from[i], to[i]);  // every moved cell is both ends
  // Every pick lands on its own cell: nothing moves, and the caller ends the shuffle at once.
  struct SelfPick : RuleRandom {
    int n = 0;
    int range(int, int) override {
      const int cell = 63 - n / 2;
      return (n++ % 2 == 0 ? cell / 8 : cell % 8) + 1;
    }
  } self;
  EXPECT_TRUE(planShuffle(self).moves.empty());
}

TEST(Shuffle, Outcomes) {
  EXPECT_EQ(decideAfterShuffle(true, false, 9, false), ShuffleOutcome::Matched);
  EXPECT_EQ(decideAfterShuffle(false, true, 1, false), ShuffleOutcome::Playable);
  EXPECT_EQ(decideAfterShuffle(false, false, 2, true), ShuffleOutcome::ShuffleAgain);
  EXPECT_EQ(decideAfterShuffle(false, false, 3, true), ShuffleOutcome::Accepted);
  EXPECT_EQ(decideAfterShuffle(false, false, 3, false), ShuffleOutcome::ShuffleAgain);
  EXPECT_EQ(decideAfterShuffle(false, false, 9, false), ShuffleOutcome::ShuffleAgain);
  EXPECT_EQ(decideAfterShuffle(false, false, 10, false), ShuffleOutcome::DealAfresh);
  EXPECT_TRUE(hasSpecialPiece(testing::board({"..W"})));
  EXPECT_FALSE(hasSpecialPiece(testing::board({"..G"})));

  // A slider board locked in every row has no slide; the fresh deal drops the locks.
  BoardView locked;
  eng::Random source(4);
  StreamRandom rng(source);
  fillBoard(locked, rng);
  for (int i = 0; i < 8; ++i)
    locked.at(i, i).locked = true;
  EXPECT_FALSE(hasAvailableMove(locked, EngineType::Slider));
  dealFreshPlayableBoard(locked, EngineType::Slider, rng);
  EXPECT_TRUE(hasAvailableMove(locked, EngineType::Slider));
  for (int i = 0; i < 8; ++i)
    EXPECT_FALSE(locked.at(i, i).locked);
}

}  // namespace
}  // namespace vantor
