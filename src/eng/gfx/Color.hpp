#pragma once
// An rgba colour; components are stored as given (unclamped) and clamped where drawn.
#include <algorithm>

namespace eng {

struct Color {
  double r = 1, g = 1, b = 1, a = 1;

  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
  Color clamped() const {
    auto c = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {c(r), c(g), c(b), c(a)};
  }
};

}  // namespace eng
