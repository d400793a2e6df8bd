/*
 * Builds the visible objects of the puzzle board: pieces, effects, lock badges and hints. Single
 * frames go through atlasSprite, which creates the sprite and attaches it to its layer before the
 * caller sets scale, priority and clip; animated effects come from effectSheet and are attached
 * once configured. The clip made in the constructor is shared by the pieces, the badges and the
 * centre laser. Hints draw from the tutorial atlas, the other single frames from the game atlas.
 */
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"

#include "base/WLP.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectSheets.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace vantor {

namespace {

// On a framework layer the object joins it as a display object; a bare engine layer takes it as a
// prop.
void putOn(const std::shared_ptr<eng::Layer>& layer,
           const std::shared_ptr<fl::DisplayObject>& obj) {
  // Without a layer the object is left unattached, yet the create methods still return it for the
  // caller to use.
  if (!layer) return;
  if (auto flLayer = std::dynamic_pointer_cast<fl::Layer>(layer))
    obj->setLayer(flLayer);
  else
    layer->insertProp(obj);
}

std::shared_ptr<fl::Sprite> atlasSprite(const std::shared_ptr<eng::Layer>& layer,
                                        const std::string& frame, const std::string& atlasId) {
  auto sprite = shell::newSpriteFromSheet(frame, atlasId);
  putOn(layer, sprite);
  return sprite;
}

std::shared_ptr<fl::SpriteSheet> effectSheet(EffectSpriteKind kind) {
  switch (kind) {
    case EffectSpriteKind::MultiDestroyMark:
      return shell::createMultiDestroyMarkEffectAnim();
    case EffectSpriteKind::FireLaser:
      return shell::createFireLaserAnim();
    case EffectSpriteKind::FireLaserEnd:
      return shell::createFireLaserEndAnim();
    case EffectSpriteKind::CenterFireLaser:
      return shell::createCenterFireLaserAnim();
    case EffectSpriteKind::BlowingWave:
      return shell::createBlowingPieceEffectAnim();
    default:
      return nullptr;
  }
}

}  // namespace

AtlasPieceSpriteFactory::AtlasPieceSpriteFactory(const BoardGeometry& geometry) {
  // The clip is built once from the geometry passed in, so a later change of board geometry needs
  // a new factory.
  const Rect& r = geometry.BOARD_SCISSOR;
  scissor_ = eng::ScissorRect::make({r.x1, r.y1, r.x2, r.y2});
}

std::shared_ptr<eng::Prop> AtlasPieceSpriteFactory::createSprite(
    const std::shared_ptr<eng::Layer>& layer, int value, int pieceGroup, int colorValue) {
  auto sprite = atlasSprite(layer, getPieceGfxName(value, pieceGroup, colorValue).value_or(""),
                            shell::getGameAssetId());
  sprite->setScale(PIECE_SCALE_X + 0.2, PIECE_SCALE_Y + 0.2);
  // The base scale is read back from the sprite after setScale, so both hold the same enlarged
  // size. Changing the scale above without this line would leave the two apart.
  sprite->setBaseScale(sprite->scl().x, sprite->scl().y);
  sprite->setPriority(PIECE_LAYER_LEVEL);
  sprite->setScissorRect(scissor_);
  return sprite;
}

void AtlasPieceSpriteFactory::replaceGfx(const std::shared_ptr<eng::Prop>& sprite, int value,
                                         int pieceGroup, int colorValue) {
  if (!sprite) return;
  // The name depends on value, group and colour together, so a change of colour alone also has to
  // come through here.
  auto name = getPieceGfxName(value, pieceGroup, colorValue);
  // A code without a frame keeps the frame shown.
  if (name) shell::replaceImageForSprite(*sprite, *name, shell::getGameAssetId());
}

EffectSprite AtlasPieceSpriteFactory::createEffectSprite(const std::shared_ptr<eng::Layer>& layer,
                                                         EffectSpriteKind kind) {
  const std::string name = effectSpriteName(kind);
  // These two kinds are still frames, so the animation half of the result is null and callers must
  // check it before starting it.
  if (kind == EffectSpriteKind::TargetSeeker || kind == EffectSpriteKind::Bomber) {
    auto sprite = atlasSprite(layer, name, shell::getGameAssetId());
    sprite->setScale(PIECE_SCALE_X, PIECE_SCALE_Y);
    sprite->setPriority(PIECE_EFFECT_LAYER_LEVEL);
    return {sprite, nullptr};
  }
  auto sheet = effectSheet(kind);
  sheet->setScale(base::GFX_SCALE_X(), base::GFX_SCALE_Y());
  // The fixed scales replace the device scale set just above, so they have to follow it; the
  // centre laser ends at 3 by 3 and the wave at 2 by 2 on every device.
  if (kind == EffectSpriteKind::CenterFireLaser) sheet->setScale(3, 3);
  if (kind == EffectSpriteKind::BlowingWave) sheet->setScale(2, 2);
  if (kind == EffectSpriteKind::FireLaser || kind == EffectSpriteKind::FireLaserEnd ||
      kind == EffectSpriteKind::CenterFireLaser)
    sheet->setBlendMode(eng::BlendMode::additive());
  // The other effect sheets get no clip, so they may draw past the board's edge.
  if (kind == EffectSpriteKind::CenterFireLaser) sheet->setScissorRect(scissor_);
  sheet->setPriority(PIECE_EFFECT_LAYER_LEVEL);
  putOn(layer, sheet);
  // The effect's name serves as the key of the animation within its sheet, so it must match the
  // name the sheet was built with.
  return {sheet, sheet->getSheetAnim(name)};
}

std::shared_ptr<eng::Prop> AtlasPieceSpriteFactory::createPieceLockBadge(
    const std::shared_ptr<eng::Layer>& layer) {
  auto badge = atlasSprite(layer, PIECE_LOCK_BADGE_FRAME, shell::getGameAssetId());
  badge->setScale(base::GFX_SCALE_X(), base::GFX_SCALE_Y());
  badge->setPriority(PIECE_LOCK_BADGE_LEVEL);
  badge->setScissorRect(scissor_);
  return badge;
}

std::shared_ptr<eng::Prop> AtlasPieceSpriteFactory::createHintSprite(
    const std::shared_ptr<eng::Layer>& layer, const std::string& frame) {
  // Loading has to come first, because the frame is looked up in the tutorial atlas on the next
  // line.
  shell::loadtutorialAssets();
  auto sprite = atlasSprite(layer, frame, shell::gettutorialAssetId());
  sprite->setScale(base::GFX_SCALE_X(), base::GFX_SCALE_Y());
  sprite->setPriority(PIECE_EFFECT_LAYER_LEVEL);
  return sprite;
}

void AtlasPieceSpriteFactory::loadTutorialAssets() {
  // The base class does its own part first, then the atlas follows; unloading keeps the same
  // order.
  PieceSpriteFactory::loadTutorialAssets();
  shell::loadtutorialAssets();
}

void AtlasPieceSpriteFactory::unloadTutorialAssets() {
  PieceSpriteFactory::unloadTutorialAssets();
  shell::unloadtutorialAssets();
}

void AtlasPieceSpriteFactory::bounce(const std::shared_ptr<eng::Prop>& sprite, bool on) {
  // A null pointer or a prop that is not an fl::Sprite fails the cast and is ignored.
  auto s = std::dynamic_pointer_cast<fl::Sprite>(sprite);
  if (!s) return;
  if (on)
    s->bounce();
  else
    s->endBounce();
}

}  // namespace vantor
