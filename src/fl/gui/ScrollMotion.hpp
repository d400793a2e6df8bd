#pragma once
// The scroller's motion as plain arithmetic: gliding speeds with their limits, the friction of a
// glide, the resistance of a pull past the ends and the boundaries of the position. World units,
// speeds per frame.
#include "fl/lang/Math.hpp"

namespace fl {

struct ScrollBounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  // Each coordinate clamped to its minimum, then its maximum (the maximum wins when they cross).
  math::Vec2 clip(double x, double y) const;
  bool isOutside(double x, double y) const;
};

class ScrollMotion {
 public:
  // The factor of a pull that lies d units past the boundary: 1 / d^0.667 (1 at d = 0).
  static double attenuation(double d);

  // Sets the speeds: 0 on a disabled axis, 0 strictly inside (-min, +min), clamped to +-max.
  void setForce(double x, double y);
  math::Vec2 force() const { return {forceX_, forceY_}; }
  bool isGliding() const { return forceX_ != 0 || forceY_ != 0; }

  // One frame of a glide from pos: moves by the speeds, then slows them by (1 - friction), by
  // 0.35 more while pos lies outside the bounds. Returns the new position.
  math::Vec2 glide(math::Vec2 pos, const ScrollBounds& bounds);
  // One finger movement from pos: limited like a speed (and kept as the speed), then reduced on
  // each axis whose new coordinate passes a boundary: dropped without bounce on that axis, else
  // times attenuation(distance to the clipped point). Returns the new position.
  math::Vec2 drag(math::Vec2 pos, double moveX, double moveY, const ScrollBounds& bounds);
  // pos with the axes whose bounce is off clipped into the bounds.
  math::Vec2 keepInRange(math::Vec2 pos, const ScrollBounds& bounds) const;

  double friction = 0.1;
  bool hScrollEnabled = true, vScrollEnabled = true;
  bool hBounceEnabled = true, vBounceEnabled = true;
  double maxForceX = 100, maxForceY = 100;
  double minForceX = 0.1, minForceY = 0.1;

 private:
  double forceX_ = 0, forceY_ = 0;
};

}  // namespace fl
