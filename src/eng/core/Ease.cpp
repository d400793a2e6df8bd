/*
 * Clamps progress into [0, 1] before shaping it, so a caller that overshoots gets the curve's end
 * value.
 */
#include "eng/core/Ease.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

double applyEase(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return t * t;
    case Ease::EaseOut:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::SoftEaseIn:
      return std::pow(t, 1.5);
    case Ease::SharpEaseIn:
      return t * t * t * t;
    case Ease::SoftEaseOut:
      return 1.0 - std::pow(1.0 - t, 1.5);
    case Ease::SharpEaseOut: {
      double u = 1.0 - t;
      return 1.0 - u * u * u * u;
    }
    // At t = 0.25 this gives 0.0625 * 2.5 = 0.15625, behind linear; at 0.5 it gives 0.5.
    case Ease::Smooth:
      return t * t * (3.0 - 2.0 * t);
  }
  return t;
}

}  // namespace eng
