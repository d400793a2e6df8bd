/*
 * Follows a finger from touch-down and classifies its drag by comparing the release point with the
 * start point. The points collected on the way are stored but do not affect the verdict. A tracker
 * occupies its slot until it is cancelled or everything is reset.
 */
#include "shell/gesture/WLPGesture.hpp"

#include <cmath>

#include "base/Scalers.hpp"
#include "shell/ShellGlobals.hpp"

namespace shell {

namespace WLPGesture {
namespace {

State& state() {
  return shellGlobals().gesture;
}

SwipeTracker* trackerOf(int fingerId) {
  auto& s = state();
  if (s.count <= 0) return nullptr;
  auto it = s.trackers.find(fingerId);
  return it == s.trackers.end() ? nullptr : &it->second;
}

}  // namespace

void startSwipeGestureTracker(int fingerId, double x, double y) {
  auto& s = state();
  // With a limit of 1 the map is empty past this test, so count and the map's size stay equal.
  if (s.count >= SWIPE_GESTURE_MAX_TOUCHES) return;
  ++s.count;
  SwipeTracker t;
  t.fingerId = fingerId;
  t.startPoint = {x, y};
  s.trackers[fingerId] = t;
}

void trackSwipeGesturePoint(int fingerId, double x, double y) {
  if (auto* t = trackerOf(fingerId)) {
    t->swipePoints.push_back({x, y});
    ++t->swipePointsCount;
  }
}

std::optional<bool> isVerticalSwipeGesture(int fingerId, double x, double y) {
  auto* t = trackerOf(fingerId);
  if (!t) return std::nullopt;
  double dy = std::abs(y - t->startPoint.y), dx = std::abs(x - t->startPoint.x);
  // Both limits are inclusive. Where adjust changes nothing, a drag from (100, 300) to (110, 230)
  // travels 70 up and 10 across, so it is a vertical swipe with swipeUp set.
  if (dy < base::layoutAdjust(50) || dx > base::layoutAdjust(30)) return false;
  t->endPoint = SwipePoint{x, y};
  t->swipeUp = y < t->startPoint.y;
  return true;
}

std::optional<bool> isHorizontalSwipeGesture(int fingerId, double x, double y) {
  auto* t = trackerOf(fingerId);
  if (!t) return std::nullopt;
  double dy = std::abs(y - t->startPoint.y), dx = std::abs(x - t->startPoint.x);
  // From (100, 300) to (70, 310) is a swipe to the left. A vertical travel of 45 is too much here
  // and too little for a vertical swipe, so it is neither.
  if (dy > base::layoutAdjust(40) || dx < base::layoutAdjust(20)) return false;
  t->endPoint = SwipePoint{x, y};
  t->swipeLeft = x < t->startPoint.x;
  return true;
}

const SwipeTracker* getSwipeGesture(int fingerId) {
  return trackerOf(fingerId);
}

void cancelSwipeGesture(int fingerId) {
  auto& s = state();
  // The count falls only when a tracker was really removed, so cancelling twice frees one slot.
  if (s.trackers.erase(fingerId) > 0) --s.count;
}

void reset() {
  state() = {};
}

int trackerCount() {
  return state().count;
}

}  // namespace WLPGesture

}  // namespace shell
