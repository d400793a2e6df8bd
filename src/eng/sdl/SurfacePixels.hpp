#pragma once
// Copies an SDL surface of any format into tight RGBA8 rows (r, g, b, a in memory order).
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace eng::sdl {

struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

// None when the surface cannot be converted.
std::optional<RgbaPixels> surfacePixels(SDL_Surface* surface);

}  // namespace eng::sdl
