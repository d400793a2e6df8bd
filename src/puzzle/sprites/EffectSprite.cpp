/*
 * Maps each effect kind to its art name and play-once length, and builds the base factory's bare
 * prop from the name. Drawing and timing stay apart: createEffectSprite hands back no animation,
 * while PowerupSprites::playOnce asks effectSpriteSeconds when to take a sprite off. A new kind
 * therefore has to be considered in both switches and in the scale and blend tests.
 */
#include "puzzle/sprites/EffectSprite.hpp"

#include "eng/gfx/Layer.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/sprites/PieceSpriteFactory.hpp"

namespace vantor {

std::string effectSpriteName(EffectSpriteKind kind) {
  switch (kind) {
    case EffectSpriteKind::MultiDestroyMark:
      return "multiDestroyMark";
    case EffectSpriteKind::FireLaser:
      return "lineFire";
    case EffectSpriteKind::FireLaserEnd:
      return "lineEnd";
    case EffectSpriteKind::CenterFireLaser:
      return "hvCenter";
    case EffectSpriteKind::BlowingWave:
      return "blow";
    case EffectSpriteKind::TargetSeeker:
      return "PROGRESS-BAR-POINT-1.png";
    case EffectSpriteKind::Bomber:
      return "BOMB.png";
  }
  return {};
}

double effectSpriteSeconds(EffectSpriteKind kind) {
  switch (kind) {
    case EffectSpriteKind::MultiDestroyMark:
      // Frame count times seconds per frame: 16 * 0.05 gives 0.8 s.
      return 16 * 0.05;
    case EffectSpriteKind::FireLaser:
    case EffectSpriteKind::FireLaserEnd:
      return 12 * 0.07;
    case EffectSpriteKind::CenterFireLaser:
      return 8 * 0.07;
    default:
      // These kinds have no end of their own, so they suit place() and remove(); playOnce would
      // time their end at 0 seconds.
      return 0;
  }
}

EffectSprite PieceSpriteFactory::createEffectSprite(const std::shared_ptr<eng::Layer>& layer,
                                                    EffectSpriteKind kind) {
  auto prop = std::make_shared<PieceProp>();
  prop->frame = effectSpriteName(kind);
  double scale = 1;
  if (kind == EffectSpriteKind::CenterFireLaser) scale = 3;
  if (kind == EffectSpriteKind::BlowingWave) scale = 2;
  if (kind == EffectSpriteKind::TargetSeeker || kind == EffectSpriteKind::Bomber)
    scale = PIECE_SCALE_X;
  prop->setScl(scale, scale);
  if (kind == EffectSpriteKind::FireLaser || kind == EffectSpriteKind::FireLaserEnd ||
      kind == EffectSpriteKind::CenterFireLaser)
    prop->setBlendMode(eng::BlendMode::additive());
  prop->setPriority(PIECE_EFFECT_LAYER_LEVEL);
  if (layer) layer->insertProp(prop);
  // The null animation makes PowerupSprites::place skip starting one.
  return {prop, nullptr};
}

}  // namespace vantor
