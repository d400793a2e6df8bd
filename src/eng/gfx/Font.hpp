#pragma once
// A font with one face per pixel size, each with its own glyph cache. A TrueType file's glyphs are
// white pictures tinted when drawn, packed on the face's shared glyph pages so a text draws from
// few textures; anything not preloaded renders on first use. A bitmap font (a ".fnt" descriptor
// and its page images) has its glyphs drawn already: a face shows them scaled to its pixel size,
// tinted like any textured quad, with the descriptor's kerning.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/gfx/GlyphPages.hpp"
#include "eng/gfx/Texture.hpp"

namespace eng {

struct Glyph {
  std::shared_ptr<Texture> texture;  // the glyph page holding the picture; null for blanks
  UvRect uv;                         // the picture's rectangle on its page
  int width = 0, height = 0;         // of the picture
  int offsetX = 0, offsetY = 0;      // where it is drawn, from the pen position and the line top
  int advance = 0;
};

struct BitmapFontSource;

class FontFace {
 public:
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  int pixelSize() const { return pixelSize_; }
  int height() const { return height_; }      // of one line's glyph pictures
  int lineSkip() const { return lineSkip_; }  // from one baseline to the next
  int ascent() const { return ascent_; }
  // The glyph for a code point (cached after the first request).
  const Glyph& glyph(uint32_t codepoint);
  // What to add to the advance of `first` when `second` follows it (bitmap fonts; 0 otherwise).
  int kerning(uint32_t first, uint32_t second) const;
  size_t cachedGlyphs() const { return glyphs_.size(); }
  const std::vector<std::shared_ptr<Texture>>& glyphPages() const { return pages_.pages(); }

 private:
  friend class Font;
  struct Impl;
  FontFace(std::unique_ptr<Impl> impl, int pixelSize);
  // A bitmap font's glyphs scaled to the pixel size.
  FontFace(const BitmapFontSource& source, int pixelSize);
  void takeBitmapGlyphs(const BitmapFontSource& source);
  // The glyphs on a page that grew now draw from its successor, at the same pixels.
  void movePictures(const Texture& from, const std::shared_ptr<Texture>& to);
  std::unique_ptr<Impl> impl_;  // none for a bitmap font
  int pixelSize_;
  int height_ = 0, lineSkip_ = 0, ascent_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, int> kernings_;
  static uint64_t kerningKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
  }
  GlyphPages pages_;
};

class Font {
 public:
  // Null when the file does not open as a font (the reason is logged).
  static std::shared_ptr<Font> load(const std::string& path);
  // A bitmap font from its descriptor, its pages read from the descriptor's folder. Null when the
  // descriptor is refused or a page does not load (the reason is logged).
  static std::shared_ptr<Font> loadBitmap(const std::string& path);
  bool isBitmap() const { return bitmap_ != nullptr; }
  explicit Font(std::string path) : path_(std::move(path)) {}
  // A TrueType font whose file was read whole: its faces all read these bytes.
  Font(std::string path, std::shared_ptr<const std::string> bytes)
      : path_(std::move(path)), bytes_(std::move(bytes)) {}
  const std::string& path() const { return path_; }
  // pixels = points × dpi / 72 (dpi 72 when absent), at least 1.
  static int pixelSize(double points, std::optional<double> dpi = std::nullopt);
  // Renders the UTF-8 characters into the cache of that size.
  void preload(const std::string& charcodes, double points,
               std::optional<double> dpi = std::nullopt);
  // The face of a pixel size; null when the font cannot be opened at it.
  FontFace* face(int pixelSize);

 private:
  std::string path_;
  // The file's bytes: each face (and every glyph it renders) reads them from memory, not from
  // the file with a seek and a read per access. Declared before the faces, so it outlives them.
  std::shared_ptr<const std::string> bytes_;
  std::shared_ptr<const BitmapFontSource> bitmap_;
  std::map<int, std::unique_ptr<FontFace>> faces_;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& s);

}  // namespace eng
