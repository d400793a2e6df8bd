#pragma once
// Packs an atlas's frames (each as low as it goes at @2x, the other sets scaled from it), draws the
// image and writes its table-text description; optionally a contact sheet of every frame and its
// name.
#include <string>

#include "Manifest.hpp"

namespace assetgen {

struct PackedFrame {
  FrameSpec spec;
  int x, y;          // where the kept part lies in the @2x atlas
  int keptX, keptY;  // kept part inside the @2x source picture
  int keptW, keptH;
};

// Frame placements in manifest order; throws when the frames do not fit the atlas.
std::vector<PackedFrame> packAtlas(const AtlasSpec& atlas);

// Writes base + suffix + image extension and the description beside it under root.
void buildAtlas(const AtlasSpec& atlas, const std::vector<PackedFrame>& packed, const AssetSet& set,
                const std::string& root);

// Every frame at @2x on a labelled grid.
void writeContactSheet(const AtlasSpec& atlas, const std::string& path);

}  // namespace assetgen
