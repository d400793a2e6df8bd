#pragma once
// One atlas frame as a deck entry: the geometry in a y-up frame centred on the untrimmed source
// picture (atlas sprites are flipped, so it stands upright on the y-down screen), and the texture
// corners of the picture seen upright.
#include <array>

#include "eng/gfx/Geometry.hpp"
#include "shell/atlas/AtlasData.hpp"

namespace shell {

// Corners and their texture coordinates in order top-left, top-right, bottom-right, bottom-left
// of the upright picture.
struct AtlasQuad {
  std::array<eng::Vec2, 4> corners;
  std::array<eng::Vec2, 4> uvs;
};

// xMin = left, yMin = bottom, xMax = right, yMax = top (y up).
eng::Rect atlasFrameGeometry(const AtlasFrame& frame);
AtlasQuad atlasQuad(const AtlasFrame& frame);

}  // namespace shell
