#pragma once
// The sprite sheet a tile-map view shows for a tile object, with the object it stands for.
#include <memory>

#include "fl/display/SpriteSheet.hpp"
#include "flx/tmx/TMXObject.hpp"

namespace fl {

class TMXObjectSprite : public SpriteSheet {
 public:
  std::shared_ptr<TMXObject> mapObject;
};

}  // namespace fl
