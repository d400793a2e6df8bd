#pragma once
// Walks the render list and draws every visible prop of every visible layer in order, with its
// world transform, colour, blend mode and clip.
#include "eng/gfx/Display.hpp"
#include "eng/gfx/RenderBackend.hpp"

namespace eng {

// True when a visible prop of a visible layer blends by the target's alpha: such a frame must be
// drawn into a target that keeps one (a window's own buffer may have none).
bool renderFrame(const Display& display, RenderBackend& backend);

}  // namespace eng
