/*
 * Works out a window size that fits the display.
 */
#include "common/WindowFit.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
// The window manager's title bar and frame are not known before the window exists.
constexpr int kFrameAllowance = 40;
}  // namespace

std::pair<int, int> fitWindow(int logicalWidth, int logicalHeight, int usableWidth,
                              int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0) return {logicalWidth, logicalHeight};
  const int height = std::max(1, usableHeight - kFrameAllowance);
  // For 768 x 1024 in a usable 1920 x 1040, the height left is 1000, the scale 1000 / 1024, and
  // the window 750 x 1000.
  const double scale = std::min({1.0, usableWidth / static_cast<double>(logicalWidth),
                                 height / static_cast<double>(logicalHeight)});
  return {std::max(1, static_cast<int>(std::floor(logicalWidth * scale))),
          std::max(1, static_cast<int>(std::floor(logicalHeight * scale)))};
}

std::pair<int, int> usableDisplayArea() {
  SDL_Rect r{};
  // The order matters: the bounds are asked for only once video is up and a display exists.
  const bool known = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0 &&
                     SDL_GetDisplayUsableBounds(0, &r) == 0;
  return known ? std::pair{r.w, r.h} : std::pair{0, 0};
}
