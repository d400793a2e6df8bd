#include "eng/headless/RasterBackend.hpp"

#include <algorithm>
#include <cmath>

#include "eng/gfx/Texture.hpp"

namespace eng::headless {
namespace {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}
// Vertex colours reach the target as bytes, as they do on the window's renderer.
float asByte(double v) {
  return toByte(static_cast<float>(v)) / 255.0f;
}

// The weight of one channel: `s` and `d` are that channel of the source and the target (for the
// alpha channel, their alphas, so a colour factor weighs alpha by alpha).
float weight(BlendFactor f, float s, float sa, float d, float da) {
  switch (f) {
    case BlendFactor::Zero:
      return 0;
    case BlendFactor::One:
      return 1;
    case BlendFactor::SrcColor:
      return s;
    case BlendFactor::OneMinusSrcColor:
      return 1 - s;
    case BlendFactor::SrcAlpha:
      return sa;
    case BlendFactor::OneMinusSrcAlpha:
      return 1 - sa;
    case BlendFactor::DstColor:
      return d;
    case BlendFactor::OneMinusDstColor:
      return 1 - d;
    case BlendFactor::DstAlpha:
      return da;
    case BlendFactor::OneMinusDstAlpha:
      return 1 - da;
  }
  return 1;
}

class Sampler {
 public:
  explicit Sampler(const Texture& t)
      : px_(t.pixels().data()),
        w_(t.width()),
        h_(t.height()),
        nearest_(t.filter() == Texture::Filter::Nearest) {}

  Rgba at(float u, float v) const {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    if (nearest_) return texel(static_cast<int>(u * w_), static_cast<int>(v * h_));
    const float x = u * w_ - 0.5f, y = v * h_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const Rgba a = texel(x0, y0), b = texel(x0 + 1, y0), c = texel(x0, y0 + 1),
               d = texel(x0 + 1, y0 + 1);
    auto mix = [&](float Rgba::*ch) {
      const float top = a.*ch + (b.*ch - a.*ch) * fx, bottom = c.*ch + (d.*ch - c.*ch) * fx;
      return top + (bottom - top) * fy;
    };
    return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
  }

 private:
  Rgba texel(int x, int y) const {
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    const uint8_t* p = px_ + (static_cast<size_t>(y) * w_ + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  const uint8_t* px_;
  int w_, h_;
  bool nearest_;
};

// The target's factor pairs for colour and for alpha.
struct Blend {
  BlendFactor src, dst, srcAlpha, dstAlpha;
  explicit Blend(const BlendMode& m) : src(m.src), dst(m.dst), srcAlpha(m.src), dstAlpha(m.dst) {
    // Straight "over" leaves the target as opaque as source over target covers it.
    if (m == BlendMode::normal()) srcAlpha = BlendFactor::One;
  }
  void apply(const Rgba& s, uint8_t* p) const {
    const Rgba d{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    auto channel = [&](float sc, float dc) {
      return sc * weight(src, sc, s.a, dc, d.a) + dc * weight(dst, sc, s.a, dc, d.a);
    };
    p[0] = toByte(channel(s.r, d.r));
    p[1] = toByte(channel(s.g, d.g));
    p[2] = toByte(channel(s.b, d.b));
    p[3] = toByte(s.a * weight(srcAlpha, s.a, s.a, d.a, d.a) +
                  d.a * weight(dstAlpha, s.a, s.a, d.a, d.a));
  }
  // Whether a fully clear source (zero colour and alpha) leaves the target as it is.
  bool clearSourceKeepsTarget() const {
    auto keeps = [](BlendFactor f) {
      return f == BlendFactor::One || f == BlendFactor::OneMinusSrcAlpha ||
             f == BlendFactor::OneMinusSrcColor;
    };
    return keeps(dst) && keeps(dstAlpha);
  }
};

struct Corner {
  double x, y;
  float u, v;
  Rgba c;
};

// Twice the signed area of (a, b, p): which side of the edge a→b the point lies on. Worked out from
// the same end either way round, so the two triangles sharing an edge get exactly opposite values
// (rounded ones would leave a pixel on the edge to neither).
double edge(const Corner& a, const Corner& b, double px, double py) {
  auto raw = [&](const Corner& from, const Corner& to) {
    return (to.x - from.x) * (py - from.y) - (to.y - from.y) * (px - from.x);
  };
  const bool forward = a.y < b.y || (a.y == b.y && a.x < b.x);
  return forward ? raw(a, b) : -raw(b, a);
}
// A pixel centre on an edge belongs to one of the two triangles sharing it: the one that runs
// the edge down (or, level, leftward).
bool ownsEdge(const Corner& a, const Corner& b) {
  return b.y > a.y || (b.y == a.y && b.x < a.x);
}

struct Bounds {
  int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1)
};

void fillTriangle(Corner v0, Corner v1, Corner v2, const Sampler* tex, const Blend& blend,
                  const Bounds& clip, std::vector<uint8_t>& pixels, int width) {
  double area = edge(v0, v1, v2.x, v2.y);
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) {
    std::swap(v1, v2);
    area = -area;
  }
  const int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({v0.x, v1.x, v2.x}))));
  const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max({v0.x, v1.x, v2.x}))));
  const int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({v0.y, v1.y, v2.y}))));
  const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max({v0.y, v1.y, v2.y}))));
  const bool own0 = ownsEdge(v1, v2), own1 = ownsEdge(v2, v0), own2 = ownsEdge(v0, v1);
  const bool skipClear = blend.clearSourceKeepsTarget();
  // Each edge value is linear across the triangle: w = a·px + b·py + c.
  struct Line {
    double a, b, c;
  };
  auto lineOf = [](const Corner& p, const Corner& q) {
    return Line{-(q.y - p.y), q.x - p.x, (q.y - p.y) * p.x - (q.x - p.x) * p.y};
  };
  const Line e0 = lineOf(v1, v2), e1 = lineOf(v2, v0), e2 = lineOf(v0, v1);
  auto shade = [&](int x, int y, double w0, double w1) {
    const float l0 = static_cast<float>(w0 / area), l1 = static_cast<float>(w1 / area),
                l2 = 1 - l0 - l1;
    auto mix = [&](float Rgba::*ch) { return v0.c.*ch * l0 + v1.c.*ch * l1 + v2.c.*ch * l2; };
    Rgba s{mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
    if (tex) {
      const Rgba t = tex->at(v0.u * l0 + v1.u * l1 + v2.u * l2, v0.v * l0 + v1.v * l1 + v2.v * l2);
      s = {s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a};
    }
    if (skipClear && s.a <= 0 && s.r <= 0 && s.g <= 0 && s.b <= 0) return;
    blend.apply(s, &pixels[(static_cast<size_t>(y) * width + x) * 4]);
  };
  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    // The pixels whose centres the three edges leave inside, to within a pixel either side:
    // those near the span's ends are tested exactly, those between are inside for sure.
    double lo = x0 + 0.5, hi = x1 - 0.5;
    bool empty = false;
    for (const Line& e : {e0, e1, e2}) {
      const double k = e.b * py + e.c;
      if (e.a > 0)
        lo = std::max(lo, -k / e.a);
      else if (e.a < 0)
        hi = std::min(hi, -k / e.a);
      else if (k < 0)
        empty = true;
    }
    if (empty || lo > hi + 2) continue;
    const int first = std::max(x0, static_cast<int>(std::floor(lo - 0.5)) - 1);
    const int last = std::min(x1 - 1, static_cast<int>(std::ceil(hi - 0.5)) + 1);
    for (int x = first; x <= last; ++x) {
      const double px = x + 0.5;
      if (x > first + 2 && x < last - 2) {
        shade(x, y, e0.a * px + e0.b * py + e0.c, e1.a * px + e1.b * py + e1.c);
        continue;
      }
      const double w0 = edge(v1, v2, px, py), w1 = edge(v2, v0, px, py), w2 = edge(v0, v1, px, py);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      if ((w0 == 0 && !own0) || (w1 == 0 && !own1) || (w2 == 0 && !own2)) continue;
      shade(x, y, w0, w1);
    }
  }
}

}  // namespace

RasterBackend::RasterBackend(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {}

void RasterBackend::begin(int /*width*/, int /*height*/, const Color& clear) {
  const uint8_t c[4] = {toByte(static_cast<float>(clear.r)), toByte(static_cast<float>(clear.g)),
                        toByte(static_cast<float>(clear.b)), toByte(static_cast<float>(clear.a))};
  for (size_t i = 0; i < pixels_.size(); i += 4)
    std::copy(c, c + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RasterBackend::draw(const DrawCommand& cmd) {
  if (cmd.vertices.size() < 3) return;
  if (cmd.texture && (cmd.texture->isReleased() || cmd.texture->width() <= 0)) return;
  std::optional<Sampler> sampler;
  if (cmd.texture) {
    if (cmd.texture->pixels().empty()) return;  // its file no longer reads
    sampler.emplace(*cmd.texture);
  }
  const Bounds clip{std::max(0, static_cast<int>(std::floor(cmd.clip.xMin))),
                    std::max(0, static_cast<int>(std::floor(cmd.clip.yMin))),
                    std::min(width_, static_cast<int>(std::ceil(cmd.clip.xMax))),
                    std::min(height_, static_cast<int>(std::ceil(cmd.clip.yMax)))};
  if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;
  const Blend blend(cmd.blend);
  auto corner = [](const Vertex& v) {
    return Corner{v.x,
                  v.y,
                  static_cast<float>(v.u),
                  static_cast<float>(v.v),
                  {asByte(v.color.r), asByte(v.color.g), asByte(v.color.b), asByte(v.color.a)}};
  };
  for (size_t i = 0; i + 2 < cmd.vertices.size(); i += 3)
    fillTriangle(corner(cmd.vertices[i]), corner(cmd.vertices[i + 1]), corner(cmd.vertices[i + 2]),
                 sampler ? &*sampler : nullptr, blend, clip, pixels_, width_);
}

}  // namespace eng::headless
