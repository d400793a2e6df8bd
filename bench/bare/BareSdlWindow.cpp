// The yardstick for the desktop timings: the least an SDL game of our shape does. A 768x1024
// window, a vsync renderer and one full-window texture drawn every frame until the window closes,
// with the same timing lines as the game (VANTOR_TIMINGS).
// With --sprites N --batches K it also draws N small blended sprites over the picture, in K
// SDL_RenderGeometry calls from K textures of their own: the game's play frame drawn by the least
// program that draws as much (the script passes the counts the game reported), which shows what
// the renderer alone asks for that many sprites and texture changes.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/FrameFigures.hpp"

namespace {

struct Options {
  int sprites = 0;
  int batches = 0;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const bool sprites = std::strcmp(argv[i], "--sprites") == 0;
    if ((!sprites && std::strcmp(argv[i], "--batches") != 0) || i + 1 == argc) return false;
    char* end = nullptr;
    const long n = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || n < 0 || n > 100000) return false;
    (sprites ? o.sprites : o.batches) = static_cast<int>(n);
  }
  if (o.sprites > 0 && o.batches == 0) o.batches = 1;
  return o.batches <= o.sprites;
}

// A soft disc, so each sprite blends over the picture as the game's pieces and glyphs do.
SDL_Texture* spriteTexture(SDL_Renderer* renderer, int seed) {
  constexpr int s = 64;
  std::vector<uint32_t> pixels(size_t(s) * s);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const int dx = 2 * x - s + 1, dy = 2 * y - s + 1, d = dx * dx + dy * dy;
      const uint32_t alpha = d >= s * s ? 0u : 255u - uint32_t(255 * d / (s * s));
      pixels[size_t(y) * s + x] =
          alpha << 24 | uint32_t(seed * 40 % 256) << 16 | uint32_t(x * 4) << 8 | uint32_t(y * 4);
    }
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s, s);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), s * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Sprite i's two triangles, on a grid of 80-pixel cells like a board.
void appendSprite(int i, std::vector<SDL_Vertex>& into) {
  const float x = 24 + 80.0f * (i % 9), y = 64 + 80.0f * ((i / 9) % 12), s = 72;
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex quad[6] = {{{x, y}, white, {0, 0}},         {{x + s, y}, white, {1, 0}},
                              {{x + s, y + s}, white, {1, 1}}, {{x, y}, white, {0, 0}},
                              {{x + s, y + s}, white, {1, 1}}, {{x, y + s}, white, {0, 1}}};
  into.insert(into.end(), std::begin(quad), std::end(quad));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: bare_sdl_window [--sprites N [--batches K]] (K <= N)\n");
    return 2;
  }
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
  std::vector<SDL_Texture*> textures;
  std::vector<std::vector<SDL_Vertex>> batches(size_t(options.batches));
  for (int b = 0; b < options.batches; ++b)
    textures.push_back(spriteTexture(renderer, b));
  for (int i = 0; i < options.sprites; ++i)
    appendSprite(i, batches[size_t(i) * options.batches / options.sprites]);
  for (bool running = true; running;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
        running = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    for (size_t b = 0; b < batches.size(); ++b)
      SDL_RenderGeometry(renderer, textures[b], batches[b].data(),
                         static_cast<int>(batches[b].size()), nullptr, 0);
    SDL_RenderPresent(renderer);
    if (figures) figures->frame("bare", 1 + options.batches, 2 + 2 * options.sprites);
  }
  if (figures) figures->report();
  for (SDL_Texture* t : textures)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
