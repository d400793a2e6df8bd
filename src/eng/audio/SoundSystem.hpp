#pragma once
// The sound system: started once with an overall volume, it owns the backend and shares loaded
// clips between the sounds of one file. The sound device is the process owner's choice: the desktop
// program hands its opener in; without one (headless, tests) the system runs silent.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "eng/audio/SoundBackend.hpp"

namespace eng {

// A loaded file; released from the backend when the last sound holding it lets go.
struct SoundClip {
  std::weak_ptr<SoundBackend> backend;
  int id = 0;
  ~SoundClip();
};

class SoundSystem {
 public:
  // Opens the sound device; null when there is none.
  using DeviceOpener = std::function<std::shared_ptr<SoundBackend>()>;
  // What start() opens when it is given no backend, for the rest of the process (none: no device).
  static void setDeviceOpener(DeviceOpener opener);

  // Starts the system; a later call only sets the overall volume. Without a backend it opens the
  // device, and with no device it runs silent (logged, not an error).
  static SoundSystem& start(double volume = 1, std::shared_ptr<SoundBackend> backend = nullptr);
  // Null before start.
  static SoundSystem* current();
  // Closes the backend; sounds made before then do nothing any more.
  static void shutdown();

  void setVolume(double volume);
  double volume() const { return volume_; }
  bool isSilent() const { return silent_; }
  const std::shared_ptr<SoundBackend>& backend() const { return backend_; }

  // The clip of a file (already resolved), loading it when no sound holds it; null when it fails.
  std::shared_ptr<SoundClip> clip(const std::string& path);

  explicit SoundSystem(std::shared_ptr<SoundBackend> backend, bool silent);

 private:
  std::shared_ptr<SoundBackend> backend_;
  std::map<std::string, std::weak_ptr<SoundClip>> clips_;
  double volume_ = 1;
  bool silent_;
};

}  // namespace eng
