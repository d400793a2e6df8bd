#pragma once
// Pieces shared by the scenes that draw over every other scene (help, reward): their layers stand
// among the scene manager's front layers, the lowest one dims what lies below, a scroll list shows
// through a window and a close button sits on the board's corner.
#include <functional>
#include <memory>
#include <optional>

#include "fl/display/Layer.hpp"
#include "fl/display/Scene.hpp"
#include "fl/gui/Button2.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"

namespace screens {

// A downscaled Android phone at global scale 2 draws these scenes' layers at twice their size
// (their fixScale), so their lists and windows keep the design size there.
bool layersDrawDoubled();

// A layer of the scene covered by a black rectangle one unit larger than its view on each side,
// the layer tinted black at half opacity, so the screen below shows at half brightness.
std::shared_ptr<fl::Layer> makeDimLayer(const std::shared_ptr<fl::Scene>& scene);

// "CLOSE-BUTTON.png" of the dialog atlas at (x, y) on the layer, pressed "CLOSE-BUTTON-PRESSED.png"
// as drawn, its touch area 1.8 times its size.
std::shared_ptr<fl::Button2> makeCloseButton(const std::shared_ptr<fl::Layer>& layer, double x,
                                             double y, std::function<void()> onClick);

// A vertically scrolling list in the view: one box layout of the given size, children centred
// and stacked from the top between the paddings, `gap` apart; laid out once.
struct ListLook {
  double width, height;
  double paddingTop, paddingBottom;
  double gap;
  std::optional<double> horizontalGap = {};  // `gap` when absent
};
std::shared_ptr<fl::Scroller> makeVerticalList(const std::shared_ptr<fl::View>& view,
                                               const fl::List& children, const ListLook& look);

void addFrontLayers(std::initializer_list<std::shared_ptr<fl::Layer>> layers);
void removeFrontLayers(std::initializer_list<std::shared_ptr<fl::Layer>> layers);

}  // namespace screens
