#pragma once
// The framework's additions to the math library (std's <cmath> stays as it is).
#include <cmath>
#include <utility>

namespace fl::math {

struct Vec2 {
  double x = 0;
  double y = 0;
};

template <typename... T>
double sum(T... v) {
  return (0.0 + ... + static_cast<double>(v));
}
// Sum divided by the count; 0 for no arguments.
template <typename... T>
double average(T... v) {
  if constexpr (sizeof...(T) == 0) {
    return 0;
  } else {
    return sum(v...) / sizeof...(T);
  }
}
double distance(double x0, double y0, double x1 = 0, double y1 = 0);
// (x / d, y / d) with d the length of (x, y); (0, 0) stays (0, 0).
Vec2 normalize(double x, double y);
// Degrees of the vector from a to b.
double getAngle(const Vec2& a, const Vec2& b);
// Radians: the angle of (b - a) minus that of (b - c).
double getAngle(const Vec2& a, const Vec2& b, const Vec2& c);
double clamp(double v, double min, double max);

}  // namespace fl::math
