/*
 * Fills and empties the catalogue's texture holds around a screen's life. Unloading drops the hold
 * first and collects afterwards, so the references are already gone when the collection runs.
 */
#include "shell/assets/EffectTextures.hpp"

#include "eng/core/Garbage.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/TextureManager.hpp"
#include "shell/assets/AssetCatalogue.hpp"

namespace shell {

void loadAnimTextures() {
  AssetCatalogue& c = assetCatalogue();
  // Requested afresh at each load: a second load holds the same cached textures.
  std::vector<std::shared_ptr<eng::Texture>> held;
  for (const EffectSheet& sheet : c.playEffectSheets())
    held.push_back(fl::textureManager().request(sheet.file));
  // The old list is replaced after the last request, so during a second load its textures are
  // still held and the weak cache can find them.
  c.heldPlayTextures() = std::move(held);
}

void unloadAnimTextures() {
  assetCatalogue().heldPlayTextures().clear();
  eng::collectGarbage();
}

void loadMenuAnimTexture() {
  AssetCatalogue& c = assetCatalogue();
  c.heldScorePanicTexture() = fl::textureManager().request(c.scorePanicSheet().file);
}

void unloadMenuAnimTexture() {
  assetCatalogue().heldScorePanicTexture().reset();
  eng::collectGarbage();
}

}  // namespace shell
