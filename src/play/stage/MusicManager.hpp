#pragma once
// The play music: the three tracks in turn, one per level (per sector in zen), faded in and out.
namespace play {

class MusicManager {
 public:
  void init();
  // A level number passed by a caller is ignored: the next track plays.
  void start();
  void stop(double fadeSeconds = 2);
};

MusicManager& musicManager();

}  // namespace play
