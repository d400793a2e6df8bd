// The level clock: the hand's angle, the winding back in steps, and its guards.
#include "play/hud/Clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../support/HudWorld.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/ActionScope.hpp"

namespace vantor::testing {
namespace {

using play::clockHandRotation;

// The rotation is time / max * 180 - 90, with the time held between 0 and max: 15 of 60 gives 45 -
// 90 = -45, while 75 stops at 90 and -5 at -90.
TEST(ClockAngle, SweepsHalfATurnAndStopsAtTheEnd) {
  struct Case {
    double time, max, rotation;
  };
  for (const Case& c : {Case{0, 60, -90}, Case{30, 60, 0}, Case{60, 60, 90}, Case{75, 60, 90},
                        Case{15, 60, -45}, Case{-5, 60, -90}}) {
    EXPECT_DOUBLE_EQ(clockHandRotation(c.time, c.max), c.rotation) << c.time << "/" << c.max;
  }
}

// A comparison with NaN is false, so expecting exactly -90 also proves that no NaN reaches the
// hand's rotation.
TEST(ClockAngle, NoMaximumOrNoNumberLeavesTheHandAtItsStart) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double max : {0.0, -10.0, nan})
    EXPECT_EQ(clockHandRotation(30, max), -90);
  EXPECT_EQ(clockHandRotation(nan, 60), -90);
}

class ClockTest : public ::testing::Test {
 protected:
  ClockTest() {
    world.makeLayers();
    auto bezel = fl::make<fl::Sprite>();
    bezel->setSize(156, 88);
    clock.init(world.board, bezel, fl::make<fl::Sprite>(), 0, 60);
  }
  // The times the hand shows at each step until the winding ends.
  std::vector<double> windFrom(double time, double target) {
    // Both the start time and the maximum are set here, so each winding is independent of where
    // the last one left the hand.
    clock.setTime(time, 60);
    std::vector<double> seen;
    clock.windToTimeBackward(target, [this] { ++callbacks; });
    // The first step is taken inside the call itself, so this first reading is already one step
    // back from the start time.
    seen.push_back(clock.time);
    // The cap of 100 readings ends the loop if a winding never finishes, so the test fails on its
    // size instead of hanging.
    while (clock.isWinding() && seen.size() < 100) {
      world.run(play::CLOCK_WIND_STEP_SECONDS);
      seen.push_back(clock.time);
    }
    return seen;
  }
  // Declared before the clock, so it is built first and destroyed last, and the clock's layers
  // outlive the clock.
  HudWorld world;
  play::Clock clock;
  int callbacks = 0;
};

TEST_F(ClockTest, HandTurnsAboutTheBezelsBottomEdge) {
  EXPECT_DOUBLE_EQ(clock.hand->loc().y, 88.0 / 1.75) << "the match game's hand sits lower";
  EXPECT_EQ(clock.bezel->priority(), play::CLOCK_BEZEL_PRIORITY);
  EXPECT_EQ(clock.hand->priority(), play::CLOCK_HAND_PRIORITY);
  EXPECT_EQ(clock.hand->rot().z, -90);
  clock.setTime(30, 60);
  EXPECT_EQ(clock.hand->rot().z, 0);
}

TEST_F(ClockTest, WindsBackInStepsOfATwentiethOfTheMaximum) {
  std::vector<double> full = windFrom(60, 0);
  // A step is 60 / 20 = 3, so the readings run 57, 54 and so on down to 0 at index 19; the 21st
  // finds the target reached and ends the winding.
  ASSERT_EQ(full.size(), 21u) << "20 steps, then the step that ends it";
  EXPECT_EQ(full[0], 57);
  EXPECT_EQ(full[1], 54);
  EXPECT_EQ(full[19], 0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(clock.hand->rot().z, -90);

  // The last step is cut short at the target: 7, 4, 1, then 0 and not -2.
  EXPECT_EQ(windFrom(7, 0), (std::vector<double>{4, 1, 0, 0}));
  EXPECT_EQ(callbacks, 2);
}

// A single reading means that the clock was not winding even right after the call.
TEST_F(ClockTest, AtTheTargetCallsBackAtOnceAndMovesNothing) {
  EXPECT_EQ(windFrom(0, 0), std::vector<double>{0});
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ClockTest, ATickDuringTheWindingIsTakenUpByTheNextStep) {
  clock.setTime(60, 60);
  clock.windToTimeBackward(0);
  world.run(0.05);
  // The step works from the clock's current time and not from a planned one: 1 - 3 is held at 0,
  // where a planned course would go on from 54 to 51.
  clock.setTime(1, 60);
  world.run(0.05);
  EXPECT_EQ(clock.time, 0);
  world.run(0.05);
  EXPECT_FALSE(clock.isWinding());
}

// A twentieth of zero is zero, so steps of that size would never reach the target.
TEST_F(ClockTest, AMaximumOfZeroLandsOnTheTargetInOneStep) {
  clock.setTime(5, 0);
  clock.windToTimeBackward(0, [this] { ++callbacks; });
  EXPECT_EQ(clock.time, 0);
  EXPECT_EQ(clock.hand->rot().z, -90);
  world.run(0.1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(clock.isWinding());
}

TEST_F(ClockTest, DestroyEndsTheWindingAndTakesTheSpritesOff) {
  clock.setTime(60, 60);
  clock.windToTimeBackward(0, [this] { ++callbacks; });
  // This handle keeps the bezel reachable after the clock has let go of it.
  auto bezel = clock.bezel;
  clock.destroy();
  world.run(1.5);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(bezel->layer(), nullptr);
  EXPECT_EQ(clock.group, nullptr);
}

}  // namespace
}  // namespace vantor::testing
