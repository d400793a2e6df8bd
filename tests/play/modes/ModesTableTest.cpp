// The modes table at the first, last and boundary levels of each phase and limit, the rocks a
// match creates, zen sectors, the countdown warning and the "Time Up" text.
#include "play/modes/ModesTable.hpp"

#include <gtest/gtest.h>

namespace vantor::testing {
namespace {

using namespace play;

TEST(ModesTable, ArcadePhasesTargetsLimitsAndIcons) {
  struct Row {
    int level, phase, stones, limit;
    const char* icon;
  };
  // First and last level of each phase, with phase 4 sampled at 31 and 33. The ends fit a growth
  // of 5, 3, 2 and 1 stones a level, and of 30 seconds a level in phases 1 and 2 but 60 in phases
  // 3 and 4.
  const Row rows[] = {
      {1, 1, 15, 210, "ARCADE-GREY.png"},   {10, 1, 60, 480, "ARCADE-GREY.png"},
      {11, 2, 6, 510, "ARCADE-BROWN.png"},  {20, 2, 33, 780, "ARCADE-BROWN.png"},
      {21, 3, 4, 1440, "ARCADE-BLACK.png"}, {30, 3, 22, 1980, "ARCADE-BLACK.png"},
      {31, 4, 3, 2460, "ARCADE-RED.png"},   {33, 4, 5, 2580, "ARCADE-RED.png"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(arcadePhaseForLevel(r.level), r.phase);
    EXPECT_EQ(arcadeRequiredStones(r.level), r.stones);
    EXPECT_EQ(arcadeTimeLimit(r.phase, r.level), r.limit);
    // The lookup by mode must agree with the arcade function it stands beside.
    EXPECT_EQ(levelTimeLimit(GAME_MODE_ARCADE, r.level), r.limit);
    EXPECT_EQ(arcadeIconOfPhase(r.phase), r.icon);
    // Relies on the four stone values being consecutive, from grey for phase 1 to red for phase 4;
    // renumbering them breaks this.
    EXPECT_EQ(arcadeStoneOfPhase(r.phase), STONE_GREY_PIECE + r.phase - 1);
  }
}

TEST(ModesTable, RocksAMatchCreates) {
  struct Row {
    int destroyed, longest;
    int byPhase[4];
  };
  const int G = STONE_GREY_PIECE, B = STONE_BROWN_PIECE, K = STONE_BLACK_PIECE, R = STONE_RED_PIECE;
  // A line of three makes the next rock and a line of four the one after, but none beyond the rock
  // of the phase: four greys give brown in phase 2 and black from phase 3 on. Ordinary pieces give
  // grey in each phase, and 0 means that nothing is created.
  const Row rows[] = {
      {1, 3, {G, G, G, G}}, {7, 3, {G, G, G, G}}, {G, 3, {0, B, B, B}},
      {G, 4, {0, B, K, K}}, {B, 3, {0, 0, K, K}}, {B, 4, {0, 0, K, R}},
      {K, 3, {0, 0, 0, R}}, {R, 5, {0, 0, 0, 0}}, {101, 3, {0, 0, 0, 0}},
  };
  for (const Row& r : rows)
    for (int phase = 1; phase <= 4; ++phase)
      EXPECT_EQ(arcadeGenStonesValue(phase, r.destroyed, r.longest), r.byPhase[phase - 1])
          << r.destroyed << " line " << r.longest << " phase " << phase;
}

TEST(ModesTable, ScorePanicTargetsAndLimits) {
  // The limit grows by 20 a level, drops back at level 6 and grows again up to a cap: level 85
  // gives 290 + 75 * 20 = 1790, and level 86 would give 1810 but stops at 1800.
  const std::pair<int, int> limits[] = {{1, 260},   {5, 340},   {6, 210},   {10, 290},
                                        {85, 1790}, {86, 1800}, {200, 1800}};
  for (auto [level, limit] : limits) {
    EXPECT_EQ(scorePanicTimeLimit(level), limit) << level;
    EXPECT_EQ(levelTimeLimit(GAME_MODE_SCORE_PANIC, level), limit) << level;
  }
  EXPECT_EQ(scorePanicTarget(1), 1000);
  EXPECT_EQ(scorePanicTarget(10), 1900);
}

TEST(ModesTable, ZenLimitsAndSectors) {
  // Five seconds more per level, from 185 to 280 at level 20, and flat after that.
  EXPECT_EQ(zenTimeLimit(1), 185);
  EXPECT_EQ(zenTimeLimit(19), 275);
  EXPECT_EQ(zenTimeLimit(20), 280);
  EXPECT_EQ(zenTimeLimit(90), 280);
  // Zero is a multiple of 300 too, yet it must not count as a change of sector.
  for (int t : {0, 1, 299, 301, 599})
    EXPECT_FALSE(isZenSectorChange(t)) << t;
  for (int t : {300, 600, 900})
    EXPECT_TRUE(isZenSectorChange(t)) << t;
}

TEST(ModesTable, CountdownWarningZoneAndVolume) {
  // Both bounds must hold, and both are inclusive: at most 20 for the first value and at most 30
  // for the second.
  EXPECT_TRUE(isCountdownWarning(20, 30));
  EXPECT_TRUE(isCountdownWarning(0, 0));
  EXPECT_FALSE(isCountdownWarning(21, 10));
  EXPECT_FALSE(isCountdownWarning(14, 31));  // a long limit: the 30-second bound decides
  // The volume rises in a straight line as the value falls, 1 - value / 20, so 10 gives 0.5.
  EXPECT_DOUBLE_EQ(countdownTickVolume(20), 0);
  EXPECT_DOUBLE_EQ(countdownTickVolume(10), 0.5);
  EXPECT_DOUBLE_EQ(countdownTickVolume(0), 1);
}

TEST(ModesTable, TextsShownToThePlayer) {
  EXPECT_EQ(timeUpMessage(1234),
            "Sorry, you ran out of time!\n\nPoints scored: 1234\n\nWould you like to play again?");
  EXPECT_EQ(gameModeName(GAME_MODE_ARCADE), "Arcade");
  EXPECT_EQ(gameModeName(GAME_MODE_ENDLESS), "Zen");
  EXPECT_EQ(gameModeName(GAME_MODE_SCORE_PANIC), "Score Panic");
  EXPECT_EQ(arcadeRockMessage(2),
            "You are now collecting brown space rocks. You need to match three or more grey space "
            "rocks to create a brown space rock.\n\nGood luck!");
  // The conversion makes this a comparison of characters even where the constant is a plain C
  // string.
  EXPECT_EQ(std::string(LEVEL_TIMER_ID), "levelTimer");
}

}  // namespace
}  // namespace vantor::testing
