#pragma once
// Conversions between the framework's world units and degrees and Box2D's metres and radians,
// and the number checks made before anything reaches Box2D (it asserts on invalid values).
#include <box2d/box2d.h>

#include <numbers>
#include <string_view>

#include "eng/gfx/Geometry.hpp"

namespace fl::physics {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

inline b2Vec2 toMeters(double x, double y, double unitsToMeters) {
  return b2Vec2(static_cast<float>(x * unitsToMeters), static_cast<float>(y * unitsToMeters));
}
inline eng::Vec2 toUnits(const b2Vec2& v, double unitsToMeters) {
  return {v.x / unitsToMeters, v.y / unitsToMeters};
}
inline float toRadians(double degrees) {
  return static_cast<float>(degrees * kRadiansPerDegree);
}
inline double toDegrees(float radians) {
  return radians / kRadiansPerDegree;
}

// Raises ProgrammingError naming `what` unless v is a finite number.
void requireFinite(double v, std::string_view what);
// The same, and v must not be negative.
void requireNonNegative(double v, std::string_view what);

}  // namespace fl::physics
