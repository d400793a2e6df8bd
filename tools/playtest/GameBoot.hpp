#pragma once
// The whole program booted headless: a fresh world for the device (software renderer, no
// window), a sound backend (recorded, or SDL's on whatever audio driver is set), then exactly the
// entry the desktop app runs. The game can keep its saved files in a given folder, so a second
// boot continues where the first one stopped.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "HeadlessWorld.hpp"

namespace eng {
class RecordingSoundBackend;
}

namespace vantor {

// The recorded sound events a booted game keeps, the newest (a long soak would otherwise grow by
// a few events a move).
inline constexpr size_t kKeptSoundEvents = 4096;

struct BootOptions {
  WorldOptions world;
  // True: sounds are recorded, not played (quick, and what tests read); false: the sound device on
  // the audio driver in force (the app's own path; SDL_AUDIODRIVER=dummy keeps it silent).
  bool recordSound = true;
  // The folder the game reads and writes its saved files in, as it finds it (made when absent);
  // none: a fresh install in a temporary folder.
  std::optional<std::filesystem::path> savedFiles;
};

class BootedGame {
 public:
  explicit BootedGame(const BootOptions& options);
  ~BootedGame();
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  HeadlessWorld& world() { return *world_; }
  const std::shared_ptr<eng::RecordingSoundBackend>& sound() const { return sound_; }
  // The window closes as on the desktop: the app goes to the background (the running game is
  // saved). Further steps are up to the caller.
  void closeWindow();

 private:
  std::shared_ptr<eng::RecordingSoundBackend> sound_;
  std::unique_ptr<HeadlessWorld> world_;
};

}  // namespace vantor
