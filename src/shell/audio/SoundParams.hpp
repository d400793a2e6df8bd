#pragma once
// The parameter record of the audio manager and the sound catalogue; a caller sets only what it
// needs. Neither ever changes a record it is given, so callers may reuse one.
#include <optional>
#include <string>

namespace shell {

// Channel types.
inline constexpr int CHANNEL_SFX = 1;
inline constexpr int CHANNEL_MUSIC = 2;
inline constexpr int CHANNEL_AMBIENT = 3;

struct SoundParams {
  std::string soundFile;  // file name with extension under SOUND_DIR (the catalogue: without)
  std::string soundExt;   // read by the sound catalogue only
  std::string soundId;    // a started sound's id: its file name with extension
  int channelType = CHANNEL_SFX;
  std::optional<double> volume;  // 0..1; 1 when absent, above 1 counts as 1
  bool loop = false;
  bool fadeIn = false;
  bool fadeOut = false;
  bool keepSound = false;           // a stop without fade keeps the record
  std::optional<double> time;       // fade length in seconds
  bool checkCache = false;          // restart the record of that id instead of loading again
  std::optional<double> newVolume;  // read by changeVolume only
};

}  // namespace shell
