// Placeholder until the backgrounds are built.
#include "play/stage/BackgroundManager.hpp"

#include "play/PlayContext.hpp"

namespace play {

BackgroundManager& backgroundManager() {
  auto& m = playContext().backgroundManager;
  if (!m) m = std::make_shared<BackgroundManager>();
  return *m;
}

void BackgroundManager::init(std::shared_ptr<fl::Layer>, double, double) {}
void BackgroundManager::loadBackground() {}
void BackgroundManager::unloadBackground() {}

}  // namespace play
