#pragma once
// What a sound device does for the sound system: clips (loaded files) and voices (clips playing).
// Handles are positive integers; 0 means failure. Volumes are 0..1, before the overall volume.
#include <string>

namespace eng {

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  virtual int loadClip(const std::string& path) = 0;
  virtual void releaseClip(int clip) = 0;         // stops its voices
  virtual double clipLength(int clip) const = 0;  // seconds; 0 when unknown

  virtual int play(int clip, bool loop, double volume) = 0;
  virtual void setPaused(int voice, bool paused) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, double volume) = 0;
  // A looping voice told to stop looping ends after its current pass.
  virtual void setLoop(int voice, bool loop) = 0;
  // Playing or paused, not yet ended.
  virtual bool isActive(int voice) = 0;
  virtual double position(int voice) = 0;  // seconds into the current pass

  virtual void setOverallVolume(double volume) = 0;
};

}  // namespace eng
