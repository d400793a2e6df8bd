#pragma once
// The atlas operations the screens call: load an atlas under an id, make sprites from frame
// names, switch a sprite's frame, unload. State lives in the atlas registry.
#include <optional>
#include <string>

#include "eng/gfx/Prop.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "shell/atlas/AtlasRegistry.hpp"

namespace shell {

// Loads the atlas under `id` unless it is loaded already (then the files named are ignored).
void loadTexturePackerFiles(const std::string& id, const std::string& imagePath,
                            const std::string& descriptionPath);
// Unloads the atlas under `id`; nothing happens when there is none, also when `id` is none.
void removeTPTexture(const std::optional<std::string>& id);
// A new sprite showing frame `image` of atlas `tpId`, flipped vertically (its scale starts at
// (GLOBAL_SCALE_X, -GLOBAL_SCALE_Y)), put on `layer` when one is given. A frame or atlas that is
// not there gives a sprite without a deck, which draws nothing.
std::shared_ptr<fl::Sprite> newSpriteFromSheet(const std::string& image, const std::string& tpId,
                                               const std::shared_ptr<fl::Layer>& layer = nullptr);
// The atlas's deck and the frame's index; none when the atlas is not loaded or lacks the frame.
std::optional<AtlasDeckFrame> getTextureDeckFromTP(const std::string& image,
                                                   const std::string& tpId);
// Switches an atlas sprite (any prop showing an atlas deck) to frame `image` of its own atlas
// `tpId` by its frame index; the deck stays. A name the atlas lacks keeps the current frame.
void replaceImageForSprite(eng::Prop& sprite, const std::string& image, const std::string& tpId);

}  // namespace shell
