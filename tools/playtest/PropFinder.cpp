#include "PropFinder.hpp"

#include "eng/gfx/Display.hpp"
#include "eng/gfx/Layer.hpp"
#include "fl/display/DisplayObject.hpp"

namespace vantor {

std::optional<eng::Vec2> windowCentreOfProp(const std::string& name) {
  const auto& layers = eng::Display::get().renderList();
  // Later layers and later props draw on top.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (!*layer || !(*layer)->visible()) continue;
    const auto props = (*layer)->sortedProps();
    for (auto p = props.rbegin(); p != props.rend(); ++p) {
      auto object = std::dynamic_pointer_cast<fl::DisplayObject>(*p);
      if (!object || !object->visible() || object->getName() != name) continue;
      eng::Vec2 world;
      if (auto bounds = object->getBounds())
        world = object->modelToWorld((bounds->xMin + bounds->xMax) / 2,
                                     (bounds->yMin + bounds->yMax) / 2);
      else
        world = {object->getWorldLoc().x, object->getWorldLoc().y};
      return (*layer)->worldToWnd(world.x, world.y);
    }
  }
  return std::nullopt;
}

}  // namespace vantor
