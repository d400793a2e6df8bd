#pragma once
// Pieces, special pieces, space rocks and the lock badge, each 76 by 76 design units.
#include <string>

#include "Canvas.hpp"

namespace assetgen {

// The silhouette that tells colour `colour` (0-6) apart without its hue.
Sdf pieceShape(int colour, double cx, double cy, double r);

// Piece of art group `group` (1-7) and colour (0-6).
void drawPiece(Canvas& c, int group, int colour);
// Special pieces and rocks by frame name; false when the name is none of them.
bool drawSpecial(Canvas& c, const std::string& frame);

}  // namespace assetgen
