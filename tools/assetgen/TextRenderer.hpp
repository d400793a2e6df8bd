#pragma once
// Labels drawn with the game's own fonts (SDL_ttf), composited into a canvas.
#include <mutex>
#include <string>

#include "Canvas.hpp"

namespace assetgen {

enum class Face { Title, Rounded, Plain };

// Must be called once before any text is drawn; the fonts come from these source files.
void initText();
// Held around every use of the font library, which all faces share.
std::mutex& textLock();

// Draws text centred on (cx, cy) in design units, `size` units high, clipped to maxWidth units
// (shrunk to fit). A dark shadow below it when shadow is set.
void drawText(Canvas& c, const std::string& text, Face face, double cx, double cy, double size,
              Rgba colour, double maxWidth, bool shadow = true);

}  // namespace assetgen
