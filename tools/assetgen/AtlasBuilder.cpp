/*
 * Lays out an atlas once at full size, then draws it again for each asset set from the same
 * placements. packAtlas renders trimmed frames to find their visible part and places the kept
 * rectangles, tallest first. buildAtlas takes that result, redraws the frames at the set's scale,
 * copies the kept parts into one image and writes the image with a table giving each frame's
 * texture coordinates and trim. Its `packed` argument must come from packAtlas for the same atlas,
 * since both use the same padding. writeContactSheet works from the frame list alone and needs no
 * packing.
 */
#include "AtlasBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <stdexcept>

#include "Canvas.hpp"
#include "FrameArt.hpp"
#include "ImageWriter.hpp"
#include "RectPacker.hpp"
#include "TextRenderer.hpp"
#include "eng/io/TableText.hpp"

namespace assetgen {

namespace {
constexpr int kPadding = 2;  // between frames at @2x (even), so a gap stays at every set

// Frames are drawn afresh at the given scale, not resampled from a larger picture; scale 1.0 gives
// the @2x picture in which placements are measured.
Canvas renderSource(const AtlasSpec& atlas, const FrameSpec& f, double scale) {
  Canvas c(scaledSize(f.width, scale), scaledSize(f.height, scale), scale);
  drawFrame(c, atlas.id, atlas.game, f.name);
  return c;
}

// The opaque part of a @2x picture, widened to even coordinates so every set divides exactly.
void trimRect(const Canvas& c, int& x0, int& y0, int& x1, int& y1) {
  // Starts as an inside-out rectangle, so the first visible pixel sets all four sides. x1 and y1
  // are exclusive.
  x0 = c.width(), y0 = c.height(), x1 = 0, y1 = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.at(x, y).a > 1.5f / 255) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
        y1 = std::max(y1, y + 1);
      }
  // A picture with nothing visible keeps a 2 by 2 corner, so later steps never meet an empty
  // rectangle.
  if (x1 <= x0) x0 = y0 = 0, x1 = y1 = 2;
  // Low sides round down and high sides round up: columns 5 to 10 give x0 = 5 and x1 = 11, which
  // become 4 and 12. The clamp to the canvas can leave an odd far side when the picture itself is
  // odd.
  x0 &= ~1, y0 &= ~1;
  x1 = std::min(c.width(), (x1 + 1) & ~1), y1 = std::min(c.height(), (y1 + 1) & ~1);
}

// Rounds through text to six significant digits, so 1/3 becomes 0.333333.
double sixDigits(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return std::strtod(buf, nullptr);
}

// Without a slash, find_last_of returns npos and npos + 1 wraps to 0, so the whole path comes
// back.
std::string fileName(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}
}  // namespace

std::vector<PackedFrame> packAtlas(const AtlasSpec& atlas) {
  std::vector<PackedFrame> out;
  for (const FrameSpec& f : atlas.frames) {
    PackedFrame p{f, 0, 0, 0, 0, f.width, f.height};
    if (f.trimmed) {
      Canvas c = renderSource(atlas, f, 1.0);
      int x0, y0, x1, y1;
      trimRect(c, x0, y0, x1, y1);
      p.keptX = x0, p.keptY = y0, p.keptW = x1 - x0, p.keptH = y1 - y0;
    }
    out.push_back(p);
  }
  // Sorting indices instead of the frames keeps `out` in manifest order. The stable sort leaves
  // frames of equal height in that order too, so ties don't shuffle the layout.
  std::vector<size_t> order(out.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return out[a].keptH > out[b].keptH; });
  // Tallest first, each as low as it goes.
  RectPacker packer(atlas.width, atlas.height);
  for (size_t i : order) {
    PackedFrame& p = out[i];
    // Adds the gap, then rounds up to even: a side of 12 takes 14 and a side of 13 takes 16.
    const int w = (p.keptW + kPadding + 1) & ~1, h = (p.keptH + kPadding + 1) & ~1;
    const auto at = packer.place(w, h);
    if (!at) throw std::runtime_error("frames do not fit atlas " + atlas.base);
    p.x = at->x, p.y = at->y;
  }
  return out;
}

void buildAtlas(const AtlasSpec& atlas, const std::vector<PackedFrame>& packed, const AssetSet& set,
                const std::string& root) {
  const double s = set.scale;
  // The picture ends below the lowest frame: rows no frame uses would cost texture memory for
  // nothing (a frame's texture coordinates follow the height).
  int usedHeight = 2;
  for (const PackedFrame& p : packed)
    usedHeight = std::max(usedHeight, p.y + ((p.keptH + kPadding + 1) & ~1));
  // W and H belong to this set's image; the texture coordinates below divide by them, so they must
  // be the size really written.
  const int W = scaledSize(atlas.width, s), H = scaledSize(std::min(usedHeight, atlas.height), s);
  Canvas image(W, H, s);
  eng::TTable frames;
  for (const PackedFrame& p : packed) {
    Canvas src = renderSource(atlas, p.spec, s);
    int kx = static_cast<int>(p.keptX * s), ky = static_cast<int>(p.keptY * s);
    // Offset and size are scaled separately and may round apart, so the size is cut to what the
    // source picture still holds.
    int kw = std::min(scaledSize(p.keptW, s), src.width() - kx);
    int kh = std::min(scaledSize(p.keptH, s), src.height() - ky);
    int ax = static_cast<int>(p.x * s), ay = static_cast<int>(p.y * s);
    for (int y = 0; y < kh; ++y)
      for (int x = 0; x < kw; ++x)
        image.at(ax + x, ay + y) = src.at(kx + x, ky + y);

    eng::TValue colorRect = eng::TValue::table();
    colorRect.set("x", kx), colorRect.set("y", ky), colorRect.set("width", kw),
        colorRect.set("height", kh);
    eng::TValue uv = eng::TValue::table();
    uv.set("u0", sixDigits(double(ax) / W)), uv.set("v0", sixDigits(double(ay) / H));
    uv.set("u1", sixDigits(double(ax + kw) / W)), uv.set("v1", sixDigits(double(ay + kh) / H));
    eng::TValue source = eng::TValue::table();
    source.set("width", src.width()), source.set("height", src.height());
    eng::TValue frame = eng::TValue::table();
    frame.set("name", p.spec.name);
    frame.set("spriteColorRect", std::move(colorRect));
    frame.set("uvRect", std::move(uv));
    frame.set("spriteSourceSize", std::move(source));
    frame.set("spriteTrimmed", kw < src.width() || kh < src.height());
    frame.set("textureRotated", false);
    frames.push(std::move(frame));
  }
  const std::string base = root + "/" + atlas.base + set.suffix;
  const std::string imagePath = base + atlas.imageExtension;
  writeImage(imagePath, image);
  eng::TValue desc = eng::TValue::table();
  desc.set("texture", fileName(imagePath));
  desc.set("frames", eng::TValue(std::move(frames)));
  std::ofstream out(base + kAtlasDescriptionExtension, std::ios::binary);
  out << eng::writeTableText(desc) << "\n";
  if (!out) throw std::runtime_error("cannot write " + base + kAtlasDescriptionExtension);
}

void writeContactSheet(const AtlasSpec& atlas, const std::string& path) {
  const int cell = 180, label = 26, cols = 8;
  int maxSide = 0;
  for (const FrameSpec& f : atlas.frames)
    maxSide = std::max({maxSide, f.width, f.height});
  // Rounds up to whole rows: 17 frames give (17 + 7) / 8 = 3.
  const int rows = static_cast<int>((atlas.frames.size() + cols - 1) / cols);
  Canvas sheet(cols * cell, rows * (cell + label), 1.0);
  sheet.paintAll([](double x, double y) {
    bool dark = (static_cast<int>(x / 12) + static_cast<int>(y / 12)) % 2;
    return dark ? hex(0x20243a) : hex(0x2c3150);
  });
  for (size_t i = 0; i < atlas.frames.size(); ++i) {
    const FrameSpec& f = atlas.frames[i];
    // Shrinks a frame so its longer side fits 172 pixels and never enlarges it: a side of 344
    // gives 0.5, one of 100 stays at 1.
    double fit = std::min(1.0, (cell - 8.0) / std::max(f.width, f.height));
    Canvas src(std::max(1, static_cast<int>(f.width * fit)),
               std::max(1, static_cast<int>(f.height * fit)), fit);
    drawFrame(src, atlas.id, atlas.game, f.name);
    int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
    sheet.blit(src, cx + (cell - src.width()) / 2, cy + (cell - src.height()) / 2);
    drawText(sheet, f.name, Face::Plain, cx + cell / 2.0, cy + cell + label / 2.0 - 2, 12,
             hex(0xffffff), cell - 6, false);
  }
  writePng(path, sheet);
}

}  // namespace assetgen
