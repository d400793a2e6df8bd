#pragma once
// A sound file as the desktop device plays it: a WAV, or an MP3 shorter than the streaming
// threshold, decoded whole at the device's rate; a longer MP3 decoded as it plays, a decoder for
// each voice. Files come from outside: a damaged one is refused, never trusted for its sizes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/audio/Mixer.hpp"

namespace eng {

// The most of one sound decoded whole: ten minutes at the device's rate (some 50 MiB).
constexpr double kMaxDecodedSeconds = 600;

class SoundFile {
 public:
  // Null, with the reason in error, when the file is not a sound that decodes. MP3s at least
  // streamFromSeconds long stream.
  static std::unique_ptr<SoundFile> open(const std::string& path, double streamFromSeconds,
                                         std::string& error);

  double seconds() const { return seconds_; }
  bool streams() const { return !samples_; }
  // The samples of a sound decoded whole (null when it streams).
  const std::shared_ptr<const std::vector<int16_t>>& samples() const { return samples_; }
  // One voice's source from the start; null, with error, when the file no longer decodes.
  std::unique_ptr<PcmSource> start(std::string& error) const;

 private:
  std::string path_;
  std::shared_ptr<const std::vector<int16_t>> samples_;
  double seconds_ = 0;
};

}  // namespace eng
