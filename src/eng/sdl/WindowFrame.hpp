#pragma once
// One frame of the display on a window's renderer. Straight to the window, or (given an RGBA
// target of the logical size) into the target and then copied to the window: only a frame whose
// blend modes read the target's alpha needs the target (see frameReadsTargetAlpha), as a window's
// own buffer may keep no alpha. Either way a frame that reads no alpha shows the same pixels.
#include <SDL.h>

#include "eng/gfx/Display.hpp"
#include "eng/gfx/RenderBackend.hpp"

namespace eng::sdl {

void drawWindowFrame(SDL_Renderer* renderer, SDL_Texture* alphaTarget, RenderBackend& backend,
                     const Display& display);

}  // namespace eng::sdl
