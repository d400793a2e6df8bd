#pragma once
// The play backgrounds: the first fades in, later ones cross-fade when the piece art changes.
#include <memory>

#include "fl/display/Layer.hpp"

namespace play {

class BackgroundManager {
 public:
  void init(std::shared_ptr<fl::Layer> layer, double scaleX, double scaleY);
  void loadBackground();
  void unloadBackground();
};

BackgroundManager& backgroundManager();

}  // namespace play
