// The yardstick for the desktop timings: the least an SDL game of our shape does. A 768x1024
// window, a vsync renderer and one full-window texture drawn every frame until the window closes,
// with the same timing lines as the game (VANTOR_TIMINGS).
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/FrameFigures.hpp"

int main(int, char**) {
  auto figures = FrameFigures::fromEnvironment();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  const int w = 768, h = 1024;
  SDL_Window* window =
      SDL_CreateWindow("Bare SDL window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  // A picture with some variety, so no stage of the pipeline can skip work on a flat colour.
  std::vector<uint32_t> pixels(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[size_t(y) * w + x] =
          0xff000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256) << 8 | uint32_t((x ^ y) % 256);
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);
  pixels = {};
  for (bool running = true; running;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
        running = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (figures) figures->frame("bare");
  }
  if (figures) figures->report();
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
