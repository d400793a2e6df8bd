/*
 * Passes the board's effect calls straight on to a shared effect catalogue, with the arguments
 * unchanged and no state beyond the pointer to it. The one step of its own comes at construction,
 * when the board's clip rectangle is handed to the catalogue, so it is in place before a blast can
 * be requested through this object.
 */
#include "effects/ParticleHelperBoardEffects.hpp"

namespace vantor {

// The helper must not be null, since the body dereferences it at once. The geometry is only read
// here and no reference to it is kept.
ParticleHelperBoardEffects::ParticleHelperBoardEffects(std::shared_ptr<ParticleHelper> helper,
                                                       const BoardGeometry& geometry)
    : helper_(std::move(helper)) {
  const Rect& r = geometry.BOARD_SCISSOR;
  // Goes through the member because the parameter has been moved from and is null by now.
  helper_->setBoardScissor({r.x1, r.y1, r.x2, r.y2});
}

void ParticleHelperBoardEffects::createPieceDestroyEffect(const std::shared_ptr<eng::Layer>& layer,
                                                          double x, double y, int val,
                                                          int specialVal) {
  helper_->createPieceDestroyEffect(layer, x, y, val, specialVal);
}

void ParticleHelperBoardEffects::createSparkingEffect(const std::shared_ptr<eng::Layer>& layer,
                                                      double x, double y, double width,
                                                      double height, double playTime) {
  helper_->createSparkingEffect(layer, x, y, width, height, playTime);
}

void ParticleHelperBoardEffects::createSpecialAttentionEffect(
    const std::shared_ptr<eng::Prop>& pieceSprite, const std::shared_ptr<eng::Layer>& layer,
    double x, double y, double width, double height, double playTime) {
  helper_->createSpecialAttentionEffect(pieceSprite, layer, x, y, width, height, playTime);
}

void ParticleHelperBoardEffects::createLargerBombEffect(const std::shared_ptr<eng::Layer>& layer,
                                                        double x, double y, bool useScissor) {
  helper_->createLargerBombEffect(layer, x, y, useScissor);
}

void ParticleHelperBoardEffects::createAtomicBombEffect(const std::shared_ptr<eng::Layer>& layer,
                                                        double x, double y) {
  helper_->createAtomicBombEffect(layer, x, y);
}

}  // namespace vantor
