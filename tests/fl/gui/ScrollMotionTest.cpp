/*
 * Checks the arithmetic of scrolling on plain numbers, with no engine or widget. The caller owns
 * the position: drag and glide take it with the bounds and return the next one, while ScrollMotion
 * keeps the speed and the switches for each axis. A drag leaves its change behind as the speed,
 * and glide uses that up frame by frame until isGliding turns false.
 */
#include "fl/gui/ScrollMotion.hpp"

#include <gtest/gtest.h>

namespace {

using fl::ScrollBounds;
using fl::ScrollMotion;
using fl::math::Vec2;

// A window 100 high over content 600 high: y may range from -500 to 0.
const ScrollBounds kList{0, -500, 0, 0};

// Each frame moves by the speed and then multiplies it by 0.9. After 50 frames it is 20 x 0.9^50 =
// 0.103 and still counts; after 51 it is 0.093, below the 0.1 limit, and the glide ends.
TEST(ScrollMotion, AFlingAtTwentyGlidesFiftyOneFramesForAboutOneHundredNinetyNineUnits) {
  ScrollMotion m;
  m.setForce(0, -20);
  Vec2 pos{0, -250};
  int frames = 0;
  while (m.isGliding()) {
    pos = m.glide(pos, kList);
    ++frames;
  }
  EXPECT_EQ(frames, 51);
  EXPECT_NEAR(-250 - pos.y, 199.08, 0.01);
}

TEST(ScrollMotion, SpeedLimitsPerAxis) {
  // Speeds are cut to 100 either way, and those smaller than 0.1 become 0. Exactly 0.1 is kept.
  struct Case {
    double in, out;
  } cases[] = {{150, 100}, {-150, -100}, {0.05, 0}, {-0.0999, 0}, {0.1, 0.1}, {42, 42}};
  ScrollMotion m;
  for (const Case& c : cases) {
    m.setForce(c.in, c.in);
    EXPECT_DOUBLE_EQ(m.force().x, c.out) << c.in;
    EXPECT_DOUBLE_EQ(m.force().y, c.out) << c.in;
  }
  m.hScrollEnabled = false;
  m.setForce(50, 50);
  EXPECT_EQ(m.force().x, 0);
  EXPECT_EQ(m.force().y, 50);
}

TEST(ScrollMotion, ADragInsideTheBoundsMovesByTheLimitedChangeAndKeepsItAsTheSpeed) {
  ScrollMotion m;
  Vec2 pos = m.drag({0, -250}, 0, -150, kList);
  EXPECT_DOUBLE_EQ(pos.y, -350);
  EXPECT_DOUBLE_EQ(m.force().y, -100);
  pos = m.drag(pos, 0, 0.05, kList);
  EXPECT_DOUBLE_EQ(pos.y, -350);
  EXPECT_FALSE(m.isGliding());
  m.hScrollEnabled = false;
  EXPECT_DOUBLE_EQ(m.drag(pos, 30, 0, kList).x, 0);
}

TEST(ScrollMotion, APullPastTheEndMeetsResistanceAndTheReleaseGlidesAtTheFullChange) {
  ScrollMotion m;
  Vec2 pos = m.drag({0, 0}, 0, 10, kList);
  EXPECT_NEAR(pos.y, 2.153, 0.001);
  EXPECT_DOUBLE_EQ(m.force().y, 10);  // the reduction does not carry over to the speed
  // Out of range the glide falls by 0.9 x 0.35 per frame: 10, 3.15, 0.99, 0.31, then stops.
  const double steps[] = {10, 3.15, 0.99225, 0.31256};
  for (double step : steps) {
    const double before = pos.y;
    pos = m.glide(pos, kList);
    EXPECT_NEAR(pos.y - before, step, 1e-4);
  }
  EXPECT_FALSE(m.isGliding());
  // The factor falls as the distance grows: a pull of 100 shrinks to 4.63, while at 0.5 the factor
  // is above 1.
  EXPECT_NEAR(ScrollMotion::attenuation(100) * 100, 4.63, 0.01);
  EXPECT_NEAR(ScrollMotion::attenuation(0.5), 1.59, 0.01);
}

TEST(ScrollMotion, WithoutVerticalBounceTheContentNeverPassesItsEnds) {
  ScrollMotion m;
  m.vBounceEnabled = false;
  EXPECT_DOUBLE_EQ(m.drag({0, -5}, 0, 10, kList).y, -5);  // the overshooting move is dropped
  // Unlike the drag, a glide that overshoots is clipped to the end: -100 + 60 = -40, then -40 + 54
  // = 14 becomes 0.
  m.setForce(0, 60);
  Vec2 pos{0, -100};
  while (m.isGliding()) {
    pos = m.glide(pos, kList);
    EXPECT_LE(pos.y, 0);
  }
  EXPECT_DOUBLE_EQ(pos.y, 0);
}

// Clipping applies the minimum first and the maximum last: 5 is raised to 10, then cut to 0. A
// position exactly on a bound is not outside.
TEST(ScrollMotion, BoundsClipWithTheMaximumWinningWhenTheyCross) {
  const ScrollBounds crossed{10, 10, 0, 0};
  EXPECT_DOUBLE_EQ(crossed.clip(5, 20).x, 0);
  EXPECT_TRUE(kList.isOutside(0, 1));
  EXPECT_TRUE(kList.isOutside(0, -501));
  EXPECT_FALSE(kList.isOutside(0, -500));
}

}  // namespace
