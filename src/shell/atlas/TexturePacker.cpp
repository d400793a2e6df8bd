/*
 * Passes the screens' atlas calls to the shared registry and binds sprites to what it finds. A
 * sprite takes its deck and index once at creation; later frame changes touch the index alone, so
 * the atlas must be loaded before its sprites are made.
 */
#include "shell/atlas/TexturePacker.hpp"

#include "eng/core/Log.hpp"
#include "fl/core/Make.hpp"

namespace shell {

void loadTexturePackerFiles(const std::string& id, const std::string& imagePath,
                            const std::string& descriptionPath) {
  atlasRegistry().load(id, imagePath, descriptionPath);
}

void removeTPTexture(const std::optional<std::string>& id) {
  if (id) atlasRegistry().remove(*id);
}

std::optional<AtlasDeckFrame> getTextureDeckFromTP(const std::string& image,
                                                   const std::string& tpId) {
  return atlasRegistry().find(image, tpId);
}

std::shared_ptr<fl::Sprite> newSpriteFromSheet(const std::string& image, const std::string& tpId,
                                               const std::shared_ptr<fl::Layer>& layer) {
  auto sprite = fl::make<fl::Sprite>({});
  auto frame = getTextureDeckFromTP(image, tpId);
  // Without the frame the sprite keeps no deck at all, so it draws nothing and has no bounds.
  sprite->setSpriteDeck(frame ? frame->deck : nullptr);
  if (frame) sprite->setIndex(frame->index);
  // The quads are built y-up; the flip stands them upright on the y-down screen.
  sprite->flipVertical();
  if (layer) sprite->setLayer(layer);
  return sprite;
}

void replaceImageForSprite(eng::Prop& sprite, const std::string& image, const std::string& tpId) {
  auto frame = getTextureDeckFromTP(image, tpId);
  if (!frame) {
    eng::log("atlas ", tpId, " has no frame ", image, ": the sprite keeps its frame");
    return;
  }
  // The index has meaning only within the sprite's deck. If the sprite shows another atlas, this
  // picks whatever frame has that number there.
  sprite.setIndex(frame->index);
}

}  // namespace shell
