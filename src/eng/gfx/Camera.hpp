#pragma once
// A shared orthographic camera: its location, rotation and scale are inverted before the viewport,
// so moving the camera right moves the picture left. Several layers may share one.
#include <memory>

#include "eng/gfx/Prop.hpp"

namespace eng {

class Camera : public Prop {
 public:
  static std::shared_ptr<Camera> make() { return std::make_shared<Camera>(); }
};

}  // namespace eng
