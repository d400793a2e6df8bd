#pragma once

namespace base {
// Small geometry of the utilities module.
struct Point {
  double x = 0;
  double y = 0;
};

Point getMidPoint(double x1, double y1, double x2, double y2);
// Degrees of the direction from point 1 to point 2, in [-180, 180].
double calcAngleRotation(double x1, double y1, double x2, double y2);
double calcDistance(double x1, double y1, double x2, double y2);
// (x, y) inside the width x GFX_SCALE_X by height x GFX_SCALE_Y box centred on (cx, cy), edges
// included.
bool isTouchAtObjectEx(double width, double height, double cx, double cy, double x, double y);

}  // namespace base
