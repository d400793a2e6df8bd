#include "shell/atlas/TexturePacker.hpp"

#include "eng/core/Log.hpp"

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

void replaceImageForSprite(eng::Prop& sprite, const std::string& image, const std::string& tpId) {
  auto frame = getTextureDeckFromTP(image, tpId);
  if (!frame) {
    eng::log("atlas ", tpId, " has no frame ", image, ": the sprite keeps its frame");
    return;
  }
  sprite.setIndex(frame->index);
}
