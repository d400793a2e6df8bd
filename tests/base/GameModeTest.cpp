/*
 * Checks that game modes survive the trip to their saved number and back, and that unknown numbers
 * give no mode.
 */
#include "base/GameMode.hpp"

#include <gtest/gtest.h>

namespace {

using base::GameMode;

TEST(GameMode, ConvertsToItsSavedNumberAndBack) {
  for (GameMode mode : {GameMode::Arcade, GameMode::Endless, GameMode::ScorePanic})
    EXPECT_EQ(base::gameModeFromNumber(base::gameModeNumber(mode)), mode);
  // Pinned because a round trip alone would still pass if the numbers were reordered, and saved
  // values would then change meaning.
  EXPECT_EQ(base::gameModeNumber(GameMode::Arcade), 0);
  EXPECT_EQ(base::gameModeNumber(GameMode::ScorePanic), 2);
}

TEST(GameMode, RefusesANumberThatNamesNoMode) {
  for (int number : {-1, 3, 100})
    EXPECT_FALSE(base::gameModeFromNumber(number)) << number;
}

}  // namespace
