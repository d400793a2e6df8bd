// Swipe trackers: the travel thresholds in phone units (doubled outside the phone views), the
// single-tracker limit, and fingers without a tracker.
#include "shell/gesture/WLPGesture.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ResetAllContexts.hpp"
#include "base/DeviceFixture.hpp"
#include "base/Scalers.hpp"

using vantor::testing::DeviceTest;

namespace {

class WLPGestureTest : public DeviceTest {};

// Each swipe is scaled by the factor the view's adjust uses, so one table of answers serves both
// views.
TEST_F(WLPGestureTest, ThresholdsFollowTheViewFamily) {
  struct View {
    const char* os;
    int w, h;
    double k;  // what adjust multiplies by
  };
  struct Swipe {
    double dx, dy;  // in phone units, from the start (100, 100)
    bool vertical, horizontal;
  };
  const std::vector<View> views = {{"iOS", 750, 1334, 1}, {"iOS", 768, 1024, 2}};
  // The rows sit on the limits. Vertical needs at least 50 along y and at most 30 across;
  // horizontal needs at least 20 along x and at most 40 across. On the doubled view that means 100
  // and 60, and 40 and 80.
  const std::vector<Swipe> swipes = {
      {0, 50, true, false},    {30, 50, true, false},     {30.5, 60, false, false},
      {0, 49.5, false, false}, {0, -50, true, false},     {20, 40, false, true},
      {19.5, 0, false, false}, {-20, 40.5, false, false}, {-25, 0, false, true},
      {100, 10, false, true},  {10, -100, true, false},
  };
  for (const auto& v : views) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    boot(v.os, v.w, v.h);
    ASSERT_DOUBLE_EQ(base::adjust(1), v.k) << v.w;
    for (const auto& s : swipes) {
      // Only one tracker fits at a time, so the previous swipe's must go before finger 7 can start
      // afresh.
      shell::WLPGesture::reset();
      shell::WLPGesture::startSwipeGestureTracker(7, 100, 100);
      double x = 100 + s.dx * v.k, y = 100 + s.dy * v.k;
      // Both questions go to the same tracker. A "no" to the second must not wipe the end point
      // that a "yes" to the first has set.
      EXPECT_EQ(shell::WLPGesture::isVerticalSwipeGesture(7, x, y), s.vertical)
          << v.w << " " << s.dx << "," << s.dy;
      EXPECT_EQ(shell::WLPGesture::isHorizontalSwipeGesture(7, x, y), s.horizontal)
          << v.w << " " << s.dx << "," << s.dy;
      const auto* t = shell::WLPGesture::getSwipeGesture(7);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->endPoint.has_value(), s.vertical || s.horizontal);
      // Up is towards smaller y and left towards smaller x. The flags need a recognised swipe:
      // {-20, 40.5} moves left but leaves swipeLeft false.
      EXPECT_EQ(t->swipeUp, s.vertical && s.dy < 0);
      EXPECT_EQ(t->swipeLeft, s.horizontal && s.dx < 0);
    }
  }
}

TEST_F(WLPGestureTest, OneTrackerAtATimeAndMissingTrackersAnswerNothing) {
  boot("iOS", 750, 1334);
  // An empty answer means there is no tracker, which callers can tell from false, a tracked finger
  // that has not swiped.
  EXPECT_EQ(shell::WLPGesture::isVerticalSwipeGesture(1, 0, 100), std::nullopt);
  EXPECT_EQ(shell::WLPGesture::isHorizontalSwipeGesture(1, 100, 0), std::nullopt);
  shell::WLPGesture::trackSwipeGesturePoint(1, 5, 5);  // no tracker: nothing
  EXPECT_EQ(shell::WLPGesture::getSwipeGesture(1), nullptr);

  shell::WLPGesture::startSwipeGestureTracker(1, 10, 20);
  // The extra start is ignored; it does not push out finger 1.
  shell::WLPGesture::startSwipeGestureTracker(2, 0, 0);  // over the maximum of 1
  EXPECT_EQ(shell::WLPGesture::trackerCount(), shell::WLPGesture::SWIPE_GESTURE_MAX_TOUCHES);
  EXPECT_EQ(shell::WLPGesture::getSwipeGesture(2), nullptr);
  EXPECT_EQ(shell::WLPGesture::isVerticalSwipeGesture(2, 0, 100), std::nullopt);

  shell::WLPGesture::trackSwipeGesturePoint(1, 11, 21);
  shell::WLPGesture::trackSwipeGesturePoint(1, 12, 22);
  shell::WLPGesture::trackSwipeGesturePoint(2, 99, 99);
  const auto* t = shell::WLPGesture::getSwipeGesture(1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->fingerId, 1);
  EXPECT_EQ(t->startPoint.x, 10);
  EXPECT_EQ(t->startPoint.y, 20);
  // The start point is not one of the swipe points, so two tracked moves give a count of 2, and
  // finger 2's point is not among them.
  ASSERT_EQ(t->swipePointsCount, 2);
  ASSERT_EQ(t->swipePoints.size(), 2u);
  EXPECT_EQ(t->swipePoints[0].x, 11);
  EXPECT_EQ(t->swipePoints[1].y, 22);

  // Lowering the count for an unknown finger would let more trackers in than the maximum.
  shell::WLPGesture::cancelSwipeGesture(2);  // no tracker: the count stays
  EXPECT_EQ(shell::WLPGesture::trackerCount(), 1);
  shell::WLPGesture::cancelSwipeGesture(1);
  EXPECT_EQ(shell::WLPGesture::trackerCount(), 0);
  EXPECT_EQ(shell::WLPGesture::getSwipeGesture(1), nullptr);
  shell::WLPGesture::cancelSwipeGesture(1);
  EXPECT_EQ(shell::WLPGesture::trackerCount(), 0);

  shell::WLPGesture::startSwipeGestureTracker(2, 0, 0);  // room again
  EXPECT_NE(shell::WLPGesture::getSwipeGesture(2), nullptr);
  shell::WLPGesture::reset();
  EXPECT_EQ(shell::WLPGesture::trackerCount(), 0);
  EXPECT_EQ(shell::WLPGesture::getSwipeGesture(2), nullptr);
}

}  // namespace
