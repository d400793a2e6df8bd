/*
 * Makes the sprites for board pieces from the game atlas and swaps their frames later, using the
 * same lookup by value, group and colour for both. One scissor rectangle, built from the board's
 * geometry, is shared by the sprites made here, so they are cut off at the same board edges.
 */
#include "puzzle/AtlasPieceSpriteFactory.hpp"

#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace vantor {

AtlasPieceSpriteFactory::AtlasPieceSpriteFactory(const BoardGeometry& geometry) {
  const Rect& r = geometry.BOARD_SCISSOR;
  scissor_ = eng::ScissorRect::make({r.x1, r.y1, r.x2, r.y2});
}

std::shared_ptr<eng::Prop> AtlasPieceSpriteFactory::createSprite(
    const std::shared_ptr<eng::Layer>& layer, int value, int pieceGroup, int colorValue) {
  auto flLayer = std::dynamic_pointer_cast<fl::Layer>(layer);
  auto sprite = newSpriteFromSheet(getPieceGfxName(value, pieceGroup, colorValue).value_or(""),
                                   getGameAssetId(), flLayer);
  sprite->setScale(PIECE_SCALE_X + 0.2, PIECE_SCALE_Y + 0.2);
  // Recorded after the scale is set, so the base scale is the one enlarged by 0.2.
  sprite->setBaseScale(sprite->scl().x, sprite->scl().y);
  sprite->setPriority(PIECE_LAYER_LEVEL);
  sprite->setScissorRect(scissor_);
  // newSpriteFromSheet() was given null for a layer that is not an fl::Layer, so such a layer gets
  // the sprite here.
  if (layer && !flLayer) layer->insertProp(sprite);
  return sprite;
}

void AtlasPieceSpriteFactory::replaceGfx(const std::shared_ptr<eng::Prop>& sprite, int value,
                                         int pieceGroup, int colorValue) {
  if (!sprite) return;
  auto name = getPieceGfxName(value, pieceGroup, colorValue);
  // A code without a frame keeps the frame shown.
  if (name) replaceImageForSprite(*sprite, *name, getGameAssetId());
}

void AtlasPieceSpriteFactory::bounce(const std::shared_ptr<eng::Prop>& sprite, bool on) {
  auto s = std::dynamic_pointer_cast<fl::Sprite>(sprite);
  // A prop that is not an fl::Sprite has no bounce and is passed over.
  if (!s) return;
  if (on)
    s->bounce();
  else
    s->endBounce();
}

}  // namespace vantor
