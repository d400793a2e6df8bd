#include "eng/sdl/TriangleClip.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace eng::sdl {
namespace {

// A triangle cut by four edges has at most seven corners.
using Polygon = std::array<SDL_Vertex, 8>;

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

Uint8 lerpByte(Uint8 a, Uint8 b, float t) {
  return static_cast<Uint8>(std::lround(lerp(a, b, t)));
}

// The point of a-b where its coordinate `axis` (0: x, 1: y) is `at`, set exactly so that the cut
// edge lies on the rectangle's edge.
SDL_Vertex cutAt(const SDL_Vertex& a, const SDL_Vertex& b, int axis, float at) {
  const float pa = axis == 0 ? a.position.x : a.position.y,
              pb = axis == 0 ? b.position.x : b.position.y;
  const float t = (at - pa) / (pb - pa);
  SDL_Vertex v{{lerp(a.position.x, b.position.x, t), lerp(a.position.y, b.position.y, t)},
               {lerpByte(a.color.r, b.color.r, t), lerpByte(a.color.g, b.color.g, t),
                lerpByte(a.color.b, b.color.b, t), lerpByte(a.color.a, b.color.a, t)},
               {lerp(a.tex_coord.x, b.tex_coord.x, t), lerp(a.tex_coord.y, b.tex_coord.y, t)}};
  (axis == 0 ? v.position.x : v.position.y) = at;
  return v;
}

// Keeps the part of the polygon on the inner side of one edge: coordinate `axis` >= `at` when
// `low`, <= `at` otherwise.
int cutEdge(const Polygon& in, int n, Polygon& out, int axis, float at, bool low) {
  auto inside = [&](const SDL_Vertex& v) {
    const float p = axis == 0 ? v.position.x : v.position.y;
    return low ? p >= at : p <= at;
  };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    if (ia != ib) out[m++] = cutAt(a, b, axis, at);
  }
  return m;
}

// Two triangles that tile an axis-aligned rectangle (split along a diagonal) in one colour, each
// texture coordinate following one axis (a sprite), are cut as a rectangle: the same two triangles
// with their corners moved in to the box. Colour and texture coordinates are then affine over the
// whole rectangle, so any split of it shows the same pixels; renderers draw the pair faster than
// the fans of two cut polygons.
bool clipRectangle(const SDL_Vertex* q, float x0, float y0, float x1, float y1,
                   std::vector<SDL_Vertex>& out) {
  float xa = q[0].position.x, xb = xa, ya = q[0].position.y, yb = ya;
  for (int i = 1; i < 6; ++i) {
    xa = std::min(xa, q[i].position.x), xb = std::max(xb, q[i].position.x);
    ya = std::min(ya, q[i].position.y), yb = std::max(yb, q[i].position.y);
  }
  if (xa == xb || ya == yb) return false;
  // Each vertex a corner (bit 0: right, bit 1: bottom), one colour, and the texture coordinates
  // of the rectangle's edges.
  int corner[6];
  float u[2] = {}, v[2] = {};
  bool seenU[2] = {}, seenV[2] = {};
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& p = q[i];
    const bool right = p.position.x == xb, bottom = p.position.y == yb;
    if ((!right && p.position.x != xa) || (!bottom && p.position.y != ya) ||
        std::memcmp(&p.color, &q[0].color, sizeof p.color) != 0)
      return false;
    corner[i] = right | bottom << 1;
    if (seenU[right] && u[right] != p.tex_coord.x) return false;
    if (seenV[bottom] && v[bottom] != p.tex_coord.y) return false;
    u[right] = p.tex_coord.x, v[bottom] = p.tex_coord.y;
    seenU[right] = seenV[bottom] = true;
  }
  // The two triangles share one diagonal and each adds one of the other two corners.
  auto mask = [&](int t) { return 1 << corner[t] | 1 << corner[t + 1] | 1 << corner[t + 2]; };
  const int a = mask(0), b = mask(3), shared = a & b;
  if (std::popcount(unsigned(a)) != 3 || std::popcount(unsigned(b)) != 3 || (a | b) != 15 ||
      (shared != (1 << 0 | 1 << 3) && shared != (1 << 1 | 1 << 2)))
    return false;
  if (xa >= x0 && xb <= x1 && ya >= y0 && yb <= y1) {
    out.insert(out.end(), q, q + 6);
    return true;
  }
  const float cx[2] = {std::max(xa, x0), std::min(xb, x1)},
              cy[2] = {std::max(ya, y0), std::min(yb, y1)};
  if (cx[0] >= cx[1] || cy[0] >= cy[1]) return true;  // nothing of it inside
  // An edge left where it was keeps its own value exactly.
  auto along = [](const float(&value)[2], float from, float to, float at, float edge) {
    return at == edge ? value[edge == to] : lerp(value[0], value[1], (at - from) / (to - from));
  };
  const float cu[2] = {along(u, xa, xb, cx[0], xa), along(u, xa, xb, cx[1], xb)},
              cv[2] = {along(v, ya, yb, cy[0], ya), along(v, ya, yb, cy[1], yb)};
  for (int i = 0; i < 6; ++i) {
    SDL_Vertex p = q[i];
    const int right = corner[i] & 1, bottom = corner[i] >> 1;
    p.position = {cx[right], cy[bottom]};
    p.tex_coord = {cu[right], cv[bottom]};
    out.push_back(p);
  }
  return true;
}

}  // namespace

void clipTriangles(std::span<const SDL_Vertex> triangles, const SDL_Rect& box,
                   std::vector<SDL_Vertex>& out) {
  const float x0 = static_cast<float>(box.x), y0 = static_cast<float>(box.y),
              x1 = static_cast<float>(box.x + box.w), y1 = static_cast<float>(box.y + box.h);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const SDL_Vertex* t = &triangles[i];
    if (i + 5 < triangles.size() && clipRectangle(t, x0, y0, x1, y1, out)) {
      i += 3;
      continue;
    }
    // Which edges each corner lies beyond: none for all three keeps the triangle whole, one that
    // all three share drops it.
    auto outside = [&](const SDL_Vertex& v) {
      return (v.position.x < x0 ? 1 : 0) | (v.position.x > x1 ? 2 : 0) |
             (v.position.y < y0 ? 4 : 0) | (v.position.y > y1 ? 8 : 0);
    };
    const int c0 = outside(t[0]), c1 = outside(t[1]), c2 = outside(t[2]);
    if ((c0 | c1 | c2) == 0) {
      out.insert(out.end(), t, t + 3);
      continue;
    }
    if (c0 & c1 & c2) continue;
    Polygon a{t[0], t[1], t[2]}, b{};
    int n = 3;
    n = cutEdge(a, n, b, 0, x0, true);
    n = cutEdge(b, n, a, 0, x1, false);
    n = cutEdge(a, n, b, 1, y0, true);
    n = cutEdge(b, n, a, 1, y1, false);
    for (int k = 1; k + 1 < n; ++k)
      out.insert(out.end(), {a[0], a[k], a[k + 1]});
  }
}

}  // namespace eng::sdl
