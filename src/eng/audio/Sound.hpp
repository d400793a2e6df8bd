#pragma once
// A sound object: one file, played once or looping, with its own volume. Volume ramps are actions
// under the current root, so they freeze with the whole-game pause; the sound itself keeps playing.
// A sound that is destroyed stops.
#include <memory>
#include <string>

#include "eng/core/Ease.hpp"
#include "eng/core/EaseAction.hpp"

namespace eng {

struct SoundClip;

class Sound : public std::enable_shared_from_this<Sound> {
 public:
  static std::shared_ptr<Sound> make() { return std::make_shared<Sound>(); }
  Sound() = default;
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Loads a file under the resource directory; false (logged) when it fails or the sound system
  // has not started. Stops what was playing.
  bool load(const std::string& path);
  bool isLoaded() const { return clip_ != nullptr; }
  const std::string& path() const { return path_; }

  // Starts from the beginning; resumes when paused; a playing sound carries on.
  void play();
  void pause();
  void stop();
  // Playing and not paused.
  bool isPlaying() const;
  bool isPaused() const;

  // Changing it while playing: a looping sound told to stop looping ends after this pass.
  void setLooping(bool loop);
  bool isLooping() const { return loop_; }

  // 0..1 (applied clamped), times the overall volume.
  void setVolume(double volume);
  double volume() const { return volume_; }

  // Seconds into the current pass, and the file's length (0 when unknown).
  double position() const;
  double length() const;

  // Ramps the volume to `target` over `seconds`, started under the current root. Several ramps may
  // run at once; they add up as seeks do.
  std::shared_ptr<EaseAction> seekVolume(double target, double seconds, Ease ease = Ease::Smooth);

 private:
  bool active() const;
  std::shared_ptr<SoundClip> clip_;
  std::string path_;
  int voice_ = 0;
  bool paused_ = false;
  bool loop_ = false;
  double volume_ = 1;
};

}  // namespace eng
