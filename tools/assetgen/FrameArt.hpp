#pragma once
// Draws any atlas frame by atlas id and frame name, on a canvas of the frame's source size.
#include <string>

#include "Canvas.hpp"
#include "Manifest.hpp"

namespace assetgen {

void drawFrame(Canvas& c, const std::string& atlasId, Game game, const std::string& frame);

// Shared by the frames and the skins.
void drawButton(Canvas& c, double w, double h, const std::string& label, Rgba colour, bool pressed);
void drawComet(Canvas& c, int variant);

}  // namespace assetgen
