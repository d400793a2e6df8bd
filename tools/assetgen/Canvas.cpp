/*
 * Software drawing with signed distance functions: a shape is a function giving the distance to
 * its edge, negative inside, and Canvas turns that into smooth coverage. Shapes and paints work in
 * design units, which the canvas multiplies by its scale to get pixels, so one drawing serves
 * several sizes. Colours come in with straight alpha, but stored pixels are premultiplied;
 * blendPixel makes that change, and blit reads pixels already premultiplied. The shape functions
 * return closures that can be nested, and the noise functions depend only on their arguments.
 */
#include "Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Mixes alpha along with the colour; t outside 0 to 1 is clamped, so the result never overshoots
// either end.
Rgba mix(Rgba a, Rgba b, double t) {
  float u = static_cast<float>(std::clamp(t, 0.0, 1.0));
  return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u,
          a.a + (b.a - a.a) * u};
}

// Above 1 the colour moves towards white by the excess: 1.35 goes 35 percent of the way, and 2 or
// more is pure white. Below 1 it scales towards black, and alpha is kept in both cases.
Rgba shade(Rgba c, double factor) {
  if (factor >= 1) return mix(c, {1, 1, 1, c.a}, factor - 1);
  float f = static_cast<float>(std::max(0.0, factor));
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// Replaces the alpha and does not multiply it; callers wanting a fade pass c.a times the factor.
Rgba withAlpha(Rgba c, double a) {
  return {c.r, c.g, c.b, static_cast<float>(a)};
}

Rgba hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}

Canvas::Canvas(int width, int height, double scale)
    : w_(width),
      h_(height),
      scale_(scale),
      px_(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

// Draws over what is there, turning straight colour into premultiplied: white at alpha 0.5 on an
// empty pixel stores 0.5 in all four channels. It does no clipping, so callers keep x and y inside
// the canvas.
void Canvas::blendPixel(int x, int y, Rgba c, double coverage) {
  float a = static_cast<float>(std::clamp(c.a * coverage, 0.0, 1.0));
  if (a <= 0) return;
  Rgba& d = at(x, y);
  float k = 1 - a;
  d.r = c.r * a + d.r * k;
  d.g = c.g * a + d.g * k;
  d.b = c.b * a + d.b * k;
  d.a = a + d.a * k;
}

void Canvas::fill(const Sdf& shape, const Paint& paint, Box box) {
  // The box limits which pixels are tested, so a shape reaching beyond it is cut off. One pixel
  // more on each side leaves room for the soft edge.
  int x0 = std::max(0, static_cast<int>(std::floor(box.x0 * scale_)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(box.y0 * scale_)) - 1);
  int x1 = std::min(w_, static_cast<int>(std::ceil(box.x1 * scale_)) + 1);
  int y1 = std::min(h_, static_cast<int>(std::ceil(box.y1 * scale_)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double ux = (x + 0.5) / scale_, uy = (y + 0.5) / scale_;
      double d = shape(ux, uy);
      // The distance in pixels becomes coverage: 1 from half a pixel inside, 0.5 on the edge, 0
      // from half a pixel outside. A shape function that isn't a true distance gets a softer or
      // harder edge.
      double cov = std::clamp(0.5 - d * scale_, 0.0, 1.0);
      if (cov <= 0) continue;
      blendPixel(x, y, paint(ux, uy, d), cov);
    }
}

void Canvas::fill(const Sdf& shape, Rgba colour, Box box) {
  fill(
      shape, [colour](double, double, double) { return colour; }, box);
}

void Canvas::glow(const Sdf& shape, Rgba colour, double radius, Box box) {
  Box grown{box.x0 - radius * 2, box.y0 - radius * 2, box.x1 + radius * 2, box.y1 + radius * 2};
  // The glow ends at twice the radius, where exp(-6.4) leaves about 0.002 of the colour, so the
  // cut doesn't show. At one radius about 0.2 remains, and inside the shape the colour is full.
  // The radius must be above zero because it divides.
  Sdf wide = [shape, radius](double x, double y) { return shape(x, y) - radius * 2; };
  fill(
      wide,
      [shape, colour, radius](double x, double y, double) {
        double d = std::max(0.0, shape(x, y));
        double t = d / radius;
        return withAlpha(colour, colour.a * std::exp(-t * t * 1.6));
      },
      grown);
}

// Blends like any other drawing, so a translucent paint lets earlier content show through.
void Canvas::paintAll(const std::function<Rgba(double, double)>& paint) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      blendPixel(x, y, paint((x + 0.5) / scale_, (y + 0.5) / scale_), 1);
}

// Copies pixel for pixel, ignoring both scales; ox and oy are pixels and parts outside the canvas
// are skipped.
void Canvas::blit(const Canvas& src, int ox, int oy, Rgba tint) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x) {
      int dx = ox + x, dy = oy + y;
      if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
      Rgba s = src.at(x, y);
      // The source is premultiplied, so fading it means scaling the colours by the tint's alpha as
      // well.
      s = {s.r * tint.r * tint.a, s.g * tint.g * tint.a, s.b * tint.b * tint.a, s.a * tint.a};
      Rgba& d = at(dx, dy);
      float k = 1 - s.a;
      d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }
}

static uint8_t byte(double v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i) {
    const Rgba& p = px_[i];
    // Divides the alpha back out for straight-alpha output: 0.5 in all four channels becomes 255,
    // 255, 255, 128. Pixels of almost no alpha become black instead of dividing by zero.
    double inv = p.a > 1e-6 ? 1.0 / p.a : 0;
    out[i * 4] = byte(p.r * inv);
    out[i * 4 + 1] = byte(p.g * inv);
    out[i * 4 + 2] = byte(p.b * inv);
    out[i * 4 + 3] = byte(p.a);
  }
  return out;
}

std::vector<uint8_t> Canvas::rgba8Premultiplied() const {
  std::vector<uint8_t> out(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i) {
    const Rgba& p = px_[i];
    out[i * 4] = byte(p.r);
    out[i * 4 + 1] = byte(p.g);
    out[i * 4 + 2] = byte(p.b);
    out[i * 4 + 3] = byte(p.a);
  }
  return out;
}

Sdf circle(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf roundRect(double cx, double cy, double hw, double hh, double radius) {
  return [=](double x, double y) {
    // Measures from the centre of the nearest corner arc, using symmetry to handle all four
    // corners at once. For hw 50, hh 20 and radius 5, the middle gives q = (-45, -15) and a
    // distance of -15 - 5 = -20, the way to the nearest side.
    double qx = std::abs(x - cx) - hw + radius, qy = std::abs(y - cy) - hh + radius;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
           radius;
  };
}

// Works for concave outlines and either winding. Neighbouring points must differ, since the
// projection divides by the squared edge length.
Sdf polygon(std::vector<Vec> v) {
  return [v = std::move(v)](double x, double y) {
    double best = 1e30;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      Vec a = v[j], b = v[i];
      double ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
      double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
      best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
      // Counts the edges crossed by a ray to the right; an odd number means inside. The first test
      // is false for level edges, so ey is never zero in the division, and a corner on the ray
      // isn't counted twice.
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    return inside ? -best : best;
  };
}

Sdf capsule(Vec a, Vec b, double r) {
  return [=](double x, double y) {
    double ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
    double len = ex * ex + ey * ey;
    // When both ends coincide, t is 0 and the shape is a plain circle.
    double t = len > 0 ? std::clamp((wx * ex + wy * ey) / len, 0.0, 1.0) : 0;
    return std::hypot(wx - ex * t, wy - ey * t) - r;
  };
}

Sdf ring(double cx, double cy, double r, double halfWidth) {
  return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf star(double cx, double cy, double outer, double inner, int points, double turn) {
  std::vector<Vec> v;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between outer and inner radius, half a point apart: 5 points step by 36
    // degrees. Subtracting a quarter turn puts the first point at the top, as y grows downward.
    double a = turn + M_PI * i / points - M_PI / 2;
    double r = i % 2 ? inner : outer;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(std::move(v));
}

Sdf regular(double cx, double cy, double r, int sides, double turn) {
  std::vector<Vec> v;
  for (int i = 0; i < sides; ++i) {
    double a = turn + 2 * M_PI * i / sides - M_PI / 2;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(std::move(v));
}

// Min joins two shapes, and max with a negated distance cuts one out. The edges come out right,
// but away from them the result may be only a bound on the true distance.
Sdf unite(Sdf a, Sdf b) {
  return [a, b](double x, double y) { return std::min(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [a, b](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [a, b](double x, double y) { return std::max(a(x, y), b(x, y)); };
}
// Keeps a band of hw on both sides of the edge, so the line is 2 * hw wide.
Sdf outline(Sdf a, double hw) {
  return [a, hw](double x, double y) { return std::abs(a(x, y)) - hw; };
}
Sdf offset(Sdf a, double by) {
  return [a, by](double x, double y) { return a(x, y) - by; };
}
Box around(double cx, double cy, double r) {
  return {cx - r, cy - r, cx + r, cy + r};
}

// Gives a fixed value from 0 to 1, both included, for a grid point and seed. The arithmetic is
// unsigned, so overflow wraps predictably and negative coordinates are fine.
double hashNoise(int x, int y, uint32_t seed) {
  uint32_t h = seed * 374761393u + static_cast<uint32_t>(x) * 668265263u +
               static_cast<uint32_t>(y) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / double(0xffffff);
}

double valueNoise(double x, double y, uint32_t seed) {
  // Floor, unlike a cast, also rounds negative values down, so the pattern runs on smoothly across
  // zero.
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = x - ix, fy = y - iy;
  // The smoothstep curve flattens the blend at grid points, which hides the creases straight
  // interpolation would leave.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  double a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
  double c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Adds layers of finer and weaker noise, each with its own seed. Dividing by the summed weights,
// 0.96875 for 5 octaves, keeps the result within 0 to 1; at least one octave is needed.
double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + i * 1013);
    norm += amp;
    // A factor slightly off 2 keeps the grids of successive layers from lining up.
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

}  // namespace assetgen
