/*
 * Builds the shared parts of scenes that draw over the others: a dimming layer, a close button and
 * a scrolling list. The makers attach what they build to the given scene, layer or view and return
 * it for the caller to adjust. Putting layers in front is a separate step through the scene
 * manager, with a matching removal.
 */
#include "screens/OverlayLayers.hpp"

#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/layout/VBoxLayout.hpp"
#include "fl/manager/SceneManager.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace screens {

bool layersDrawDoubled() {
  return base::WLP::isAndroidDownscale() && base::GLOBAL_SCALE_X() == 2;
}

std::shared_ptr<fl::Layer> makeDimLayer(const std::shared_ptr<fl::Scene>& scene) {
  auto layer = fl::make<fl::Layer>(fl::Params{{"scene", scene}});
  // A view of 320 by 480 gets a 322 by 482 rectangle.
  const double w = layer->getViewWidth() + 2, h = layer->getViewHeight() + 2;
  auto dim = fl::Graphics::make(fl::Params{{"layer", layer}, {"width", w}, {"height", h}});
  dim->setPenColor(0, 0, 0, 1).fillRect();
  dim->setMayOverflow(true);  // a pixel past each edge, so no seam shows
  dim->setLoc(0, 0);
  // The rectangle is drawn fully opaque; the half opacity comes from the layer alone, so the
  // dimming is changed here and not at the pen.
  layer->setColor(0, 0, 0, 0.5);
  return layer;
}

std::shared_ptr<fl::Button2> makeCloseButton(const std::shared_ptr<fl::Layer>& layer, double x,
                                             double y, std::function<void()> onClick) {
  auto image = shell::newSpriteFromSheet("CLOSE-BUTTON.png", shell::getDialogAssetId());
  auto pressed = shell::newSpriteFromSheet("CLOSE-BUTTON-PRESSED.png", shell::getDialogAssetId());
  // The delegate drops the click event and calls onClick without testing it, so the caller must
  // pass a function that is not empty.
  auto button = fl::make<fl::Button2>(fl::Params{
      {"layer", layer},
      {"image", std::shared_ptr<fl::DisplayObject>(image)},
      {"imagePressed", std::shared_ptr<fl::DisplayObject>(pressed)},
      {"x", x},
      {"y", y},
      {"onClick", fl::Delegate([onClick = std::move(onClick)](fl::Event&) { onClick(); })},
  });
  button->expandTouchArea(1.8, 1.8);
  return button;
}

std::shared_ptr<fl::Scroller> makeVerticalList(const std::shared_ptr<fl::View>& view,
                                               const fl::List& children, const ListLook& look) {
  // Top and bottom padding sit between zeros for the sides, and the horizontal gap comes before
  // the vertical one. With gap 12 and no horizontalGap both are 12.
  auto layout = fl::make<fl::VBoxLayout>(
      fl::Params{{"align", fl::List{std::string("center"), std::string("top")}},
                 {"padding", fl::List{0.0, look.paddingTop, 0.0, look.paddingBottom}},
                 {"gap", fl::List{look.horizontalGap.value_or(look.gap), look.gap}},
                 {"w", look.width},
                 {"h", look.height}});
  auto list = fl::make<fl::Scroller>(fl::Params{
      {"parent", std::shared_ptr<fl::DisplayObject>(view)},
      {"layout", std::shared_ptr<fl::BaseLayout>(layout)},
      {"vScrollEnabled", true},
      {"hScrollEnabled", false},
      {"children", children},
  });
  // Runs the layout now, so the caller receives a list whose children already have their places.
  list->updateComponent();
  return list;
}

// Layers are added in the order given. Pass the same ones to removeFrontLayers when the scene
// goes, since the scene manager is shared by every scene.
void addFrontLayers(std::initializer_list<std::shared_ptr<fl::Layer>> layers) {
  for (const auto& layer : layers)
    fl::SceneManager::get().addFrontLayer(layer);
}

void removeFrontLayers(std::initializer_list<std::shared_ptr<fl::Layer>> layers) {
  for (const auto& layer : layers)
    fl::SceneManager::get().removeFrontLayer(layer);
}

}  // namespace screens
