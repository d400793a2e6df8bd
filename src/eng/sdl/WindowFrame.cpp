#include "eng/sdl/WindowFrame.hpp"

#include "eng/gfx/Renderer.hpp"

namespace eng::sdl {

void drawWindowFrame(SDL_Renderer* renderer, SDL_Texture* alphaTarget, RenderBackend& backend,
                     const Display& display) {
  if (!alphaTarget) {
    renderFrame(display, backend);
    return;
  }
  SDL_SetRenderTarget(renderer, alphaTarget);
  renderFrame(display, backend);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(alphaTarget, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, alphaTarget, nullptr, nullptr);
}

}  // namespace eng::sdl
