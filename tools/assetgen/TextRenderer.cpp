/*
 * Turns a UTF-8 string into a coverage mask with SDL_ttf and blends that mask into a canvas in a
 * chosen colour. drawText picks the pixel size, gets the mask from renderMask, renders again
 * smaller if it came out too wide, then stamps the shadow and the text. initText has to succeed
 * first, since no font opens before the library is started. The lock is held only while a mask is
 * made, so threads do not wait for each other while blending.
 */
#include "TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "Manifest.hpp"

namespace assetgen {

std::mutex& textLock() {
  static std::mutex lock;  // FreeType's library object is shared by every face
  return lock;
}

namespace {

const char* facePath(Face f) {
  switch (f) {
    case Face::Title:
      return "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
    case Face::Rounded:
      return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    case Face::Plain:
      break;
  }
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// A grey-scale coverage mask of the text, rendered at `pixels` size.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;
};

Mask renderMask(const std::string& text, Face face, int pixels) {
  std::lock_guard lock(textLock());
  TTF_Font* font = TTF_OpenFont(facePath(face), pixels);
  if (!font) throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(font);
  Mask m;
  // A failed rendering gives an empty mask, not an exception; drawText sees a width of 0 and draws
  // nothing.
  if (!s) return m;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return m;
  m.w = conv->w;
  m.h = conv->h;
  m.a.resize(static_cast<size_t>(m.w) * m.h);
  for (int y = 0; y < m.h; ++y) {
    // Rows advance by pitch because SDL may pad them; byte 3 of RGBA32 is alpha on either byte
    // order.
    auto* row = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch;
    for (int x = 0; x < m.w; ++x)
      m.a[static_cast<size_t>(y) * m.w + x] = row[x * 4 + 3] / 255.f;
  }
  SDL_FreeSurface(conv);
  return m;
}
}  // namespace

void initText() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0)
    throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

void drawText(Canvas& c, const std::string& text, Face face, double cx, double cy, double size,
              Rgba colour, double maxWidth, bool shadow) {
  int pixels = std::max(4, static_cast<int>(std::lround(size * c.scale())));
  Mask m = renderMask(text, face, pixels);
  // Width grows roughly with size: 300 pixels wide at size 40 with 150 allowed gives a second pass
  // at 20. The floor of 4 wins over a very narrow limit.
  if (m.w > maxWidth * c.scale() && m.w > 0) {
    pixels = std::max(4, static_cast<int>(pixels * maxWidth * c.scale() / m.w));
    m = renderMask(text, face, pixels);
  }
  if (m.w == 0) return;
  int ox = static_cast<int>(std::lround(cx * c.scale() - m.w / 2.0));
  int oy = static_cast<int>(std::lround(cy * c.scale() - m.h / 2.0));
  auto stamp = [&](int dx, int dy, Rgba col) {
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        int px = ox + x + dx, py = oy + y + dy;
        if (px < 0 || py < 0 || px >= c.width() || py >= c.height()) continue;
        c.blendPixel(px, py, col, m.a[static_cast<size_t>(y) * m.w + x]);
      }
  };
  if (shadow) {
    // At least one pixel, so the shadow still shows at small scales.
    int off = std::max(1, static_cast<int>(std::lround(2 * c.scale())));
    stamp(0, off, Rgba{0.02f, 0.02f, 0.1f, 0.55f * colour.a});
  }
  stamp(0, 0, colour);
}

}  // namespace assetgen
