#pragma once
// Easing curves: each maps [0, 1] onto [0, 1] with e(0) = 0 and e(1) = 1.
#include <algorithm>
#include <cmath>

namespace eng {

enum class Ease {
  Linear,        // t
  EaseIn,        // t^2: starts slow
  EaseOut,       // 1 - (1 - t)^2: ends slow
  SoftEaseIn,    // t^1.5: a gentler start than EaseIn
  SharpEaseIn,   // t^4: a very slow start
  SoftEaseOut,   // 1 - (1 - t)^1.5
  SharpEaseOut,  // 1 - (1 - t)^4
  Smooth,        // 3t^2 - 2t^3: slow at both ends (the default)
};

// Inline: every particle eases its values in every frame.
inline double applyEase(Ease ease, double t) {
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
    case Ease::Smooth:
      return t * t * (3.0 - 2.0 * t);
  }
  return t;
}

}  // namespace eng
