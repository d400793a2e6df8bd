/*
 * Pairs the shared particle helper with the caller's board geometry in a new effects object for
 * the puzzle to draw through.
 */
#include "play/hud/EffectCatalogue.hpp"

#include "effects/ParticleHelperBoardEffects.hpp"

namespace play {

std::shared_ptr<vantor::BoardEffects> makeBoardEffects(const vantor::BoardGeometry& geometry) {
  return std::make_shared<vantor::ParticleHelperBoardEffects>(vantor::sharedParticleHelper(),
                                                              geometry);
}

}  // namespace play
