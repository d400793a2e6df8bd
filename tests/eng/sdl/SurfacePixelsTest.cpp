#include "eng/sdl/SurfacePixels.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

using eng::sdl::surfacePixels;

std::vector<uint8_t> firstPixel(SDL_Surface* s) {
  auto px = surfacePixels(s);
  SDL_FreeSurface(s);
  if (!px) return {};
  EXPECT_EQ(px->bytes.size(), size_t(px->width) * px->height * 4);
  return {px->bytes.begin(), px->bytes.begin() + 4};
}

// Every format a decoder hands back comes out as r, g, b, a bytes: packed formats convert straight
// into the rows, palettes and colour keys through SDL's surface conversion.
TEST(SurfacePixelsTest, EveryFormatComesOutAsRgbaBytes) {
  {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    *static_cast<uint32_t*>(s->pixels) = 0x80102030u;  // a=0x80 r=0x10 g=0x20 b=0x30
    EXPECT_EQ(firstPixel(s), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x80}));
  }
  {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    std::memcpy(s->pixels, "\x11\x22\x33", 3);
    EXPECT_EQ(firstPixel(s), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0xff}));
  }
  {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[2] = {{0, 0, 0, 255}, {0x44, 0x55, 0x66, 255}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
    static_cast<uint8_t*>(s->pixels)[0] = 1;
    EXPECT_EQ(firstPixel(s), (std::vector<uint8_t>{0x44, 0x55, 0x66, 0xff}));
  }
  {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGB888);
    *static_cast<uint32_t*>(s->pixels) = 0x00ff00ffu;
    SDL_SetColorKey(s, SDL_TRUE, 0x00ff00ffu);
    EXPECT_EQ(firstPixel(s)[3], 0) << "the keyed colour is transparent";
  }
}

TEST(SurfacePixelsTest, NoSurfaceGivesNone) {
  EXPECT_FALSE(surfacePixels(nullptr));
}

}  // namespace
