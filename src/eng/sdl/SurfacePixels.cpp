#include "eng/sdl/SurfacePixels.hpp"

#include <cstring>

namespace eng::sdl {

std::optional<RgbaPixels> surfacePixels(SDL_Surface* surface) {
  if (!surface) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return std::nullopt;
  RgbaPixels out{rgba->w, rgba->h, {}};
  size_t row = static_cast<size_t>(rgba->w) * 4;
  out.bytes.resize(row * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.bytes.data() + row * y,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace eng::sdl
