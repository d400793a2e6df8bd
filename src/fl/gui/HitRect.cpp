/*
 * Gives an undrawn object bounds centred on its origin: 100 by 40 spans -50, -20 to 50, 20.
 */
#include "fl/gui/HitRect.hpp"

#include "fl/core/Make.hpp"

namespace fl {

std::shared_ptr<HitRect> HitRect::make() {
  auto rect = fl::make<HitRect>();
  rect->setRectSize(0, 0);
  return rect;
}

void HitRect::setRectSize(double w, double h) {
  setBoundsOverride(eng::Rect{-w / 2, -h / 2, w / 2, h / 2});
}

}  // namespace fl
