#pragma once
// A cache of engine sounds by resolved file path, kept for the whole run. Sounds are handed out
// shared: a volume or looping set through one request holds for every holder.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "eng/audio/Sound.hpp"

namespace fl {

class SoundManager {
 public:
  // Starts the engine's sound system the first time; later calls do nothing.
  void initialize();
  bool initialized() const { return initialized_; }

  // The cached sound of the file (resolved through the resource manager), loaded at volume 1 and
  // not looping when new; not played. A volume replaces the shared sound's; looping true turns
  // looping on for good (false leaves it). Raises "File not found error!" for a missing file and
  // ProgrammingError for a file the sound system cannot load (nothing is cached then).
  std::shared_ptr<eng::Sound> getSound(const std::string& path,
                                       std::optional<double> volume = std::nullopt,
                                       bool looping = false);

  size_t size() const { return sounds_.size(); }

 private:
  bool initialized_ = false;
  std::map<std::string, std::shared_ptr<eng::Sound>> sounds_;
};

SoundManager& soundManager();
// A fresh cache (tests); the engine's sound system stays as it is.
void resetSoundManager();

}  // namespace fl
