#include "play/hud/EffectCatalogue.hpp"

#include "effects/ParticleHelperBoardEffects.hpp"
#include "play/PlayContext.hpp"

namespace play {

vantor::ParticleHelper& particleHelper() {
  return madeOnFirstUse(playContext().particleHelper);
}

std::shared_ptr<vantor::BoardEffects> makeBoardEffects(const vantor::BoardGeometry& geometry) {
  particleHelper();
  return std::make_shared<vantor::ParticleHelperBoardEffects>(playContext().particleHelper,
                                                              geometry);
}

}  // namespace play
