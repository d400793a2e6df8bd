#pragma once
// What a layer joins: the scene that draws it and offers its touches to the layer's router (the
// router listens to the container's touch events).
#include <memory>

#include "eng/gfx/Layer.hpp"
#include "fl/event/EventDispatcher.hpp"

namespace fl {

class LayerContainer : public EventDispatcher {
 public:
  // False when already in (or, for remove, not in) the container.
  virtual bool addChild(const std::shared_ptr<eng::Layer>& layer) = 0;
  virtual bool removeChild(const std::shared_ptr<eng::Layer>& layer) = 0;
};

}  // namespace fl
