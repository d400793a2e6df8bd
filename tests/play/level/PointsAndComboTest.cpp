// Points of a level, the total score and the combo counter's awards and misses.
#include <gtest/gtest.h>

#include "play/PlayContext.hpp"
#include "play/level/ComboTracker.hpp"
#include "play/level/PointsManager.hpp"
#include "play/level/ScoreManager.hpp"

namespace vantor::testing {
namespace {

TEST(PointsManager, AwardsAndProgress) {
  play::PointsManager points;
  points.init(3, 10);
  EXPECT_EQ(points.requiredPoints, 1400);
  EXPECT_EQ(points.getProgress(), 0);
  EXPECT_EQ(points.trackPoints(3), 30);
  EXPECT_EQ(points.trackPoints(5), 50);
  EXPECT_EQ(points.levelPoints, 80);
  EXPECT_EQ(points.getProgress(), 5);  // floor(80 / 1400 * 100)
  points.loadData({1400});
  EXPECT_EQ(points.getProgress(), 100);
  EXPECT_EQ(points.getSavePointData().levelPoints, 1400);
  points.init(1, 10);
  EXPECT_EQ(points.requiredPoints, 1000);
  EXPECT_EQ(points.levelPoints, 0);
}

TEST(ScoreManager, AddsAndRestores) {
  play::ScoreManager score;
  score.updateScore(30);
  score.updateScore(40);
  EXPECT_EQ(score.getScore(), 70);
  score.setScore(5000);
  EXPECT_EQ(score.getScore(), 5000);
  score.init();
  EXPECT_EQ(score.getScore(), 0);
}

// Steps after each event, starting from a number of combo steps: 'c' a combo award, 'm' a miss.
int comboAfter(int steps, const std::string& events) {
  play::ComboTracker combo;
  combo.init();
  for (int i = 0; i < steps; ++i)
    combo.trackCombo(3);
  for (char e : events) {
    if (e == 'c')
      combo.trackCombo(3);
    else
      combo.misHit();
  }
  return combo.getComboCount();
}

TEST(ComboTracker, AwardsGrowTo600AndMissesCutTheCombo) {
  play::ComboTracker combo;
  combo.init();
  combo.trackCombo(3);
  EXPECT_EQ(combo.calculatePoints(20), 20);
  for (int i = 0; i < 40; ++i)
    combo.trackCombo(3);
  EXPECT_EQ(combo.getComboCount(), 30);
  EXPECT_EQ(combo.calculatePoints(20), 600);

  struct Row {
    int steps;
    const char* events;
    int after;
  };
  const Row rows[] = {
      {3, "m", 2},                                // the first miss takes one step
      {3, "mm", 0},                               // the second takes five and ends it
      {6, "m", 5},    {6, "mm", 0}, {0, "m", 0},  // no combo: stays at 0
      {2, "m", 0},                                // below 2 steps the combo ends
      {10, "mcm", 9},                             // a combo step forgives the misses before it
      {10, "mmm", 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(comboAfter(r.steps, r.events), r.after) << r.steps << " then " << r.events;
  combo.reset();
  EXPECT_EQ(combo.getComboCount(), 0);
}

}  // namespace
}  // namespace vantor::testing
