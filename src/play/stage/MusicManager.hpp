#pragma once
// The play music (`musicManager`): the three game tracks in turn, one more at each level start
// (each sector in zen), faded in over 6 s and out over 2 s. It forgets its track at every play
// scene.
#include <optional>

namespace play {

inline constexpr int MUSIC_TRACK_COUNT = 3;
inline constexpr double MUSIC_FADE_IN_SECONDS = 6;

class MusicManager {
 public:
  // No track played yet; not stopping.
  void init();
  // The next track, looping, rising from silence. A level number passed by a caller is ignored.
  void start();
  // Fades the current track out; nothing before the first start.
  void stop(double fadeSeconds = 2);

  std::optional<int> trackNumber;
  bool stopping = false;
};

MusicManager& musicManager();

}  // namespace play
