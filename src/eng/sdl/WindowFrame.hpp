#pragma once
// One frame on a window's renderer. Straight to the window, or (given an RGBA target of the logical
// size) into the target and then copied to the window: only a frame whose blend modes read the
// target's alpha needs the target, as a window's own buffer may keep no alpha. Either way a frame
// that reads no alpha shows the same pixels.
#include <SDL.h>

#include <functional>

namespace eng::sdl {

// Draws the frame on the renderer's current target; true when it read the target's alpha (as
// renderFrame tells).
using FrameDraw = std::function<bool()>;

// True when the frame read the target's alpha.
bool drawWindowFrame(SDL_Renderer* renderer, SDL_Texture* alphaTarget, const FrameDraw& draw);

// The frame to show next: straight, unless the one before read the target's alpha (`readsAlpha`,
// then set for this one). Drawing tells whether a frame reads it, so the frame that starts to is
// drawn again, through the target, before it is shown; the one after the last to read it still
// goes through the target. `alphaTarget` makes the target on first need (null where none can be).
void drawShownFrame(SDL_Renderer* renderer, const std::function<SDL_Texture*()>& alphaTarget,
                    bool& readsAlpha, const FrameDraw& draw);

}  // namespace eng::sdl
