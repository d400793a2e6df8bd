/*
 * Stateless plane geometry and clamping on doubles.
 */
#include "fl/lang/Math.hpp"

#include <numbers>

namespace fl::math {

double distance(double x0, double y0, double x1, double y1) {
  return std::hypot(x1 - x0, y1 - y0);
}

Vec2 normalize(double x, double y) {
  double d = distance(x, y);
  if (d == 0) return {0, 0};
  return {x / d, y / d};
}

double getAngle(const Vec2& a, const Vec2& b) {
  return std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
}

double getAngle(const Vec2& a, const Vec2& b, const Vec2& c) {
  // The difference is not wrapped into one turn: a = (1, 0), b = (0, 0), c = (0, 1) gives pi -
  // (-pi/2) = 3pi/2.
  return std::atan2(b.y - a.y, b.x - a.x) - std::atan2(b.y - c.y, b.x - c.x);
}

double clamp(double v, double min, double max) {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

}  // namespace fl::math
