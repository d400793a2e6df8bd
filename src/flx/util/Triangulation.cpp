#include "flx/util/Triangulation.hpp"

#include <sstream>

#include "eng/core/Log.hpp"

namespace fl::Triangulation {
namespace {

constexpr double kEpsilon = 1e-10;

// Tab-separated, as a print of several values.
template <typename... Args>
void logValues(const Args&... args) {
  std::ostringstream out;
  const char* sep = "";
  ((out << sep << args, sep = "\t"), ...);
  eng::logLine(out.str());
}

double cross(eng::Vec2 o, eng::Vec2 a, eng::Vec2 p) {
  return (a.x - o.x) * (p.y - o.y) - (a.y - o.y) * (p.x - o.x);
}

double area(const std::vector<eng::Vec2>& pts) {
  const int n = static_cast<int>(pts.size());
  double a = 0;
  for (int p = n, q = 1; q <= n; p = q++) {
    logValues("n, p,q", n, p, q);
    a += pts[p - 1].x * pts[q - 1].y - pts[q - 1].x * pts[p - 1].y;
  }
  a *= 0.5;
  logValues("A=", a);
  return a;
}

// Whether (A, B, C) at positions u, v, w of the remaining list is an ear: a convex corner with no
// other remaining vertex inside the triangle or on its edges.
bool snip(const std::vector<eng::Vec2>& pts, const std::vector<int>& remaining, int u, int v,
          int w) {
  const eng::Vec2 a = pts[remaining[u]], b = pts[remaining[v]], c = pts[remaining[w]];
  if (cross(a, b, c) < kEpsilon) return false;
  for (int p = 0; p < static_cast<int>(remaining.size()); ++p) {
    if (p == u || p == v || p == w) continue;
    const eng::Vec2 q = pts[remaining[p]];
    if (cross(b, c, q) >= 0 && cross(c, a, q) >= 0 && cross(a, b, q) >= 0) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<eng::Vec2>> process(const std::vector<eng::Vec2>& outline) {
  const int n = static_cast<int>(outline.size());
  std::vector<int> remaining(n);
  const bool counterClockwise = area(outline) > 0;
  for (int i = 0; i < n; ++i)
    remaining[i] = counterClockwise ? i : n - 1 - i;

  std::vector<eng::Vec2> result;
  int m = n;
  int guard = 2 * m;
  // Positions counted from 0 here; each wraps to the list's start past its end.
  for (int v = m - 1; m > 2;) {
    if (--guard < 0) {
      eng::logLine("ERROR: Polygon is self-intersecting. Can't triangulate.");
      return std::nullopt;
    }
    int u = v >= m ? 0 : v;
    v = u + 1 >= m ? 0 : u + 1;
    int w = v + 1 >= m ? 0 : v + 1;
    if (snip(outline, remaining, u, v, w)) {
      for (int at : {u, v, w})
        result.push_back(outline[remaining[at]]);
      remaining.erase(remaining.begin() + v);
      --m;
      guard = 2 * m;
    }
  }
  return result;
}

}  // namespace fl::Triangulation
