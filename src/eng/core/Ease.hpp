#pragma once
// Easing curves: each maps [0, 1] onto [0, 1] with e(0) = 0 and e(1) = 1.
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

double applyEase(Ease ease, double t);

}  // namespace eng
