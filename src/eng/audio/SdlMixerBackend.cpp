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

constexpr int kStreamChannel = -1;  // the voice plays on SDL_mixer's music stream
// Tracks at least this long stream from their file rather than decoding whole: a minute of music
// decoded is some 5 MiB, an effect of a second a few KiB.
constexpr double kStreamSeconds = 15;

// A file is opened on its first play (or question about its length), not when a sound names it:
// a game names every sound it may play, and most are never heard in a given run. A long track
// keeps its stream; a short one, or a long one while another holds the single stream, decodes
// whole into a chunk.
struct Clip {
  std::string path;
  bool openTried = false;
  Mix_Music* music = nullptr;
  bool decodeTried = false;
  Mix_Chunk* chunk = nullptr;
  double seconds = 0;
  ~Clip() {
    if (chunk) Mix_FreeChunk(chunk);  // halts the channels playing it
    if (music) Mix_FreeMusic(music);  // halts the stream when it plays this one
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
    Mix_HaltMusic();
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
    const Clip* c = opened(clip);
    return c ? c->seconds : 0;
  }

  int play(int clip, bool loop, double volume) override {
    Clip* c = opened(clip);
    if (!c) return 0;
    int channel = kStreamChannel;
    if (!(c->music && streamFree() && Mix_PlayMusic(c->music, loop ? -1 : 0) == 0)) {
      if (!decoded(*c)) return 0;
      channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
      if (channel < 0) {
        log("no free sound channel: ", Mix_GetError());
        return 0;
      }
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
    const bool stream = v.channel == kStreamChannel;
    if (paused) {
      v.pausedAt = SDL_GetTicks();
      stream ? Mix_PauseMusic() : Mix_Pause(v.channel);
    } else {
      v.startedAt += SDL_GetTicks() - v.pausedAt;
      stream ? Mix_ResumeMusic() : Mix_Resume(v.channel);
    }
    v.paused = paused;
  }

  void stop(int voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (owns(it->first, it->second)) halt(it->second);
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
    const Clip& clip = *clips_[v.clip];
    uint32_t lengthMs = static_cast<uint32_t>(clip.seconds * 1000);
    if (v.channel == kStreamChannel) {
      // A stream's loop count is fixed when it starts: start it again where it is, with the new
      // count (looping on, right after the start as usual, from the beginning).
      const double at = loop ? 0 : (lengthMs > 0 ? elapsedMs(v) % lengthMs : 0) / 1000.0;
      if (Mix_FadeInMusicPos(clip.music, loop ? -1 : 0, 0, at) != 0) return;
      v.startedAt = SDL_GetTicks() - static_cast<uint32_t>(at * 1000);
      if (v.paused) {
        v.pausedAt = SDL_GetTicks();
        Mix_PauseMusic();
      }
      applyVolume(v);
    } else if (loop) {
      // A chunk's loop count is fixed when it starts: start it again from the beginning, looping.
      // Right after the start (the usual play-then-loop call) this cannot be heard.
      Mix_HaltChannel(v.channel);
      int channel = Mix_PlayChannel(v.channel, clip.chunk, -1);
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
  // The clip with its length known, its stream open when it is long; null when unknown or it
  // reads as no sound (logged once).
  Clip* opened(int id) const {
    auto it = clips_.find(id);
    if (it == clips_.end()) return nullptr;
    Clip& clip = *it->second;
    if (!clip.openTried) {
      clip.openTried = true;
      clip.music = Mix_LoadMUS(clip.path.c_str());
      const double seconds = clip.music ? Mix_MusicDuration(clip.music) : -1;
      if (seconds >= kStreamSeconds) {
        clip.seconds = seconds;
      } else {
        if (clip.music) Mix_FreeMusic(clip.music);
        clip.music = nullptr;
        if (!decoded(clip)) return nullptr;
      }
    }
    return clip.music || clip.chunk ? &clip : nullptr;
  }

  // Decodes the clip whole on first need (logged once when it does not decode).
  bool decoded(Clip& clip) const {
    if (!clip.decodeTried) {
      clip.decodeTried = true;
      clip.chunk = Mix_LoadWAV(clip.path.c_str());
      if (!clip.chunk) {
        log("could not load sound ", clip.path, ": ", Mix_GetError());
        return false;
      }
      clip.seconds =
          frameBytes_ > 0 ? static_cast<double>(clip.chunk->alen) / frameBytes_ / frequency_ : 0;
    }
    return clip.chunk != nullptr;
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
  // The voice still owns its channel (a channel, or the stream, is reused once its sound ended).
  bool owns(int id, const Voice& v) const {
    auto it = channelVoice_.find(v.channel);
    if (it == channelVoice_.end() || it->second != id) return false;
    return v.channel == kStreamChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(v.channel) != 0;
  }

  bool streamFree() const {
    auto it = channelVoice_.find(kStreamChannel);
    if (it == channelVoice_.end()) return true;
    auto v = voices_.find(it->second);
    return v == voices_.end() || !owns(it->second, v->second);
  }

  static void halt(const Voice& v) {
    if (v.channel == kStreamChannel)
      Mix_HaltMusic();
    else
      Mix_HaltChannel(v.channel);
  }

  uint32_t elapsedMs(const Voice& v) const {
    return (v.paused ? v.pausedAt : SDL_GetTicks()) - v.startedAt;
  }

  void applyVolume(const Voice& v) const {
    double volume = std::clamp(v.volume * overall_, 0.0, 1.0);
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (v.channel == kStreamChannel)
      Mix_VolumeMusic(level);
    else
      Mix_Volume(v.channel, level);
  }

  std::map<int, std::unique_ptr<Clip>> clips_;
  std::map<int, Voice> voices_;
  std::map<int, int> channelVoice_;  // channel (or the stream) -> voice that last started on it
  double overall_ = 1;
  int nextClip_ = 1;
  int nextVoice_ = 1;
  int frequency_ = 44100;
  int channels_ = 1;
  int frameBytes_ = 2;
};

}  // namespace

std::shared_ptr<SoundBackend> openSdlMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no audio: ", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // Every sound of ours is mono: a mono device holds each decoded sound in half the memory, and
  // SDL spreads it to both speakers.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
    log("no audio device: ", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_shared<SdlMixerBackend>();
}

}  // namespace eng
