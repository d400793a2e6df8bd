/*
 * Keeps one process-wide system that hands out clips by path. The first start picks the backend:
 * the one given, else the opener's, else a silent recording one. The system shares ownership of
 * the backend while clips refer to it weakly, so a clip may outlive it and then has nothing to
 * release.
 */
#include "eng/audio/SoundSystem.hpp"

#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/core/Log.hpp"

namespace eng {
namespace {
std::unique_ptr<SoundSystem>& instance() {
  static std::unique_ptr<SoundSystem> system;
  return system;
}
SoundSystem::DeviceOpener& deviceOpener() {
  static SoundSystem::DeviceOpener opener;
  return opener;
}
}  // namespace

SoundClip::~SoundClip() {
  if (auto b = backend.lock()) b->releaseClip(id);
}

SoundSystem::SoundSystem(std::shared_ptr<SoundBackend> backend, bool silent)
    : backend_(std::move(backend)), silent_(silent) {}

void SoundSystem::setDeviceOpener(DeviceOpener opener) {
  deviceOpener() = std::move(opener);
}

SoundSystem& SoundSystem::start(double volume, std::shared_ptr<SoundBackend> backend) {
  auto& system = instance();
  if (!system) {
    bool silent = false;
    if (!backend && deviceOpener()) backend = deviceOpener()();
    if (!backend) {
      log("sound runs silent");
      silent = true;
      backend = std::make_shared<RecordingSoundBackend>(
          RecordingSoundBackend::Options{.keepEvents = false, .requireFiles = true});
    }
    system = std::make_unique<SoundSystem>(std::move(backend), silent);
  }
  // Runs on later calls too, where a backend passed in is ignored.
  system->setVolume(volume);
  return *system;
}

SoundSystem* SoundSystem::current() {
  return instance().get();
}

void SoundSystem::shutdown() {
  instance().reset();
}

void SoundSystem::setVolume(double volume) {
  volume_ = volume;
  backend_->setOverallVolume(volume);
}

std::shared_ptr<SoundClip> SoundSystem::clip(const std::string& path) {
  // A new path gets an empty entry here, and an entry whose clip has died locks to null; both go
  // on to load.
  if (auto held = clips_[path].lock()) return held;
  int id = backend_->loadClip(path);
  if (id == 0) {
    // Drops the entry the lookup left, so failed paths do not pile up.
    clips_.erase(path);
    return nullptr;
  }
  auto clip = std::make_shared<SoundClip>();
  clip->backend = backend_;
  clip->id = id;
  clips_[path] = clip;
  return clip;
}

}  // namespace eng
