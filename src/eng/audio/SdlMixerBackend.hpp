#pragma once
// The desktop sound device: SDL_mixer chunks on mixing channels, so several effects and two music
// tracks (one fading out, one fading in) sound at once. Music is decoded whole into a chunk rather
// than streamed through SDL_mixer's single music stream, which cannot overlap two tracks.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "eng/audio/SoundBackend.hpp"

namespace eng {

class SdlMixerBackend : public SoundBackend {
 public:
  // Opens the audio device; null (logged) when there is none.
  static std::shared_ptr<SdlMixerBackend> open();
  SdlMixerBackend() = default;
  ~SdlMixerBackend() override;

  int loadClip(const std::string& path) override;
  void releaseClip(int clip) override;
  double clipLength(int clip) const override;
  int play(int clip, bool loop, double volume) override;
  void setPaused(int voice, bool paused) override;
  void stop(int voice) override;
  void setVolume(int voice, double volume) override;
  void setLoop(int voice, bool loop) override;
  bool isActive(int voice) override;
  double position(int voice) override;
  void setOverallVolume(double volume) override;

 private:
  struct Clip;
  struct Voice {
    int clip;
    int channel;
    bool loop;
    double volume;
    uint32_t startedAt;  // SDL ticks of position 0 of the current pass run
    uint32_t pausedAt = 0;
    bool paused = false;
  };
  // The voice still owns its channel (a channel is reused once its sound has ended).
  bool owns(int id, const Voice& v) const;
  uint32_t elapsedMs(const Voice& v) const;
  void applyVolume(const Voice& v) const;

  std::map<int, std::unique_ptr<Clip>> clips_;
  std::map<int, Voice> voices_;
  std::map<int, int> channelVoice_;  // channel -> voice that last started on it
  double overall_ = 1;
  int nextClip_ = 1;
  int nextVoice_ = 1;
  int frequency_ = 44100;
  int channels_ = 2;
  int frameBytes_ = 4;
};

}  // namespace eng
