/*
 * Keeps one record per touch index: up() stores where and when the touch ended, and the next
 * down() compares itself with that to extend the run or restart it at 1.
 */
#include "eng/input/TapCounter.hpp"

#include <cmath>

namespace eng {

int TapCounter::down(int index, double x, double y, double time) {
  Finger& f = fingers_[index];
  // After an up at 1.0 s, a down at 1.25 s and 12 pixels away raises the count from 1 to 2; at 1.4
  // s it would restart at 1.
  bool continues = f.released && f.count > 0 && time - f.time <= kMaxDelay &&
                   std::hypot(x - f.x, y - f.y) <= kMaxDistance;
  f.count = continues ? f.count + 1 : 1;
  f.released = false;
  return f.count;
}

int TapCounter::current(int index) const {
  auto it = fingers_.find(index);
  return it == fingers_.end() || it->second.count == 0 ? 1 : it->second.count;
}

void TapCounter::up(int index, double x, double y, double time) {
  Finger& f = fingers_[index];
  f.released = true;
  f.x = x;
  f.y = y;
  f.time = time;
}

void TapCounter::cancel(int index) {
  fingers_.erase(index);
}

}  // namespace eng
