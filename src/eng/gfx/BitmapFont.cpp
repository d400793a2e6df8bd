// Bitmap fonts: the descriptor read and checked, its pages loaded from the descriptor's own
// folder, and faces that show the glyphs at any pixel size.
#include "eng/gfx/BitmapFont.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "eng/core/Log.hpp"
#include "eng/gfx/Font.hpp"
#include "eng/io/Files.hpp"

namespace eng {
namespace {

// Rounds to the nearest whole pixel, halves away from zero, so negative offsets round like
// positive ones: 7 at scale 0.75 is 5.25 and gives 5, -3 at 0.5 gives -2.
int scaled(int value, double scale) {
  return static_cast<int>(std::lround(value * scale));
}

// The page's file when it lies inside `folder` also once links are followed; empty otherwise.
std::string containedFile(const std::filesystem::path& folder, const std::string& page) {
  // The error-code overloads don't throw; a path that cannot be resolved comes back empty, which
  // loadSource treats as a refusal.
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return {};
  const auto file = std::filesystem::weakly_canonical(folder / page, ec);
  if (ec) return {};
  // Compares whole path components, not characters, so a folder "font" does not match a sibling
  // "fonts". All of base must match and the file must go at least one component deeper, which also
  // turns away the folder itself.
  const auto [end, at] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  return end == base.end() && at != file.end() ? file.string() : std::string();
}

std::shared_ptr<const BitmapFontSource> loadSource(const std::string& path) {
  auto text = readFile(path, BitmapFontLimits::kMaxBytes);
  if (!text) {
    log("Font: cannot read the bitmap font ", path);
    return nullptr;
  }
  BitmapFontRead read = readBitmapFontDescriptor(*text);
  if (!read.descriptor) {
    log("Font: bitmap font ", path, " refused: ", read.error);
    return nullptr;
  }
  auto source = std::make_shared<BitmapFontSource>();
  source->descriptor = std::move(*read.descriptor);
  const BitmapFontDescriptor& d = source->descriptor;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  for (size_t id = 0; id < d.pages.size(); ++id) {
    // A bare file name has an empty parent path; "." makes the current directory the folder to
    // check against.
    const std::string file = containedFile(folder.empty() ? "." : folder, d.pages[id]);
    if (file.empty()) {
      log("Font: bitmap font ", path, " refused: page ", id, " leaves the font's folder");
      return nullptr;
    }
    auto texture = fileExists(file) ? Texture::load(file) : nullptr;
    if (!texture) {
      log("Font: bitmap font ", path, " refused: page ", id, " (", d.pages[id], ") does not load");
      return nullptr;
    }
    // Glyph rectangles are divided by scaleW and scaleH to get texture coordinates, so a page of
    // another size would show the wrong pixels.
    if (texture->width() != d.scaleW || texture->height() != d.scaleH) {
      log("Font: bitmap font ", path, " refused: page ", id, " is ", texture->width(), "x",
          texture->height(), ", the descriptor says ", d.scaleW, "x", d.scaleH);
      return nullptr;
    }
    texture->setFilter(Texture::Filter::Linear);
    // One page is pushed per id, in id order, so a char's page number indexes this vector
    // directly.
    source->pages.push_back(std::move(texture));
  }
  return source;
}

}  // namespace

std::shared_ptr<Font> Font::loadBitmap(const std::string& path) {
  auto source = loadSource(path);
  if (!source) return nullptr;
  auto font = std::make_shared<Font>(path);
  // A set bitmap_ is what makes Font::face build scaled faces; such a font has no TrueType bytes.
  font->bitmap_ = std::move(source);
  return font;
}

void FontFace::takeBitmapGlyphs(const BitmapFontSource& source) {
  const BitmapFontDescriptor& d = source.descriptor;
  // A descriptor of size 32 shown at 48 pixels gives 1.5, so a line height of 36 becomes 54.
  const double scale = static_cast<double>(pixelSize_) / d.size;
  height_ = lineSkip_ = std::max(1, scaled(d.lineHeight, scale));
  ascent_ = scaled(d.base, scale);
  for (const BitmapFontChar& c : d.chars) {
    Glyph g;
    g.advance = scaled(c.xadvance, scale);
    // An empty picture, such as a space, keeps its advance but has a null texture.
    if (c.width > 0 && c.height > 0) {
      g.texture = source.pages[c.page];
      g.uv = {static_cast<double>(c.x) / d.scaleW, static_cast<double>(c.y) / d.scaleH,
              static_cast<double>(c.x + c.width) / d.scaleW,
              static_cast<double>(c.y + c.height) / d.scaleH};
      // Thin pictures must not vanish when shrunk: a width of 1 at scale 0.25 rounds to 0 and is
      // raised to 1.
      g.width = std::max(1, scaled(c.width, scale));
      g.height = std::max(1, scaled(c.height, scale));
      g.offsetX = scaled(c.xoffset, scale);
      g.offsetY = scaled(c.yoffset, scale);
    }
    // For a repeated id the first entry stays, whereas a repeated kerning pair below takes its
    // last amount.
    glyphs_.emplace(c.id, std::move(g));
  }
  for (const BitmapFontKerning& k : d.kernings)
    kernings_[kerningKey(k.first, k.second)] = scaled(k.amount, scale);
}

}  // namespace eng
