#include "eng/gfx/AnimCurve.hpp"

#include <algorithm>

#include "eng/core/Timer.hpp"

namespace eng {

void AnimCurve::addKey(double time, double value) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](double t, const Key& k) { return t < k.time; });
  keys_.insert(at, {time, value});
}

double AnimCurve::valueAt(double t) const {
  if (keys_.empty()) return 0;
  // The key in force: the last one whose time has been reached (a tolerance absorbs step sums).
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t + kTimeEpsilon,
                               [](double x, const Key& k) { return x < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& a = *(next - 1);
  if (step_) return a.value;
  const Key& b = *next;
  double span = b.time - a.time;
  double f = span > 0 ? std::clamp((t - a.time) / span, 0.0, 1.0) : 1.0;
  return a.value + (b.value - a.value) * f;
}

}  // namespace eng
