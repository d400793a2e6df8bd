/*
 * Opens fonts and builds their faces on demand, one per pixel size. A TrueType file is read whole
 * once and shared by its faces, which render a glyph on its first request, place it on a glyph
 * page and cache it; a bitmap face has its cache filled at construction. When a page is replaced
 * by a taller one, the cached glyphs on it are moved over before the new glyph is stored.
 */
#include "eng/gfx/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <optional>
#include <vector>

#include "eng/core/Log.hpp"
#include "eng/core/Utf8.hpp"
#include "eng/io/Files.hpp"
#include "eng/sdl/SurfacePixels.hpp"

namespace eng {
namespace {

bool ensureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    log("Font: SDL_ttf does not start: ", TTF_GetError());
    return false;
  }
  return true;
}

// Font files past this size are no asset of ours.
constexpr size_t kMaxFontBytes = 32u << 20;

// A face of the font in `bytes` (which must outlive it); null when they do not read as one.
TTF_Font* openFace(const std::string& bytes, int pixelSize) {
  // SDL reads the bytes in place without copying them. The 1 passed to TTF_OpenFontRW makes
  // SDL_ttf close the stream, also when opening fails.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

}  // namespace

std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    // n is the number of continuation bytes the lead byte announces, or -1 when it cannot start a
    // character.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The mask keeps the lead byte's payload: for E2 82 AC, n is 2 and the mask 0x0F, leaving 2;
    // the next two bytes add six bits each and give U+20AC.
    uint32_t cp = n <= 0 ? c : c & (0x3F >> n);
    // A sequence cut off by the end of the string fails here, before any read past it.
    bool ok = n >= 0 && i + n < s.size();
    for (int k = 1; ok && k <= n; ++k) {
      unsigned char cc = s[i + k];
      ok = (cc >> 6) == 2;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out += U'\uFFFD';
      // Only one byte is skipped, so a valid character right after a broken lead byte survives: C3
      // 41 gives U+FFFD, then "A".
      ++i;
      continue;
    }
    out += static_cast<char32_t>(cp);
    i += n + 1;
  }
  return out;
}

// Owns the SDL_ttf face and closes it; the null check covers a face that failed to open.
struct FontFace::Impl {
  TTF_Font* font = nullptr;
  ~Impl() {
    if (font) TTF_CloseFont(font);
  }
};

FontFace::FontFace(std::unique_ptr<Impl> impl, int pixelSize)
    : impl_(std::move(impl)), pixelSize_(pixelSize) {
  height_ = TTF_FontHeight(impl_->font);
  lineSkip_ = TTF_FontLineSkip(impl_->font);
  ascent_ = TTF_FontAscent(impl_->font);
  pages_ = GlyphPages(GlyphPages::pageSizeFor(height_));
}

FontFace::FontFace(const BitmapFontSource& source, int pixelSize) : pixelSize_(pixelSize) {
  takeBitmapGlyphs(source);
}

FontFace::~FontFace() = default;

int FontFace::kerning(uint32_t first, uint32_t second) const {
  if (kernings_.empty()) return 0;
  auto it = kernings_.find(kerningKey(first, second));
  return it == kernings_.end() ? 0 : it->second;
}

// The reference stays valid as more glyphs are cached, since unordered_map does not move its
// elements, but movePictures may change the texture and coordinates behind it.
const Glyph& FontFace::glyph(uint32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  // A bitmap font has every glyph it draws already; any other character is blank.
  if (!impl_) return glyphs_.emplace(cp, std::move(g)).first->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(impl_->font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
    g.advance = advance;
  bool blank = cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r';
  if (!blank) {
    // A one-character line gives the glyph at its pen offset with the line's vertical placement.
    SDL_Surface* s = TTF_RenderUTF8_Blended(impl_->font, eng::encodeUtf8(cp).c_str(),
                                            SDL_Color{255, 255, 255, 255});
    auto rgba = sdl::surfacePixels(s);
    if (s) SDL_FreeSurface(s);
    if (rgba && rgba->width > 0 && rgba->height > 0) {
      auto placed = pages_.add(rgba->width, rgba->height, rgba->bytes);
      // The new glyph is not in the cache yet and already has coordinates for the taller page, so
      // it must not be rescaled here.
      if (placed.grownFrom) movePictures(*placed.grownFrom, placed.page);
      if (placed.page) {
        g.width = rgba->width;
        g.height = rgba->height;
        g.texture = std::move(placed.page);
        g.uv = placed.uv;
      }
    }
  }
  // Blank and failed glyphs are cached too, so they are not rendered again on each request.
  return glyphs_.emplace(cp, std::move(g)).first->second;
}

void FontFace::movePictures(const Texture& from, const std::shared_ptr<Texture>& to) {
  // Growth changes only the height, so u stays: from 64 to 128 rows the scale is 0.5, and v 0.5
  // becomes 0.25, the same pixel row.
  const double scale = double(from.height()) / to->height();
  for (auto& [cp, g] : glyphs_) {
    if (g.texture.get() != &from) continue;
    g.texture = to;
    g.uv.v0 *= scale;
    g.uv.v1 *= scale;
  }
}

std::shared_ptr<Font> Font::load(const std::string& path) {
  if (!ensureTtf()) return nullptr;
  FileRead file = readRegularFile(path, kMaxFontBytes);
  if (!file.ok()) {
    log("Font: cannot open ", path, ": ", file.reason.empty() ? "file not found" : file.reason);
    return nullptr;
  }
  auto bytes = std::make_shared<const std::string>(std::move(file.data));
  // Opening once checks that the file is a font at all.
  TTF_Font* probe = openFace(*bytes, 12);
  if (!probe) {
    log("Font: cannot open ", path, ": ", TTF_GetError());
    return nullptr;
  }
  TTF_CloseFont(probe);
  return std::make_shared<Font>(path, std::move(bytes));
}

int Font::pixelSize(double points, std::optional<double> dpi) {
  double px = points * dpi.value_or(72.0) / 72.0;
  // 12 points at 144 dpi give 24 pixels; tiny sizes are raised to 1, the least that face()
  // accepts.
  return std::max(1, static_cast<int>(std::lround(px)));
}

void Font::preload(const std::string& charcodes, double points, std::optional<double> dpi) {
  FontFace* f = face(pixelSize(points, dpi));
  if (!f) return;
  for (char32_t cp : decodeUtf8(charcodes))
    f->glyph(cp);
}

FontFace* Font::face(int pixelSize) {
  if (pixelSize < 1) return nullptr;
  auto it = faces_.find(pixelSize);
  if (it != faces_.end()) return it->second.get();
  if (bitmap_) {
    // The constructor is private and open to Font as a friend, which make_unique is not, hence the
    // plain new. The map owns the face; callers get a borrowed pointer.
    auto* scaled = new FontFace(*bitmap_, pixelSize);
    faces_.emplace(pixelSize, std::unique_ptr<FontFace>(scaled));
    return scaled;
  }
  if (!ensureTtf()) return nullptr;
  if (!bytes_) return nullptr;  // no TrueType file behind it
  auto impl = std::make_unique<FontFace::Impl>();
  impl->font = openFace(*bytes_, pixelSize);
  if (!impl->font) {
    log("Font: cannot open ", path_, " at ", pixelSize, " px: ", TTF_GetError());
    // A failure is not stored, so the next request for this size tries again.
    return nullptr;
  }
  auto* raw = new FontFace(std::move(impl), pixelSize);
  faces_.emplace(pixelSize, std::unique_ptr<FontFace>(raw));
  return raw;
}

}  // namespace eng
