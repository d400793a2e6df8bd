#include "GameBoot.hpp"

#include "app/StartUp.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/audio/SdlMixerBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "shell/app/AppDelegate.hpp"

namespace vantor {
namespace {

void copyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::create_directories(to, ec);
  for (const auto& entry : std::filesystem::directory_iterator(from, ec))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

BootedGame::BootedGame(const BootOptions& options) {
  // After the world: its reset stops any sound system, and the entry keeps a running one.
  world_ = std::make_unique<HeadlessWorld>(options.world);
  if (options.recordSound) {
    sound_ = std::make_shared<eng::RecordingSoundBackend>(
        eng::RecordingSoundBackend::Options{.maxEvents = kKeptSoundEvents});
    eng::SoundSystem::start(1, sound_);
  } else {
    // The app's own device, opened when the game starts its sound.
    eng::SoundSystem::setDeviceOpener(eng::openSdlMixerBackend);
  }
  if (options.savedFiles) copyFiles(*options.savedFiles, world_->documentsDir());
  app::runEntry(options.world.engineType);
}

BootedGame::~BootedGame() {
  world_.reset();  // its reset stops the sound system and forgets the device opener
}

void BootedGame::closeWindow() {
  shell::appDelegate().appDidEnterBackground();
}

void BootedGame::keepSavedFiles(const std::filesystem::path& folder) const {
  copyFiles(world_->documentsDir(), folder);
}

}  // namespace vantor
