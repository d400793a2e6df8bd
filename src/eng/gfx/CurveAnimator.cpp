/*
 * Advances a clock along a curve and writes the curve's value into one attribute of the targets
 * still alive. Starting rewinds the clock; each update moves it, then ends or wraps at the curve's
 * length.
 */
#include "eng/gfx/CurveAnimator.hpp"

#include <cmath>

#include "eng/core/Timer.hpp"
#include "eng/gfx/Prop.hpp"

namespace eng {

void CurveAnimator::applyAt(double t) {
  double v = curve_ ? curve_->valueAt(t) : 0;
  for (auto& w : targets_) {
    if (auto p = w.lock()) p->setAttr(attr_, v);
  }
}

void CurveAnimator::onStart() {
  time_ = 0;
  applyAt(0);
}

bool CurveAnimator::onUpdate(double dt) {
  double length = curve_ ? curve_->length() : 0;
  time_ += dt;
  if (mode_ == Mode::PlayOnce) {
    if (time_ + kTimeEpsilon >= length) {
      time_ = length;
      applyAt(length);
      return true;
    }
  } else if (length <= 0) {
    time_ = 0;
  } else if (time_ + kTimeEpsilon >= length) {
    // The overshoot carries over: length 2 reached at 2.3 resumes near 0.3.
    time_ = std::fmod(time_ + kTimeEpsilon, length);
    if (time_ < kTimeEpsilon) time_ = 0;
  }
  applyAt(time_);
  return false;
}

}  // namespace eng
