/*
 * Makes board sprites as props that carry a frame name instead of art. The base class's badge and
 * hint makers share framedProp, while PropPieceSpriteFactory adds the pieces and can re-skin them
 * later. With a null layer the prop is still returned, just not inserted anywhere.
 */
#include "puzzle/sprites/PieceSpriteFactory.hpp"

#include "eng/gfx/Layer.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

std::shared_ptr<eng::Prop> PropPieceSpriteFactory::createSprite(
    const std::shared_ptr<eng::Layer>& layer, int value, int pieceGroup, int colorValue) {
  auto sprite = std::make_shared<PieceProp>();
  // A new piece gets its frame by the same path as a re-skinned one, so the two cannot differ.
  replaceGfx(sprite, value, pieceGroup, colorValue);
  // Atlas sprites are flipped vertically: their y scale is negative.
  sprite->setScl(scaleX_ * (PIECE_SCALE_X + 0.2), -scaleY_ * (PIECE_SCALE_Y + 0.2));
  sprite->setPriority(PIECE_LAYER_LEVEL);
  if (layer) layer->insertProp(sprite);
  return sprite;
}

namespace {

std::shared_ptr<eng::Prop> framedProp(const std::shared_ptr<eng::Layer>& layer,
                                      const std::string& frame, int priority) {
  auto prop = std::make_shared<PieceProp>();
  prop->frame = frame;
  prop->setPriority(priority);
  if (layer) layer->insertProp(prop);
  return prop;
}

}  // namespace

std::shared_ptr<eng::Prop> PieceSpriteFactory::createPieceLockBadge(
    const std::shared_ptr<eng::Layer>& layer) {
  return framedProp(layer, PIECE_LOCK_BADGE_FRAME, PIECE_LOCK_BADGE_LEVEL);
}

std::shared_ptr<eng::Prop> PieceSpriteFactory::createHintSprite(
    const std::shared_ptr<eng::Layer>& layer, const std::string& frame) {
  return framedProp(layer, frame, PIECE_EFFECT_LAYER_LEVEL);
}

void PropPieceSpriteFactory::replaceGfx(const std::shared_ptr<eng::Prop>& sprite, int value,
                                        int pieceGroup, int colorValue) {
  // A prop of another type is left alone. A piece with no frame name gets an empty one, so the old
  // frame's name does not linger.
  if (auto p = std::dynamic_pointer_cast<PieceProp>(sprite))
    p->frame = getPieceGfxName(value, pieceGroup, colorValue).value_or("");
}

}  // namespace vantor
