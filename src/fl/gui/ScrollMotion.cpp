/*
 * Turns finger movements and leftover speed into new positions. Both drag and glide store their
 * speed through setForce, so the last drag leaves the speed the next glide starts from, and the
 * lower limit there is what brings a slowing glide to a full stop.
 */
#include "fl/gui/ScrollMotion.hpp"

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

double limit(double v, bool enabled, double min, double max) {
  if (!enabled) return 0;
  if (v > -min && v < min) return 0;
  return std::clamp(v, -max, max);
}

}  // namespace

math::Vec2 ScrollBounds::clip(double x, double y) const {
  // Not std::clamp, which is undefined when the minimum exceeds the maximum, as happens with
  // content smaller than its window.
  return {std::min(std::max(x, minX), maxX), std::min(std::max(y, minY), maxY)};
}

bool ScrollBounds::isOutside(double x, double y) const {
  return x < minX || x > maxX || y < minY || y > maxY;
}

double ScrollMotion::attenuation(double d) {
  return d == 0 ? 1 : 1 / std::pow(d, 0.667);
}

void ScrollMotion::setForce(double x, double y) {
  forceX_ = limit(x, hScrollEnabled, minForceX, maxForceX);
  forceY_ = limit(y, vScrollEnabled, minForceY, maxForceY);
}

math::Vec2 ScrollMotion::glide(math::Vec2 pos, const ScrollBounds& bounds) {
  double rate = 1 - friction;
  // Tested before the move: with friction 0.1 a speed of 10 drops to 9 inside the bounds and to
  // 3.15 outside.
  if (bounds.isOutside(pos.x, pos.y)) rate *= 0.35;
  pos = {pos.x + forceX_, pos.y + forceY_};
  setForce(forceX_ * rate, forceY_ * rate);
  return keepInRange(pos, bounds);
}

math::Vec2 ScrollMotion::drag(math::Vec2 pos, double moveX, double moveY,
                              const ScrollBounds& bounds) {
  setForce(moveX, moveY);
  double mx = forceX_, my = forceY_;
  const double nx = pos.x + mx, ny = pos.y + my;
  const math::Vec2 clipped = bounds.clip(nx, ny);
  // A move of 8 from the boundary gives d = 8, a factor of about 0.25 and a step of about 2; the
  // stored speed stays 8.
  const double d = math::distance(nx, ny, clipped.x, clipped.y);
  if (nx < bounds.minX || nx > bounds.maxX) mx = hBounceEnabled ? mx * attenuation(d) : 0;
  if (ny < bounds.minY || ny > bounds.maxY) my = vBounceEnabled ? my * attenuation(d) : 0;
  return {pos.x + mx, pos.y + my};
}

math::Vec2 ScrollMotion::keepInRange(math::Vec2 pos, const ScrollBounds& bounds) const {
  const math::Vec2 clipped = bounds.clip(pos.x, pos.y);
  return {hBounceEnabled ? pos.x : clipped.x, vBounceEnabled ? pos.y : clipped.y};
}

}  // namespace fl
