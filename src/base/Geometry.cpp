/*
 * Plain point and box arithmetic without state, apart from the touch test, which takes its scale
 * from the WLP accessors.
 */
#include "base/Geometry.hpp"

#include <cmath>
#include <numbers>

#include "base/WLP.hpp"

namespace base {

Point getMidPoint(double x1, double y1, double x2, double y2) {
  return {(x1 + x2) / 2, (y1 + y2) / 2};
}

// From (0, 0) to (0, 1) this gives 90; two equal points give 0, not an error.
double calcAngleRotation(double x1, double y1, double x2, double y2) {
  return std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi;
}

double calcDistance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

bool isTouchAtObjectEx(double width, double height, double cx, double cy, double x, double y) {
  // Half extents, as the box is given by its centre: width 100 around cx 50 accepts x from 0 to
  // 100.
  double hw = width * GFX_SCALE_X() / 2;
  double hh = height * GFX_SCALE_Y() / 2;
  return x >= cx - hw && x <= cx + hw && y >= cy - hh && y <= cy + hh;
}

}  // namespace base
