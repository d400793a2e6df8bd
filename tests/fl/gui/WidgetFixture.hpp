#pragma once
// The framework fixture on the desktop profile (768 x 1024), with plain coloured boxes to lay out
// and touches sent straight to a component.
#include <memory>
#include <string>

#include "eng/gfx/Color.hpp"
#include "fl/FlFixture.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/Layer.hpp"
#include "fl/event/TouchEvents.hpp"

namespace vantor::testing {

// A display object of a given size that fills its rectangle with one colour.
class Swatch : public fl::DisplayObject {
 public:
  static std::shared_ptr<Swatch> make(double w, double h, eng::Color color = {1, 1, 1, 1});
};

class WidgetFixture : public vantor::testing::FlFixture {
 protected:
  void SetUp() override;
  // A framework layer of the view's size on the render list.
  std::shared_ptr<fl::Layer> addFlLayer();
  // Engine frames (the layout manager validates in each).
  void frame(int n = 1) { engine().step(n); }
  // A routed touch of a kind dispatched on the target; returns whether it was stopped.
  static bool touch(fl::EventDispatcher& target, const char* type, int idx, double x, double y,
                    double moveX = 0, double moveY = 0);
};

}  // namespace vantor::testing
