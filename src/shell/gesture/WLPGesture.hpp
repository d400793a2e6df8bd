#pragma once
// Swipe trackers by finger id: a tracker starts on touch-down, collects the points of the drag and
// is asked on release whether the drag was a vertical or a horizontal swipe. Distances are in
// phone design units through adjust, so the thresholds double outside the phone views.
#include <map>
#include <optional>
#include <vector>

namespace shell {

namespace WLPGesture {

constexpr int SWIPE_GESTURE_MAX_TOUCHES = 1;

struct SwipePoint {
  double x = 0;
  double y = 0;
};

struct SwipeTracker {
  int fingerId = 0;
  SwipePoint startPoint;
  std::vector<SwipePoint> swipePoints;  // in the order tracked
  int swipePointsCount = 0;
  bool swipeLeft = false;
  bool swipeUp = false;
  std::optional<SwipePoint> endPoint;  // set once a swipe is recognised
};

// The trackers' state, held in the shell's context.
struct State {
  int count = 0;
  std::map<int, SwipeTracker> trackers;
};

// Nothing once SWIPE_GESTURE_MAX_TOUCHES trackers run; otherwise a fresh tracker for the finger.
void startSwipeGestureTracker(int fingerId, double x, double y);
// Appends the point to the finger's tracker, when it has one.
void trackSwipeGesturePoint(int fingerId, double x, double y);
// None without a tracker for the finger. False when the vertical travel is below adjust(50) or
// the horizontal one above adjust(30); otherwise records the end point and the direction.
std::optional<bool> isVerticalSwipeGesture(int fingerId, double x, double y);
// None without a tracker for the finger. False when the vertical travel is above adjust(40) or
// the horizontal one below adjust(20); otherwise records the end point and the direction.
std::optional<bool> isHorizontalSwipeGesture(int fingerId, double x, double y);
// The finger's tracker, or null.
const SwipeTracker* getSwipeGesture(int fingerId);
// Drops the finger's tracker; nothing when it has none.
void cancelSwipeGesture(int fingerId);
// No trackers.
void reset();
int trackerCount();

}  // namespace WLPGesture

}  // namespace shell
