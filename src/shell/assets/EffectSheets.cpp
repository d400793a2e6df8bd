/*
 * Turns catalogue entries into sprite sheets ready to play. A create function names an animation,
 * the catalogue finds the sheet that carries it, and the new sprite gets its texture, its tile
 * grid and then that one animation. The shine and destroy effects take shorter routes, as one has
 * no animation and the other no catalogued sheet.
 */
#include "shell/assets/EffectSheets.hpp"

#include <numeric>

#include "fl/core/Make.hpp"

namespace shell {

namespace {

void defineAnim(fl::SpriteSheet& sheet, const std::string& name) {
  // A name missing from the catalogue leaves the sheet without an animation.
  if (const EffectAnim* anim = assetCatalogue().anim(name))
    sheet.setSheetAnims({sheetAnimSpec(*anim)});
}

std::shared_ptr<fl::SpriteSheet> sheetOn(const EffectSheet& effect) {
  auto sheet = fl::make<fl::SpriteSheet>({});
  sheet->setTexture(effect.file);
  sheet->setTiledSheets(effect.frameSize.first, effect.frameSize.second);
  if (!effect.anim.empty()) defineAnim(*sheet, effect.anim);
  return sheet;
}

std::shared_ptr<fl::SpriteSheet> sheetFor(const std::string& anim) {
  // The name must belong to a catalogued sheet, because the pointer is dereferenced unchecked.
  return sheetOn(*assetCatalogue().sheetForAnim(anim));
}

}  // namespace

fl::SheetAnimSpec sheetAnimSpec(const EffectAnim& anim) {
  fl::SheetAnimSpec spec;
  spec.name = anim.name;
  spec.indexes.resize(static_cast<size_t>(anim.frameCount));
  // Tile indexes start at 1, so an animation of 8 frames gets 1 to 8.
  std::iota(spec.indexes.begin(), spec.indexes.end(), 1);
  spec.sec = anim.secondsPerFrame;
  spec.mode = anim.loop ? eng::Timer::Mode::Loop : eng::Timer::Mode::PlayOnce;
  return spec;
}

std::shared_ptr<fl::SpriteSheet> createBlowingPieceEffectAnim() {
  return sheetFor("blow");
}
std::shared_ptr<fl::SpriteSheet> createCenterFireLaserAnim() {
  return sheetFor("hvCenter");
}
std::shared_ptr<fl::SpriteSheet> createFireLaserAnim() {
  return sheetFor("lineFire");
}
std::shared_ptr<fl::SpriteSheet> createFireLaserEndAnim() {
  return sheetFor("lineEnd");
}
std::shared_ptr<fl::SpriteSheet> createMultiDestroyMarkEffectAnim() {
  return sheetFor("multiDestroyMark");
}
std::shared_ptr<fl::SpriteSheet> createFreezeEffectAnim() {
  return sheetFor("freeze");
}
std::shared_ptr<fl::SpriteSheet> createFreezeEndEffectAnim() {
  return sheetFor("freezeEnd");
}
std::shared_ptr<fl::SpriteSheet> createScorePanicEffectAnim() {
  return sheetFor("scorepanic");
}

void deleteAnim(const std::shared_ptr<fl::SpriteSheet>& anim) {
  // Only takes the sprite off its layer; the caller's shared pointer still keeps the object alive.
  // Null is ignored.
  if (anim) anim->setLayer(nullptr);
}

std::shared_ptr<fl::SpriteSheet> createAttentionEffectAnim() {
  return sheetFor("attention");
}

std::shared_ptr<fl::SpriteSheet> createShineEffectAnim() {
  return sheetOn(assetCatalogue().shineSheet());
}

// Built without sheetFor, which would find no sheet for "destroy": the result has the animation
// but no texture or tile grid, and the argument is ignored.
std::shared_ptr<fl::SpriteSheet> createPieceDestroyAnim(int /*value*/) {
  auto sheet = fl::make<fl::SpriteSheet>({});
  defineAnim(*sheet, "destroy");
  return sheet;
}

void createPieceSelectedAnim() {}

}  // namespace shell
