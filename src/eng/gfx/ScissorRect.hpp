#pragma once
// A clip rectangle in the world units of the layer a prop is drawn in; props may share one.
#include <memory>

#include "eng/gfx/Geometry.hpp"

namespace eng {

struct ScissorRect {
  Rect rect;
  static std::shared_ptr<ScissorRect> make(const Rect& r) {
    return std::make_shared<ScissorRect>(ScissorRect{r});
  }
};

}  // namespace eng
