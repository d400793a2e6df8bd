/*
 * Renders a set of characters from a font file, packs them on one page and writes the page with a
 * text descriptor. writeBitmapFont first draws all glyphs through renderGlyph, which takes its
 * coverage mask from alphaOf, because the vertical shift that centres the digits must be known
 * before any descriptor line is written. It then places glyphs in rows, collects kerning and trims
 * the page. The font must stay open until the kerning pairs are read, and the text lock is held
 * throughout.
 */
#include "BitmapFontArt.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "Canvas.hpp"
#include "ImageWriter.hpp"
#include "Manifest.hpp"
#include "TextRenderer.hpp"
#include "eng/core/Utf8.hpp"

namespace assetgen {
namespace {

constexpr Rgba kRim{0.03f, 0.02f, 0.12f, 1};

// One glyph's picture, premultiplied, with where it sits from the pen and the line top.
struct GlyphPicture {
  // A size of 0 with no pixels means nothing to draw, as for a space; offsets can be negative
  // because the rim reaches beyond the rendered text.
  int w = 0, h = 0;
  int xoffset = 0, yoffset = 0;
  std::vector<Rgba> px;
};

// Takes ownership of the surface and frees it. A null surface or failed conversion gives an empty
// mask with w and h at 0.
std::vector<float> alphaOf(SDL_Surface* s, int& w, int& h) {
  std::vector<float> a;
  w = h = 0;
  if (!s) return a;
  // RGBA32 fixes the byte order in memory on any platform, so alpha is always byte 3 of a pixel.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return a;
  w = conv->w;
  h = conv->h;
  a.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, which may be larger than w * 4.
    auto* row = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch;
    for (int x = 0; x < w; ++x)
      a[static_cast<size_t>(y) * w + x] = row[x * 4 + 3] / 255.f;
  }
  SDL_FreeSurface(conv);
  return a;
}

// The character as a one-character line (as the engine places TrueType glyphs), a white face over
// a dark rim `rim` pixels wide, cropped to what shows.
GlyphPicture renderGlyph(TTF_Font* font, uint32_t cp, int rim) {
  int mw = 0, mh = 0;
  const std::vector<float> mask = alphaOf(
      TTF_RenderUTF8_Blended(font, eng::encodeUtf8(cp).c_str(), SDL_Color{255, 255, 255, 255}), mw,
      mh);
  const int w = mw + 2 * rim, h = mh + 2 * rim;
  // Reads the mask in the larger picture's coordinates, with zero outside it, so the rim search
  // below needs no bounds checks of its own.
  auto face = [&](int x, int y) {
    x -= rim;
    y -= rim;
    return x < 0 || y < 0 || x >= mw || y >= mh ? 0.f : mask[static_cast<size_t>(y) * mw + x];
  };
  std::vector<Rgba> full(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), Rgba{0, 0, 0, 0});
  // x1 stays at -1 when no pixel shows, which the check after the loop uses to return an empty
  // picture.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float ring = 0;
      for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx) {
          // Spreads the mask by a round brush with a soft edge. With rim 3, an offset of (3, 0)
          // counts half, (2, 2) about 0.67 and (3, 2) nothing.
          const float reach = std::clamp(rim + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
          ring = std::max(ring, reach * face(x + dx, y + dy));
        }
      const float f = face(x, y);
      // The rim fills only what the face leaves open. With f = 0.25 and ring = 1, r is 0.75 and
      // the alpha 1, so no gap shows between face and rim.
      const float r = ring * (1 - f);
      Rgba& p = full[static_cast<size_t>(y) * w + x];
      p = {f + kRim.r * r, f + kRim.g * r, f + kRim.b * r, f + r};
      if (p.a > 1.f / 255) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  GlyphPicture g;
  if (x1 < 0) return g;
  g.w = x1 - x0 + 1;
  g.h = y1 - y0 + 1;
  // Taking the rim off again gives the offset from the unpadded text's corner.
  g.xoffset = x0 - rim;
  g.yoffset = y0 - rim;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      g.px.push_back(full[static_cast<size_t>(y) * w + x]);
  return g;
}

// Keeps the trailing slash: "fonts/a.fnt" gives "fonts/", and a bare name gives an empty string,
// so the result can be joined directly.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void writeBitmapFont(const std::string& root, const BitmapFontSpec& spec) {
  // SDL_ttf must not be used from several threads at once, so the lock covers the font from
  // opening to closing.
  std::lock_guard lock(textLock());
  TTF_Font* font =
      TTF_OpenFont(spec.source.c_str(), static_cast<int>(spec.pixels * spec.ink + 0.5));
  if (!font) throw std::runtime_error("cannot open font " + spec.source + ": " + TTF_GetError());
  struct Drawn {
    uint32_t cp;
    int advance;
    GlyphPicture picture;
  };
  std::vector<Drawn> glyphs;
  for (char ch : spec.chars) {
    // Each byte is one code point. Going through unsigned char keeps values above 127 from turning
    // into huge numbers by sign extension.
    const auto cp = static_cast<uint32_t>(static_cast<unsigned char>(ch));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance);
    glyphs.push_back({cp, advance, ch == ' ' ? GlyphPicture{} : renderGlyph(font, cp, spec.rim)});
  }
  const int lineHeight = TTF_FontHeight(font);
  // The digits stand in the middle of the line, so a number centred in its box is centred in the
  // bar behind it (the face leaves room for descenders below them).
  int lift = 0;
  for (const Drawn& d : glyphs)
    if (d.cp == '0' && d.picture.h > 0) lift = (lineHeight - d.picture.h) / 2 - d.picture.yoffset;
  const int base = TTF_FontAscent(font) + lift;

  Canvas page(spec.pageW, spec.pageH, 1.0);
  std::string chars;
  int penX = 1, penY = 1, rowH = 0;
  for (const Drawn& d : glyphs) {
    const GlyphPicture& g = d.picture;
    if (g.w > 0) {
      // Glyphs fill rows from left to right with a 1-pixel gap and border. A glyph that would pass
      // the right edge starts a new row below the tallest one of the current row.
      if (penX + g.w + 1 > spec.pageW) {
        penX = 1;
        penY += rowH + 1;
        rowH = 0;
      }
      if (penY + g.h + 1 > spec.pageH) {
        // The font is a plain C handle, so it has to be closed by hand before throwing.
        TTF_CloseFont(font);
        throw std::runtime_error("the glyphs of " + spec.descriptor + " do not fit their page");
      }
      for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
          page.at(penX + x, penY + y) = g.px[static_cast<size_t>(y) * g.w + x];
    }
    char line[160];
    // Glyphs without a picture still get a line, because their advance moves the pen; it also
    // keeps the number of lines equal to the count written below.
    std::snprintf(line, sizeof line,
                  "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
                  "page=0 chnl=15\n",
                  d.cp, g.w > 0 ? penX : 0, g.w > 0 ? penY : 0, g.w, g.h, g.xoffset,
                  g.yoffset + lift, d.advance);
    chars += line;
    if (g.w > 0) {
      penX += g.w + 1;
      rowH = std::max(rowH, g.h);
    }
  }
  std::string kernings;
  // The descriptor states the count before the pairs, so both are gathered first. Pairs are
  // ordered, since "AV" and "VA" can differ, and zero amounts are left out.
  int kerningCount = 0;
  for (char a : spec.chars)
    for (char b : spec.chars) {
      const int amount = TTF_GetFontKerningSizeGlyphs32(font, static_cast<unsigned char>(a),
                                                        static_cast<unsigned char>(b));
      if (amount == 0) continue;
      kernings += "kerning first=" + std::to_string(static_cast<unsigned char>(a)) +
                  " second=" + std::to_string(static_cast<unsigned char>(b)) +
                  " amount=" + std::to_string(amount) + "\n";
      ++kerningCount;
    }
  TTF_CloseFont(font);

  // The page ends below its last row of glyphs: rows no glyph uses would cost texture memory.
  const int usedH = std::min(spec.pageH, penY + rowH + 1);
  Canvas used(spec.pageW, usedH, 1.0);
  for (int y = 0; y < usedH; ++y)
    for (int x = 0; x < spec.pageW; ++x)
      used.at(x, y) = page.at(x, y);

  const std::string descriptor = root + "/" + spec.descriptor;
  makeParentDirs(descriptor);
  writePng(root + "/" + folderOf(spec.descriptor) + spec.page, used);
  std::ofstream out(descriptor, std::ios::binary);
  out << "info face=\"" << spec.face << "\" size=" << spec.pixels
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
         "spacing=1,1 outline="
      << spec.rim << "\n"
      << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << spec.pageW
      << " scaleH=" << usedH << " pages=1 packed=0\n"
      << "page id=0 file=\"" << spec.page << "\"\n"
      << "chars count=" << spec.chars.size() << "\n"
      << chars << "kernings count=" << kerningCount << "\n"
      << kernings;
  if (!out) throw std::runtime_error("cannot write " + descriptor);
}

}  // namespace assetgen
