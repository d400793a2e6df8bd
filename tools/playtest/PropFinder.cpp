/*
 * Finds where to tap for a named picture by searching what is on display now. framesNamed()
 * gathers the atlas frames that carry the name, then windowCentreOfProp() walks the render list
 * from the top and takes the first visible display object that has the name or shows one of those
 * frames.
 */
#include "PropFinder.hpp"

#include "eng/gfx/Display.hpp"
#include "eng/gfx/Layer.hpp"
#include "fl/display/DisplayObject.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/AtlasRegistry.hpp"

#include <vector>

namespace vantor {
namespace {

// The frame of that name in every loaded atlas of the game.
std::vector<shell::AtlasDeckFrame> framesNamed(const std::string& name) {
  std::vector<shell::AtlasDeckFrame> frames;
  for (const std::string& id : {shell::getGameAssetId(), shell::getMenuAssetId(),
                                shell::getDialogAssetId(), shell::gettutorialAssetId()})
    if (auto frame = shell::atlasRegistry().find(name, id)) frames.push_back(*frame);
  return frames;
}

// Deck and index must both match: the same index in another deck is a different picture.
bool shows(const eng::Prop& prop, const std::vector<shell::AtlasDeckFrame>& frames) {
  for (const shell::AtlasDeckFrame& f : frames)
    if (prop.deck() == f.deck && prop.index() == f.index) return true;
  return false;
}

}  // namespace

std::optional<eng::Vec2> windowCentreOfProp(const std::string& name) {
  const auto frames = framesNamed(name);
  const auto& layers = eng::Display::get().renderList();
  // Later layers and later props draw on top.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (!*layer || !(*layer)->visible()) continue;
    const auto props = (*layer)->sortedProps();
    for (auto p = props.rbegin(); p != props.rend(); ++p) {
      auto object = std::dynamic_pointer_cast<fl::DisplayObject>(*p);
      if (!object || !object->visible() || (object->getName() != name && !shows(*object, frames)))
        continue;
      // The centre is worked out in the prop's own space and then moved to the world: x bounds of
      // -20 and 60 give 20. Without bounds the prop's location is used.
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
