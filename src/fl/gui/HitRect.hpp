#pragma once
// A component's touch area: draws nothing, but lies in the layer's hit partition with a
// rectangle of the component's size centred on the component's location.
#include <memory>

#include "fl/display/DisplayObject.hpp"

namespace fl {

class HitRect : public DisplayObject {
 public:
  static std::shared_ptr<HitRect> make();
  void setRectSize(double w, double h);
  void drawContent(const eng::Color&, eng::DrawSink&) const override {}
};

}  // namespace fl
