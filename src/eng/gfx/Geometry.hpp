#pragma once
// Plain 2D geometry of the drawing layer: points, rectangles and affine transforms (y grows down).
#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {

struct Vec2 {
  double x = 0;
  double y = 0;
};

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// A rectangle of a texture in texture coordinates (0..1 across the whole picture).
struct UvRect {
  double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct Rect {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  // Edges count as inside.
  bool contains(double x, double y) const {
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
  }
  // The same rectangle with min <= max on both axes.
  Rect normalized() const {
    return {std::min(xMin, xMax), std::min(yMin, yMax), std::max(xMin, xMax), std::max(yMin, yMax)};
  }
  Rect united(const Rect& o) const {
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax),
            std::max(yMax, o.yMax)};
  }
  // Empty intersections give nullopt.
  std::optional<Rect> intersected(const Rect& o) const {
    Rect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
           std::min(yMax, o.yMax)};
    if (r.xMin > r.xMax || r.yMin > r.yMax) return std::nullopt;
    return r;
  }
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Positive degrees turn +x toward +y (clockwise on a y-down screen).
  static Affine rotate(double degrees) {
    // Most props never turn: the matrix below without the sine and cosine (a signed zero, as
    // sin(±0) is).
    if (degrees == 0) return {1, degrees, -degrees, 1, 0, 0};
    double r = degrees * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  // (this × o)(p) = this(o(p)).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Vec2 apply(Vec2 p) const { return apply(p.x, p.y); }
  double determinant() const { return a * d - b * c; }
  // None when the transform collapses the plane (a zero scale).
  std::optional<Affine> inverse() const {
    double det = determinant();
    if (std::abs(det) < 1e-12 || !std::isfinite(det)) return std::nullopt;
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The axis-aligned box around the transformed rectangle.
  Rect applyBounds(const Rect& r) const {
    Vec2 p[4] = {apply(r.xMin, r.yMin), apply(r.xMax, r.yMin), apply(r.xMax, r.yMax),
                 apply(r.xMin, r.yMax)};
    Rect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p)
      out = out.united({q.x, q.y, q.x, q.y});
    return out;
  }
};

}  // namespace eng
