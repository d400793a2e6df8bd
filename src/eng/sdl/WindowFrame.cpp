#include "eng/sdl/WindowFrame.hpp"

#include "eng/gfx/Renderer.hpp"

namespace eng::sdl {

bool drawWindowFrame(SDL_Renderer* renderer, SDL_Texture* alphaTarget, RenderBackend& backend,
                     const Display& display) {
  if (!alphaTarget) return renderFrame(display, backend);
  SDL_SetRenderTarget(renderer, alphaTarget);
  const bool readsAlpha = renderFrame(display, backend);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(alphaTarget, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, alphaTarget, nullptr, nullptr);
  return readsAlpha;
}

void drawShownFrame(SDL_Renderer* renderer, const std::function<SDL_Texture*()>& alphaTarget,
                    bool& readsAlpha, RenderBackend& backend, const Display& display) {
  SDL_Texture* target = readsAlpha ? alphaTarget() : nullptr;
  readsAlpha = drawWindowFrame(renderer, target, backend, display);
  if (readsAlpha && !target && (target = alphaTarget()))
    drawWindowFrame(renderer, target, backend, display);
}

}  // namespace eng::sdl
