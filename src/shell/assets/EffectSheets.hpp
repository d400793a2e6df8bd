#pragma once
// The effect sheet factories: each makes a new sprite sheet on its effect texture, cut into the
// asset set's frame size, with its one animation defined; on no layer and not playing. They are
// called while the catalogue holds the textures (EffectTextures.hpp).
#include <memory>

#include "fl/display/SpriteSheet.hpp"
#include "shell/assets/AssetCatalogue.hpp"

namespace shell {

// The catalogue's animation as the sheet takes it: tiles 1..count, once or loop.
fl::SheetAnimSpec sheetAnimSpec(const EffectAnim& anim);

std::shared_ptr<fl::SpriteSheet> createBlowingPieceEffectAnim();      // "blow"
std::shared_ptr<fl::SpriteSheet> createCenterFireLaserAnim();         // "hvCenter"
std::shared_ptr<fl::SpriteSheet> createFireLaserAnim();               // "lineFire"
std::shared_ptr<fl::SpriteSheet> createFireLaserEndAnim();            // "lineEnd"
std::shared_ptr<fl::SpriteSheet> createMultiDestroyMarkEffectAnim();  // "multiDestroyMark"
std::shared_ptr<fl::SpriteSheet> createFreezeEffectAnim();            // "freeze"
std::shared_ptr<fl::SpriteSheet> createFreezeEndEffectAnim();         // "freezeEnd"
std::shared_ptr<fl::SpriteSheet> createScorePanicEffectAnim();        // "scorepanic"
// Takes the sheet off its layer; its animation runs on.
void deleteAnim(const std::shared_ptr<fl::SpriteSheet>& anim);

// Factories the game does not call.
std::shared_ptr<fl::SpriteSheet> createAttentionEffectAnim();  // "attention"
// The shine sheet, which has no animation.
std::shared_ptr<fl::SpriteSheet> createShineEffectAnim();
// The per-piece-value textures are never filled: a sheet without texture or frames, with the
// "destroy" animation.
std::shared_ptr<fl::SpriteSheet> createPieceDestroyAnim(int value);
void createPieceSelectedAnim();

}  // namespace shell
