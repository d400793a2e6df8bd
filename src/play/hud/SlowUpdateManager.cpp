// Placeholder until the score count-up is built.
#include "play/hud/SlowUpdateManager.hpp"

#include "play/PlayContext.hpp"

namespace play {

SlowUpdateManager& slowUpdateManager() {
  auto& m = playContext().slowUpdateManager;
  if (!m) m = std::make_shared<SlowUpdateManager>();
  return *m;
}

void SlowUpdateManager::reset() {}
void SlowUpdateManager::loadEffectScore(int) {}
void SlowUpdateManager::slowEffectUpdateScore(int, bool, std::shared_ptr<fl::TextLabel>, bool) {}

}  // namespace play
