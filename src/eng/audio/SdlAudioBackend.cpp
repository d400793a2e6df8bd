#include "eng/audio/SdlAudioBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "eng/audio/Mixer.hpp"
#include "eng/audio/SoundFile.hpp"
#include "eng/core/Log.hpp"

namespace eng {
namespace {
// Tracks at least this long stream from their file rather than decoding whole: a minute of music
// decoded is some 5 MiB, an effect of a second a few KiB.
constexpr double kStreamSeconds = 15;

// A file is opened on its first play (or question about its length), not when a sound names it:
// a game names every sound it may play, and most are never heard in a given run.
struct Clip {
  std::string path;
  bool openTried = false;
  std::unique_ptr<SoundFile> file;
};

// The device's lock, held for a scope: the audio thread mixes under it.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// Closes the device it is made with.
class SdlAudioBackend final : public SoundBackend {
 public:
  // The device is open, not yet playing, and mixes with this mixer.
  SdlAudioBackend(SDL_AudioDeviceID device, std::unique_ptr<Mixer> mixer)
      : device_(device), mixer_(std::move(mixer)) {}
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
  ~SdlAudioBackend() override {
    SDL_CloseAudioDevice(device_);  // waits for the callback: nothing mixes after this
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int loadClip(const std::string& path) override {
    // The file must be there to read later; its decoding waits for its first use.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
      log("could not load sound ", path, ": ", SDL_GetError());
      return 0;
    }
    SDL_RWclose(file);
    int id = nextClip_++;
    clips_[id].path = path;
    return id;
  }

  void releaseClip(int clip) override {
    std::vector<std::unique_ptr<MixVoice>> stopped;
    {
      DeviceLock lock(device_);
      for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.clip != clip) {
          ++it;
          continue;
        }
        stopped.push_back(mixer_->remove(it->first));
        it = voices_.erase(it);
      }
    }
    clips_.erase(clip);
  }

  double clipLength(int clip) const override {
    const SoundFile* file = opened(clip);
    return file ? file->seconds() : 0;
  }

  int play(int clip, bool loop, double volume) override {
    const SoundFile* file = opened(clip);
    if (!file) return 0;
    std::string error;
    auto source = file->start(error);
    if (!source) {
      log("could not play sound ", clips_.at(clip).path, ": ", error);
      return 0;
    }
    int id = nextVoice_++;
    voices_[id] = Voice{clip, volume};
    auto voice = std::make_unique<MixVoice>(std::move(source), loop, gain(volume));
    std::vector<std::unique_ptr<MixVoice>> ended;
    {
      DeviceLock lock(device_);
      ended = mixer_->removeEnded();  // their decoders close below, outside the lock
      mixer_->add(id, std::move(voice));
      std::erase_if(voices_, [this](const auto& e) { return !mixer_->find(e.first); });
    }
    return id;
  }

  void setPaused(int voice, bool paused) override {
    withVoice(voice, [paused](MixVoice& v) { v.setPaused(paused); });
  }

  void stop(int voice) override {
    std::unique_ptr<MixVoice> stopped;
    {
      DeviceLock lock(device_);
      stopped = mixer_->remove(voice);
    }
    voices_.erase(voice);
  }

  void setVolume(int voice, double volume) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    withVoice(voice, [this, volume](MixVoice& v) { v.setGain(gain(volume)); });
  }

  void setLoop(int voice, bool loop) override {
    withVoice(voice, [loop](MixVoice& v) { v.setLoop(loop); });
  }

  bool isActive(int voice) override {
    std::unique_ptr<MixVoice> ended;
    {
      DeviceLock lock(device_);
      MixVoice* v = mixer_->find(voice);
      if (v && !v->ended()) return true;
      if (v) ended = mixer_->remove(voice);
    }
    voices_.erase(voice);
    return false;
  }

  double position(int voice) override {
    DeviceLock lock(device_);
    const MixVoice* v = mixer_->find(voice);
    return v && !v->ended() ? static_cast<double>(v->framesIntoPass()) / kMixRate : 0;
  }

  void setOverallVolume(double volume) override {
    overall_ = volume;
    DeviceLock lock(device_);
    for (const auto& [id, v] : voices_) {
      if (MixVoice* mixing = mixer_->find(id)) mixing->setGain(gain(v.volume));
    }
  }

 private:
  // The clip's file opened, decoded whole unless it streams; null when unknown or it reads as no
  // sound (logged once).
  const SoundFile* opened(int id) const {
    auto it = clips_.find(id);
    if (it == clips_.end()) return nullptr;
    Clip& clip = it->second;
    if (!clip.openTried) {
      clip.openTried = true;
      std::string error;
      clip.file = SoundFile::open(clip.path, kStreamSeconds, error);
      if (!clip.file) log("could not load sound ", clip.path, ": ", error);
    }
    return clip.file.get();
  }

  // Changes a voice that still mixes, under the device's lock.
  template <class Change>
  void withVoice(int voice, Change change) {
    DeviceLock lock(device_);
    if (MixVoice* v = mixer_->find(voice)) change(*v);
  }

  float gain(double volume) const {
    return static_cast<float>(std::clamp(volume * overall_, 0.0, 1.0));
  }

  struct Voice {
    int clip;
    double volume;  // before the overall volume
  };

  SDL_AudioDeviceID device_;
  std::unique_ptr<Mixer> mixer_;  // under the device's lock
  mutable std::map<int, Clip> clips_;
  std::map<int, Voice> voices_;
  double overall_ = 1;
  int nextClip_ = 1;
  int nextVoice_ = 1;
};

void mixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->mix(
      std::span<int16_t>(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2));
}

}  // namespace

std::shared_ptr<SoundBackend> openSdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no audio: ", SDL_GetError());
    return nullptr;
  }
  // Every sound of ours is mono: a mono device holds each decoded sound in half the memory, and
  // SDL spreads it to both speakers, converting to whatever the hardware takes.
  constexpr int kBufferFrames = 1024;
  auto mixer = std::make_unique<Mixer>(kBufferFrames);
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = mixInto;
  want.userdata = mixer.get();
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    log("no audio device: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::make_shared<SdlAudioBackend>(device, std::move(mixer));
  SDL_PauseAudioDevice(device, 0);
  return backend;
}

}  // namespace eng
