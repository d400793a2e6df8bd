#include "eng/core/Timer.hpp"

namespace eng {

bool Timer::onUpdate(double dt) {
  elapsed_ += dt;
  if (elapsed_ + kTimeEpsilon < span_) return false;
  if (mode_ == Mode::PlayOnce) {
    elapsed_ = span_;
    times_ = 1;
    return true;
  }
  // A loop ends at most once per step, so a zero span cannot spin.
  elapsed_ = span_ > 0 ? elapsed_ - span_ : 0;
  if (elapsed_ < kTimeEpsilon) elapsed_ = 0;
  ++times_;
  if (onLoop_) {
    auto f = onLoop_;
    f();
  }
  return false;
}

}  // namespace eng
