#pragma once
// The audio manager's record of one sound started through the engine's sound system.
#include <memory>
#include <string>

#include "eng/audio/Sound.hpp"

namespace shell {

struct SoundNode {
  std::string soundId;  // the file name with extension
  std::shared_ptr<eng::Sound> sound;
  int channelType = 0;
  double baseVolume = 1;  // asked for, before the master volume
  bool isCached = false;  // a preloaded music record, never freed
  bool isPlayed = false;  // a preloaded record played at least once
};

}  // namespace shell
