#include "eng/audio/SdlMixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "eng/core/Log.hpp"

namespace eng {
namespace {
constexpr int kMixChannels = 32;

// A file is decoded on its first play (or question about its length), not when a sound names it:
// a game names every sound it may play, and most are never heard in a given run.
struct Clip {
  std::string path;
  bool decodeTried = false;
  Mix_Chunk* chunk = nullptr;
  double seconds = 0;
  ~Clip() {
    if (chunk) Mix_FreeChunk(chunk);  // halts the channels playing it
  }
};

// Made once the device is open; closing it is the destructor's job.
class SdlMixerBackend final : public SoundBackend {
 public:
  SdlMixerBackend() {
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels_;
    Mix_AllocateChannels(kMixChannels);
  }
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;
  ~SdlMixerBackend() override {
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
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
    auto clip = std::make_unique<Clip>();
    clip->path = path;
    int id = nextClip_++;
    clips_[id] = std::move(clip);
    return id;
  }

  void releaseClip(int clip) override {
    std::erase_if(voices_, [clip](const auto& e) { return e.second.clip == clip; });
    clips_.erase(clip);
  }

  double clipLength(int clip) const override {
    const Clip* c = decoded(clip);
    return c ? c->seconds : 0;
  }

  int play(int clip, bool loop, double volume) override {
    const Clip* c = decoded(clip);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (channel < 0) {
      log("no free sound channel: ", Mix_GetError());
      return 0;
    }
    int id = nextVoice_++;
    Voice v{clip, channel, loop, volume, SDL_GetTicks()};
    applyVolume(v);
    voices_[id] = v;
    channelVoice_[channel] = id;
    return id;
  }

  void setPaused(int voice, bool paused) override {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !owns(it->first, it->second) || it->second.paused == paused) return;
    Voice& v = it->second;
    if (paused) {
      v.pausedAt = SDL_GetTicks();
      Mix_Pause(v.channel);
    } else {
      v.startedAt += SDL_GetTicks() - v.pausedAt;
      Mix_Resume(v.channel);
    }
    v.paused = paused;
  }

  void stop(int voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (owns(it->first, it->second)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
  }

  void setVolume(int voice, double volume) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (owns(it->first, it->second)) applyVolume(it->second);
  }

  void setLoop(int voice, bool loop) override {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.loop == loop || !owns(it->first, it->second)) return;
    Voice& v = it->second;
    uint32_t lengthMs = static_cast<uint32_t>(clips_[v.clip]->seconds * 1000);
    if (loop) {
      // A chunk's loop count is fixed when it starts: start it again from the beginning, looping.
      // Right after the start (the usual play-then-loop call) this cannot be heard.
      Mix_HaltChannel(v.channel);
      int channel = Mix_PlayChannel(v.channel, clips_[v.clip]->chunk, -1);
      if (channel < 0) return;
      v.startedAt = SDL_GetTicks();
      applyVolume(v);
      if (v.paused) Mix_Pause(channel);
    } else if (lengthMs > 0) {
      // End after the current pass.
      uint32_t intoPass = elapsedMs(v) % lengthMs;
      Mix_ExpireChannel(v.channel, static_cast<int>(lengthMs - intoPass));
    }
    v.loop = loop;
  }

  bool isActive(int voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (owns(it->first, it->second)) return true;
    voices_.erase(it);
    return false;
  }

  double position(int voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !owns(it->first, it->second)) return 0;
    double seconds = clips_[it->second.clip]->seconds;
    double t = elapsedMs(it->second) / 1000.0;
    return seconds > 0 ? std::fmod(t, seconds) : t;
  }

  void setOverallVolume(double volume) override {
    overall_ = volume;
    for (const auto& [id, v] : voices_) {
      if (owns(id, v)) applyVolume(v);
    }
  }

 private:
  // The clip with its chunk, decoding it on first need; null when unknown or it does not decode
  // (logged once).
  const Clip* decoded(int id) const {
    auto it = clips_.find(id);
    if (it == clips_.end()) return nullptr;
    Clip& clip = *it->second;
    if (!clip.decodeTried) {
      clip.decodeTried = true;
      clip.chunk = Mix_LoadWAV(clip.path.c_str());
      if (!clip.chunk) {
        log("could not load sound ", clip.path, ": ", Mix_GetError());
        return nullptr;
      }
      clip.seconds =
          frameBytes_ > 0 ? static_cast<double>(clip.chunk->alen) / frameBytes_ / frequency_ : 0;
    }
    return clip.chunk ? &clip : nullptr;
  }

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
  bool owns(int id, const Voice& v) const {
    auto it = channelVoice_.find(v.channel);
    return it != channelVoice_.end() && it->second == id && Mix_Playing(v.channel);
  }

  uint32_t elapsedMs(const Voice& v) const {
    return (v.paused ? v.pausedAt : SDL_GetTicks()) - v.startedAt;
  }

  void applyVolume(const Voice& v) const {
    double volume = std::clamp(v.volume * overall_, 0.0, 1.0);
    Mix_Volume(v.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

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

}  // namespace

std::shared_ptr<SoundBackend> openSdlMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no audio: ", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("no audio device: ", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_shared<SdlMixerBackend>();
}

}  // namespace eng
