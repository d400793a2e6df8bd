#pragma once
// A render layer of a tile-map view: for a tile layer its map layer and one renderer per tileset
// it uses; for an object group the sprites of its tile objects in object order.
#include <memory>
#include <vector>

#include "fl/display/Layer.hpp"
#include "flx/display/MapSprite.hpp"
#include "flx/tmx/TMXLayer.hpp"
#include "flx/tmx/TMXObjectSprite.hpp"
#include "flx/tmx/TMXTileset.hpp"

namespace fl {

struct TMXTilesetRenderer {
  std::shared_ptr<TMXTileset> tileset;
  std::shared_ptr<MapSprite> sprite;
};

class TMXDisplayLayer : public Layer {
 public:
  bool isTileLayer() const { return mapLayer != nullptr; }

  std::shared_ptr<TMXLayer> mapLayer;                     // tile layers only
  std::vector<TMXTilesetRenderer> tilesetRenderers;       // in drawing order
  std::vector<std::shared_ptr<TMXObjectSprite>> objects;  // object layers only
};

}  // namespace fl
