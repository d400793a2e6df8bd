#include "eng/sdl/SurfacePixels.hpp"

#include <cstring>

namespace eng::sdl {
namespace {

// Through an intermediate RGBA surface: palettes and colour keys need SDL's surface conversion.
bool convertThroughSurface(SDL_Surface* surface, RgbaPixels& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.bytes.data() + row * y,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

std::optional<RgbaPixels> surfacePixels(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  RgbaPixels out{surface->w, surface->h, {}};
  out.bytes.resize(static_cast<size_t>(surface->w) * surface->h * 4);
  // Straight into the rows where the format allows: a large picture is then held twice while it
  // converts, not three times.
  const bool direct =
      !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface);
  if (direct) {
    SDL_LockSurface(surface);
    const int failed =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, out.bytes.data(), surface->w * 4);
    SDL_UnlockSurface(surface);
    if (failed == 0) return out;
  }
  if (!convertThroughSurface(surface, out)) return std::nullopt;
  return out;
}

}  // namespace eng::sdl
