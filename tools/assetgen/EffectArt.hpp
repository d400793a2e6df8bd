#pragma once
// Effect sprite sheets, particle textures, tutorial overlay sheets, skins and the engine logo.
#include <string>

#include "Canvas.hpp"
#include "Manifest.hpp"

namespace assetgen {

// Frame `index` of `count` of the sheet, drawn into a frame-sized canvas.
void drawSheetFrame(Canvas& c, const std::string& base, int index, int count);
// A particle texture by its path (below the asset root, without suffix).
void drawParticle(Canvas& c, const std::string& path);
// Fixed-name pictures and per-set textures that are neither atlases nor particles.
void drawPicture(Canvas& c, const std::string& file);

}  // namespace assetgen
