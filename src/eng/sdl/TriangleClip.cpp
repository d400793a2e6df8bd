#include "eng/sdl/TriangleClip.hpp"

#include <array>
#include <cmath>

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

}  // namespace

void clipTriangles(std::span<const SDL_Vertex> triangles, const SDL_Rect& box,
                   std::vector<SDL_Vertex>& out) {
  const float x0 = static_cast<float>(box.x), y0 = static_cast<float>(box.y),
              x1 = static_cast<float>(box.x + box.w), y1 = static_cast<float>(box.y + box.h);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const SDL_Vertex* t = &triangles[i];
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
