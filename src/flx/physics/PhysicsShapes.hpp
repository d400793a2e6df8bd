#pragma once
// Builds Box2D shapes from world-unit coordinates (body frame). Box2D aborts the process on a
// degenerate shape, so every case it would assert on is refused here with ProgrammingError first:
// polygons outside 3 to 8 vertices, vertices that weld together or lie on one line, boxes without
// area, circles below the linear slop, chains under two points or with neighbours closer than it.
#include <box2d/box2d.h>

#include <vector>

namespace fl::physics {

b2CircleShape makeCircle(double x, double y, double radius, double unitsToMeters);
// The convex hull of flat coordinates x1, y1, x2, y2, ...
b2PolygonShape makePolygon(const std::vector<double>& coords, double unitsToMeters);
// The box between two corners (given in either order).
b2PolygonShape makeRect(double xMin, double yMin, double xMax, double yMax, double unitsToMeters);
// An open chain through flat coordinates; `out` must be a fresh shape (Box2D chains own memory).
void makeChain(b2ChainShape& out, const std::vector<double>& coords, double unitsToMeters);

}  // namespace fl::physics
