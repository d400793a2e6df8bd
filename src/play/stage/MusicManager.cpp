// Placeholder until the music rotation is built.
#include "play/stage/MusicManager.hpp"

#include <memory>

#include "play/PlayContext.hpp"

namespace play {

MusicManager& musicManager() {
  auto& m = playContext().musicManager;
  if (!m) m = std::make_shared<MusicManager>();
  return *m;
}

void MusicManager::init() {}
void MusicManager::start() {}
void MusicManager::stop(double) {}

}  // namespace play
