/*
 * Runs a frame's draw callback on a target chosen from what the previous frame reported; the
 * callback may run twice for one frame, so both runs must draw the same.
 */
#include "eng/sdl/WindowFrame.hpp"

namespace eng::sdl {

bool drawWindowFrame(SDL_Renderer* renderer, SDL_Texture* alphaTarget, const FrameDraw& draw) {
  if (!alphaTarget) return draw();
  SDL_SetRenderTarget(renderer, alphaTarget);
  const bool readsAlpha = draw();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  // Without blending the copied colours land unchanged; blending would weigh them by the target's
  // alpha against the black.
  SDL_SetTextureBlendMode(alphaTarget, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, alphaTarget, nullptr, nullptr);
  return readsAlpha;
}

void drawShownFrame(SDL_Renderer* renderer, const std::function<SDL_Texture*()>& alphaTarget,
                    bool& readsAlpha, const FrameDraw& draw) {
  SDL_Texture* target = readsAlpha ? alphaTarget() : nullptr;
  readsAlpha = drawWindowFrame(renderer, target, draw);
  // If no target can be made, the direct drawing stands and readsAlpha stays true, so the next
  // frame asks again.
  if (readsAlpha && !target && (target = alphaTarget())) drawWindowFrame(renderer, target, draw);
}

}  // namespace eng::sdl
