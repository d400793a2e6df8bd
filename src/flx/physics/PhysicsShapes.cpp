/*
 * Turns world-unit coordinates into Box2D shapes in metres, refusing bad input before Box2D sees
 * it. Polygons and rectangles first pass a trial hull in hullOf and an area test in hasArea; the
 * hull is then thrown away and Box2D builds its own from the same corners. Circles and chains are
 * checked directly against the linear slop.
 */
#include "flx/physics/PhysicsShapes.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "fl/lang/ProgrammingError.hpp"
#include "flx/physics/PhysicsUnits.hpp"

namespace fl::physics {
namespace {

// At 0.06 metres per unit, {0, 0, 10, 0} becomes the points (0, 0) and (0.6, 0). An empty list
// gives no points, so callers check the count themselves.
std::vector<b2Vec2> pointsFrom(const std::vector<double>& coords, double u, const char* what) {
  if (coords.size() % 2 != 0)
    throw ProgrammingError(std::string(what) + " needs pairs of coordinates");
  std::vector<b2Vec2> points;
  for (size_t i = 0; i + 1 < coords.size(); i += 2) {
    requireFinite(coords[i], what);
    requireFinite(coords[i + 1], what);
    points.push_back(toMeters(coords[i], coords[i + 1], u));
  }
  return points;
}

// Box2D's own hull construction, run ahead of it: points closer than half the linear slop weld,
// then a gift wrap keeps only the hull's corners (collinear points drop out).
std::vector<b2Vec2> hullOf(const std::vector<b2Vec2>& points) {
  // A squared distance, to match b2DistanceSquared.
  constexpr float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
  std::vector<b2Vec2> ps;
  for (const b2Vec2& v : points) {
    bool unique = std::none_of(ps.begin(), ps.end(),
                               [&](const b2Vec2& p) { return b2DistanceSquared(v, p) < weld; });
    if (unique) ps.push_back(v);
  }
  if (ps.size() < 3) return {};
  // The rightmost point, the lowest of them on a tie, is certain to be a corner, so the wrap can
  // start and end there.
  size_t i0 = 0;
  for (size_t i = 1; i < ps.size(); ++i) {
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
  }
  std::vector<b2Vec2> hull;
  size_t ih = i0;
  // Each round picks the point with no other to the right of the line towards it, giving
  // counter-clockwise order. From (1, 0) in a unit square the next corner is (1, 1); a point at
  // (1, 0.5) lies on that line but nearer, so it drops out. The size bound ends the loop if
  // rounding keeps it from returning to i0.
  while (hull.size() <= ps.size()) {
    hull.push_back(ps[ih]);
    size_t ie = 0;
    for (size_t j = 1; j < ps.size(); ++j) {
      // The candidate is the current corner itself, which gives no direction to compare with, so
      // the next point replaces it.
      if (ie == ih) {
        ie = j;
        continue;
      }
      b2Vec2 r = ps[ie] - hull.back();
      b2Vec2 v = ps[j] - hull.back();
      float c = b2Cross(r, v);
      if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
    }
    ih = ie;
    if (ie == i0) break;
  }
  return hull;
}

// Twice Box2D's margin: its centroid and mass sums may round differently from ours.
bool hasArea(const std::vector<b2Vec2>& hull) {
  float area = 0;
  const b2Vec2 s = hull[0];
  for (size_t i = 1; i + 1 < hull.size(); ++i)
    area += 0.5f * b2Cross(hull[i] - s, hull[i + 1] - s);
  return area > 2 * b2_epsilon;
}

// The size test must come first, as hasArea reads hull[0] and hullOf may return nothing. Points
// (0, 0), (1, 0), (2, 0) wrap to just two corners and fail here.
void requireHull(const std::vector<b2Vec2>& points, const char* what) {
  auto hull = hullOf(points);
  if (hull.size() < 3 || !hasArea(hull))
    throw ProgrammingError(std::string(what) +
                           " has no area (its points lie on one line or too close together)");
}

}  // namespace

b2CircleShape makeCircle(double x, double y, double radius, double u) {
  requireFinite(x, "circle centre");
  requireFinite(y, "circle centre");
  requireFinite(radius, "circle radius");
  // Compared in metres, as Box2D sees it; with a positive u, zero and negative radii fail here
  // too.
  if (radius * u < b2_linearSlop) throw ProgrammingError("circle radius is too small");
  b2CircleShape shape;
  shape.m_p = toMeters(x, y, u);
  shape.m_radius = static_cast<float>(radius * u);
  return shape;
}

b2PolygonShape makePolygon(const std::vector<double>& coords, double u) {
  auto points = pointsFrom(coords, u, "polygon");
  // Counts the points as given, before any weld or drop out, so nine are refused even if their
  // hull has four corners.
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices))
    throw ProgrammingError("polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) +
                           " vertices, not " + std::to_string(points.size()));
  requireHull(points, "polygon");
  b2PolygonShape shape;
  shape.Set(points.data(), static_cast<int32>(points.size()));
  return shape;
}

b2PolygonShape makeRect(double xMin, double yMin, double xMax, double yMax, double u) {
  for (double v : {xMin, yMin, xMax, yMax})
    requireFinite(v, "rectangle");
  // Sorting keeps the half sizes below from going negative. Corners (10, 0) and (0, 20) at 0.06
  // give half sizes 0.3 and 0.6 around the centre (0.3, 0.6).
  if (xMin > xMax) std::swap(xMin, xMax);
  if (yMin > yMax) std::swap(yMin, yMax);
  requireHull({toMeters(xMin, yMin, u), toMeters(xMax, yMin, u), toMeters(xMax, yMax, u),
               toMeters(xMin, yMax, u)},
              "rectangle");
  b2PolygonShape shape;
  shape.SetAsBox(static_cast<float>((xMax - xMin) / 2 * u),
                 static_cast<float>((yMax - yMin) / 2 * u),
                 toMeters((xMin + xMax) / 2, (yMin + yMax) / 2, u), 0.0f);
  return shape;
}

void makeChain(b2ChainShape& out, const std::vector<double>& coords, double u) {
  auto points = pointsFrom(coords, u, "edge chain");
  if (points.size() < 2) throw ProgrammingError("edge chain needs at least 2 vertices");
  for (size_t i = 1; i < points.size(); ++i) {
    if (b2DistanceSquared(points[i - 1], points[i]) <= b2_linearSlop * b2_linearSlop)
      throw ProgrammingError("edge chain has neighbouring points too close together");
  }
  // Ghost vertices continue the ends straight on, so nothing catches on them.
  const size_t n = points.size();
  // For (0, 0), (1, 0), (3, 0) the ghosts are (-1, 0) and (5, 0). Reading points[n - 2] relies on
  // the minimum of two checked above.
  b2Vec2 prev = 2.0f * points[0] - points[1];
  b2Vec2 next = 2.0f * points[n - 1] - points[n - 2];
  out.CreateChain(points.data(), static_cast<int32>(n), prev, next);
}

}  // namespace fl::physics
