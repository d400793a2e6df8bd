#include "GameBoot.hpp"

#include "app/StartUp.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/audio/SdlAudioBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "shell/app/AppDelegate.hpp"

namespace vantor {

BootedGame::BootedGame(const BootOptions& options) {
  // After the world: its reset stops any sound system, and the entry keeps a running one.
  world_ = std::make_unique<HeadlessWorld>(options.world, options.savedFiles.value_or(""));
  if (options.recordSound) {
    sound_ = std::make_shared<eng::RecordingSoundBackend>(
        eng::RecordingSoundBackend::Options{.maxEvents = kKeptSoundEvents});
    eng::SoundSystem::start(1, sound_);
  } else {
    // The app's own device, opened when the game starts its sound.
    eng::SoundSystem::setDeviceOpener(eng::openSdlAudioDevice);
  }
  app::runEntry(options.world.engineType);
}

BootedGame::~BootedGame() {
  world_.reset();  // its reset stops the sound system and forgets the device opener
}

void BootedGame::closeWindow() {
  shell::appDelegate().appDidEnterBackground();
}

}  // namespace vantor
