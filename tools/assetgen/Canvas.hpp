#pragma once
// A premultiplied RGBA float picture with anti-aliased drawing through signed distance fields.
// Drawing coordinates are design units ("@2x" pixels); the canvas scale maps them to its pixels.
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};
Rgba mix(Rgba a, Rgba b, double t);
Rgba shade(Rgba c, double factor);  // factor > 1 lightens toward white, < 1 darkens
Rgba withAlpha(Rgba c, double a);
Rgba hex(uint32_t rgb, float a = 1);

struct Vec {
  double x = 0, y = 0;
};

// Signed distance in design units, negative inside.
using Sdf = std::function<double(double x, double y)>;
// Straight-alpha colour at a point, given the shape's signed distance there.
using Paint = std::function<Rgba(double x, double y, double d)>;

struct Box {
  double x0, y0, x1, y1;
};

class Canvas {
 public:
  Canvas(int width, int height, double scale);
  int width() const { return w_; }
  int height() const { return h_; }
  double scale() const { return scale_; }
  double unitsWide() const { return w_ / scale_; }
  double unitsHigh() const { return h_ / scale_; }

  // Covers the shape (within box, in units) with the paint, edge anti-aliased over one pixel.
  void fill(const Sdf& shape, const Paint& paint, Box box);
  void fill(const Sdf& shape, Rgba colour, Box box);
  // A soft halo: opacity falls off over radius units outside the shape (and is full inside).
  void glow(const Sdf& shape, Rgba colour, double radius, Box box);
  // Every pixel from a function of its centre, composited over.
  void paintAll(const std::function<Rgba(double x, double y)>& paint);
  // Draws another canvas of the same scale with its top-left at (x, y) pixels, tinted.
  void blit(const Canvas& src, int x, int y, Rgba tint = {1, 1, 1, 1});
  void blendPixel(int x, int y, Rgba straight, double coverage);

  Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  // 8-bit straight RGBA, rows top to bottom.
  std::vector<uint8_t> rgba8() const;
  // 8-bit RGBA with colour multiplied by alpha (black wherever transparent).
  std::vector<uint8_t> rgba8Premultiplied() const;

 private:
  int w_, h_;
  double scale_;
  std::vector<Rgba> px_;  // premultiplied
};

// Shapes (design units).
Sdf circle(double cx, double cy, double r);
Sdf roundRect(double cx, double cy, double hw, double hh, double radius);
Sdf polygon(std::vector<Vec> points);
Sdf capsule(Vec a, Vec b, double r);
Sdf ring(double cx, double cy, double r, double halfWidth);
Sdf star(double cx, double cy, double outer, double inner, int points, double turn = 0);
Sdf regular(double cx, double cy, double r, int sides, double turn = 0);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf outline(Sdf a, double halfWidth);
Sdf offset(Sdf a, double by);  // grows the shape by `by` units
Box around(double cx, double cy, double r);

// Deterministic noise in [0, 1].
double hashNoise(int x, int y, uint32_t seed);
double valueNoise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves);

}  // namespace assetgen
