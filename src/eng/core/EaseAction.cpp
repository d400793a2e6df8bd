#include "eng/core/EaseAction.hpp"

#include <algorithm>
#include <cmath>

#include "eng/core/Timer.hpp"

namespace eng {

bool EaseAction::onUpdate(double dt) {
  if (!begun_) {
    begun_ = true;
    begin();
  }
  double t0 = seconds_ > 0 ? elapsed_ / seconds_ : 0;
  elapsed_ += dt;
  bool last = elapsed_ + kTimeEpsilon >= seconds_;
  double t1 = last ? 1.0 : elapsed_ / seconds_;
  apply(applyEase(ease_, t0), last ? 1.0 : applyEase(ease_, t1), last);
  return last;
}

std::shared_ptr<ValueTween> ValueTween::move(Getter get, Setter set, double delta, double seconds,
                                             Ease ease) {
  return std::make_shared<ValueTween>(std::move(get), std::move(set), delta, false, seconds, ease);
}

std::shared_ptr<ValueTween> ValueTween::seek(Getter get, Setter set, double target, double seconds,
                                             Ease ease) {
  return std::make_shared<ValueTween>(std::move(get), std::move(set), target, true, seconds, ease);
}

void ValueTween::begin() {
  double start = get_();
  delta_ = seek_ ? amount_ - start : amount_;
  target_ = start + delta_;
  applied_ = 0;
}

void ValueTween::apply(double e0, double e1, bool last) {
  // The final step adds what is left, so a lone seek lands on its target.
  double step = last ? delta_ - applied_ : (e1 - e0) * delta_;
  applied_ += step;
  double value = get_() + step;
  // Rounding of the summed increments must not leave a lone seek a hair off its target (a fade
  // to 0 must reach 0); other changes running at once keep their own share.
  if (last && seek_ && std::abs(value - target_) <= 1e-9 * std::max(1.0, std::abs(target_))) {
    value = target_;
  }
  set_(value);
}

}  // namespace eng
