/*
 * Checks how a board is dealt, filled and cleared: the order and timing of the cells, the values
 * they get and which pieces outlast a level. Scripted random sources feed chosen draws, so a
 * single decision can be traced to its number. Seeded sources drive whole fills, where only the
 * rules of the result are checked: no line of three and, for a fresh deal, an available move.
 */
#include "puzzle/rules/BoardFill.hpp"

#include <gtest/gtest.h>

#include "../core/SoakLength.hpp"
#include "BoardTestSupport.hpp"
#include "puzzle/rules/MatchFinder.hpp"
#include "puzzle/rules/Shuffle.hpp"

namespace vantor {
namespace {

// The order starts down column 7 and goes on leftwards along row 7, which is 8 + 7 = 15 cells, so
// entry 15 opens the next bent line at (6,0). The lines shrink towards the corner, which comes
// last.
TEST(BoardFill, DealOrderOfCornerZero) {
  const CellOrder& o = dealOrder({0, 0});
  EXPECT_EQ(o[0], CellIndex(0, 7));
  EXPECT_EQ(o[1], CellIndex(1, 7));
  EXPECT_EQ(o[7], CellIndex(7, 7));
  EXPECT_EQ(o[8], CellIndex(7, 6));
  EXPECT_EQ(o[15], CellIndex(6, 0));
  const CellIndex tail[6] = {{1, 2}, {0, 2}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(o[58 + i], tail[i]);
  EXPECT_EQ(dealOrder({7, 7})[63], CellIndex(7, 7));
  EXPECT_EQ(dealOrder({7, 0})[0], CellIndex(7, 7));
  EXPECT_EQ(dealOrder({0, 7})[0], CellIndex(0, 0));
}

TEST(BoardFill, DealFinishTimesPerCorner) {
  struct {
    DealCorner corner;
    double finish;
  } cases[] = {{{0, 0}, 1.87}, {{7, 0}, 1.89}, {{0, 7}, 1.90}, {{7, 7}, 1.92}};
  // The same times are expected for every layout, so the schedule must not depend on the board's
  // size on screen. The finish is not simply the last cell's delay: corner (0,0) finishes at 1.87
  // while that delay is 1.89.
  for (LayoutFamily family : {LayoutFamily::Tablet4x3, LayoutFamily::Phone, LayoutFamily::Wide}) {
    BoardGeometry g = geometryFor({family, 1, 1, 1024});
    for (auto& c : cases) {
      DealSchedule s = dealSchedule(c.corner, dealOrder(c.corner), g);
      EXPECT_NEAR(dealFinishTime(s), c.finish, 1e-9) << c.corner.r << "," << c.corner.c;
      EXPECT_TRUE(s[63].landsAtOnce);
      EXPECT_TRUE(s[60].grows);
      EXPECT_FALSE(s[61].grows);
      EXPECT_NEAR(s[63].delay, 1.89, 1e-9);
    }
  }
}

TEST(BoardFill, OneDealInTenIsPermuted) {
  testing::ScriptedRandom fixed({11});
  EXPECT_EQ(dealOrderForDeal({0, 0}, fixed), dealOrder({0, 0}));
  StreamRandom rng;
  eng::Random source(3);
  StreamRandom seeded(source);
  testing::ScriptedRandom permuted({10});
  CellOrder p = dealOrderForDeal({0, 0}, permuted);
  std::array<int, 64> seen{};
  for (CellIndex i : p)
    ++seen[i.row * 8 + i.col];
  // The permuted order is not fixed, so the check is that each of the 64 cells occurs exactly
  // once; a repeated cell would leave another one undealt.
  for (int n : seen)
    EXPECT_EQ(n, 1);
}

TEST(BoardFill, UniqueValueSkipsNeighbours) {
  auto v = testing::board({".1", "234"});
  testing::ScriptedRandom r({1, 2, 4, 5});
  // The neighbours of (1,1) hold 1 above, 2 to the left and 4 to the right, so the draws 1, 2 and
  // 4 are refused and 5 is taken.
  EXPECT_EQ(getUniqueValueForCellIndex(v, {1, 1}, r), 5);
}

TEST(BoardFill, SeededSoakHasNoMatchAndAMove) {
  const auto [seed, deals] = testing::soakRuns({20240611}, 3000).front();
  eng::Random source(seed);
  StreamRandom rng(source);
  for (int i = 0; i < deals; ++i) {
    BoardView b;
    fillBoard(b, rng);
    // A plain fill is checked for lines only; the fresh deal below must also offer a move under
    // the rules of the given engine.
    ASSERT_FALSE(hasAnyMatch(b, 3)) << "deal " << i;
    EngineType game = i % 2 ? EngineType::Swap : EngineType::Slider;
    BoardView fresh;
    dealFreshPlayableBoard(fresh, game, rng);
    ASSERT_FALSE(hasAnyMatch(fresh, 3)) << "fresh deal " << i;
    ASSERT_TRUE(hasAvailableMove(fresh, game)) << "fresh deal " << i;
  }
}

TEST(BoardFill, KeptRocksStayAndKeptColoursAreTested) {
  auto b = testing::board({"GGG", "111"});
  KeepMask keep{};
  // The mask is indexed by row * 8 + column, so this keeps the first three cells of rows 0 and 1.
  for (int c = 0; c < 3; ++c)
    keep[c] = keep[8 + c] = true;
  eng::Random source(5);
  StreamRandom rng(source);
  fillBoard(b, rng, 3, &keep);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(b.value(0, c), STONE_GREY_PIECE);
  // Had all three kept 1s stayed, each would be part of a match. At least one must therefore have
  // changed, although the mask covers it.
  EXPECT_FALSE(findMatch(b, {1, 0}, 3) && findMatch(b, {1, 1}, 3) && findMatch(b, {1, 2}, 3));
}

TEST(BoardFill, ClearOrderSpeedsAndKeeping) {
  testing::ScriptedRandom r({10, 30});
  ClearSchedule s = clearSchedule(r);
  EXPECT_EQ(s[0].cell, CellIndex(7, 7));
  EXPECT_EQ(s[1].cell, CellIndex(7, 6));
  EXPECT_EQ(s[63].cell, CellIndex(0, 0));
  EXPECT_EQ(s[1].delayMs, 10);
  // Delays add up from cell to cell: 10, then 10 + 30 = 40.
  EXPECT_EQ(s[2].delayMs, 40);
  EXPECT_NEAR(s[0].speed, 0.32 + 0.21 + 0.07, 1e-12);  // odd column
  EXPECT_NEAR(s[1].speed, 0.35 + 0.21 + 0.18, 1e-12);  // even column
  EXPECT_FALSE(keepsOverLevelClear(7, false));
  EXPECT_TRUE(keepsOverLevelClear(11, false));
  EXPECT_TRUE(keepsOverLevelClear(102, false));
  EXPECT_TRUE(keepsOverLevelClear(3, true));
}

TEST(BoardFill, DealCorner) {
  testing::ScriptedRandom r({50, 51});
  // The draws 50 and 51 fall on different sides of the split, so one coordinate becomes 7 and the
  // other 0.
  EXPECT_EQ(getRandomDealLocation(r), (DealCorner{7, 0}));
}

}  // namespace
}  // namespace vantor
