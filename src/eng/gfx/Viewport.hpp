#pragma once
// Maps a layer's world onto its pixels: a pixel size, a world span (the sign of the span is
// ignored: y always grows downward) with the world origin at the centre, and an optional offset of
// the origin in half-viewports (x to the right, y upward; (-1, 1) puts the origin at the top-left).
#include <cmath>
#include <memory>

#include "eng/gfx/Geometry.hpp"

namespace eng {

struct Viewport {
  double width = 0, height = 0;  // pixels
  double spanX = 0, spanY = 0;   // world units across and down
  double offsetX = 0, offsetY = 0;

  static std::shared_ptr<Viewport> make(double w, double h) {
    return std::make_shared<Viewport>(Viewport{w, h, w, h});
  }
  // World → viewport pixels; an unset span takes the pixel size.
  Affine transform() const {
    double sx = spanX != 0 ? width / std::abs(spanX) : 1;
    double sy = spanY != 0 ? height / std::abs(spanY) : 1;
    return Affine::translate(width / 2 * (1 + offsetX), height / 2 * (1 - offsetY)) *
           Affine::scale(sx, sy);
  }
};

}  // namespace eng
