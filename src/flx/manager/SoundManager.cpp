/*
 * Loads each sound file once and hands out the same shared sound afterwards. A request makes sure
 * the sound system runs, resolves the path, fills the cache slot if needed and then applies the
 * caller's volume and looping to the shared sound.
 */
#include "flx/manager/SoundManager.hpp"

#include "eng/audio/SoundSystem.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"

namespace fl {
namespace {

std::unique_ptr<SoundManager>& instance() {
  static std::unique_ptr<SoundManager> manager = std::make_unique<SoundManager>();
  return manager;
}

}  // namespace

SoundManager& soundManager() {
  return *instance();
}

void resetSoundManager() {
  instance() = std::make_unique<SoundManager>();
}

void SoundManager::initialize() {
  if (initialized_) return;
  // A system started already (by the game's audio manager) keeps its overall volume.
  if (!eng::SoundSystem::current()) eng::SoundSystem::start();
  initialized_ = true;
}

std::shared_ptr<eng::Sound> SoundManager::getSound(const std::string& path,
                                                   std::optional<double> volume, bool looping) {
  initialize();
  const std::string resolved = resourceManager().getFilePath(path);
  // The key is the resolved path, so different requests for one file share a sound. This inserts a
  // null slot for a new path, which the code below must fill or erase.
  auto& sound = sounds_[resolved];
  if (!sound) {
    auto loaded = eng::Sound::make();
    if (!loaded->load(resolved)) {
      // Without this the null slot would stay and be counted by size(). It also ends the life of
      // what `sound` refers to, so the reference must not be used afterwards.
      sounds_.erase(resolved);
      throw ProgrammingError("Sound could not be loaded: " + resolved);
    }
    loaded->setVolume(1);
    loaded->setLooping(false);
    sound = std::move(loaded);
  }
  if (volume) sound->setVolume(*volume);
  if (looping) sound->setLooping(true);
  return sound;
}

}  // namespace fl
