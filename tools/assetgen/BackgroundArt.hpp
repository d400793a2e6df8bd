#pragma once
// The skies: play-sector backgrounds, menu backgrounds and the splash pictures.
#include "Canvas.hpp"
#include "Manifest.hpp"

namespace assetgen {

// Sector 1-7 (play), 8 and 9 (menus); the design frame is 800 by 1280 units, cover-fitted.
void drawSky(Canvas& c, int sector);
void drawSplash(Canvas& c, Game game);

}  // namespace assetgen
