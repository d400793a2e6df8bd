/*
 * Plays sounds only as arithmetic on a clock: a voice is a start time, and its position is the
 * time since then. No timer ends a voice; expire() drops finished ones when a call that depends on
 * live voices comes in, so those calls run it first. Pausing and ending a loop work by shifting
 * the start time, which keeps the position right without other state. With keepEvents on, changes
 * that take effect also go through record() into the event list.
 */
#include "eng/audio/RecordingSoundBackend.hpp"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "eng/core/Engine.hpp"

namespace eng {
namespace {

// The length of a WAV file from its header, or nullopt.
std::optional<double> wavLength(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) return std::nullopt;
  SDL_FreeWAV(buffer);
  // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
  double frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return std::nullopt;
  return bytes / frameBytes / spec.freq;
}

}  // namespace

RecordingSoundBackend::RecordingSoundBackend(Options options) : options_(options) {}

double RecordingSoundBackend::now() const {
  return clock_ ? clock_() : Engine::get().time();
}

double RecordingSoundBackend::elapsed(const Voice& v) const {
  return (v.paused ? v.pausedAt : now()) - v.startedAt;
}

void RecordingSoundBackend::record(SoundEvent::Kind kind, int voice, double volume, bool loop,
                                   const std::string* path) {
  if (!options_.keepEvents) return;
  SoundEvent e{kind, {}, voice, volume, loop};
  if (path) {
    e.path = *path;
  } else if (auto v = voices_.find(voice); v != voices_.end()) {
    e.path = clips_[v->second.clip].path;
  }
  events_.push_back(std::move(e));
  if (options_.maxEvents > 0 && events_.size() > options_.maxEvents) events_.pop_front();
}

void RecordingSoundBackend::expire() {
  std::erase_if(voices_, [this](const auto& entry) {
    const Voice& v = entry.second;
    // The small tolerance lets a voice end on time when summed clock steps fall a hair short of
    // the length. A paused voice's elapsed time stands still, so it does not run out.
    return !v.loop && elapsed(v) >= clips_[v.clip].length - 1e-9;
  });
}

int RecordingSoundBackend::loadClip(const std::string& path) {
  std::error_code ec;
  if (failing_.contains(path) || (options_.requireFiles && !std::filesystem::exists(path, ec))) {
    return 0;
  }
  double length = options_.defaultLength;
  // A length set by setClipLength wins over the file's own, and the default comes last. The result
  // is copied into the clip, so a later setClipLength affects only later loads.
  if (auto it = lengths_.find(path); it != lengths_.end()) {
    length = it->second;
  } else if (auto wav = fileLength(path)) {
    length = *wav;
  }
  int id = nextClip_++;
  clips_[id] = {path, length};
  record(SoundEvent::Kind::Load, 0, 0, false, &path);
  return id;
}

std::optional<double> RecordingSoundBackend::fileLength(const std::string& path) {
  std::error_code sizeError, timeError;
  const uintmax_t bytes = std::filesystem::file_size(path, sizeError);
  const auto written = std::filesystem::last_write_time(path, timeError);
  if (sizeError || timeError) return wavLength(path);
  auto it = fileLengths_.find(path);
  // A file that is not a readable WAV is remembered too, as nullopt, and is not parsed again until
  // its size or time changes.
  if (it == fileLengths_.end() || it->second.bytes != bytes || it->second.written != written)
    it = fileLengths_.insert_or_assign(path, FileLength{bytes, written, wavLength(path)}).first;
  return it->second.seconds;
}

void RecordingSoundBackend::releaseClip(int clip) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return;
  // Voices go before their clip: expire() looks clips up with [], which would create an empty clip
  // for a voice left behind. No Stop events are recorded for them.
  std::erase_if(voices_, [clip](const auto& entry) { return entry.second.clip == clip; });
  record(SoundEvent::Kind::Release, 0, 0, false, &it->second.path);
  clips_.erase(it);
}

double RecordingSoundBackend::clipLength(int clip) const {
  auto it = clips_.find(clip);
  return it == clips_.end() ? 0 : it->second.length;
}

int RecordingSoundBackend::play(int clip, bool loop, double volume) {
  if (!clips_.contains(clip)) return 0;
  int id = nextVoice_++;
  voices_[id] = Voice{clip, loop, false, volume, now()};
  record(SoundEvent::Kind::Play, id, volume, loop);
  return id;
}

void RecordingSoundBackend::setPaused(int voice, bool paused) {
  expire();
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  Voice& v = it->second;
  if (paused) {
    v.pausedAt = now();
  } else {
    // Moves the start by the time spent paused: started at 10, paused at 12 and resumed at 15, the
    // start becomes 13 and the position is still 2.
    v.startedAt += now() - v.pausedAt;
  }
  v.paused = paused;
  record(paused ? SoundEvent::Kind::Pause : SoundEvent::Kind::Resume, voice);
}

void RecordingSoundBackend::stop(int voice) {
  expire();
  if (!voices_.contains(voice)) return;
  record(SoundEvent::Kind::Stop, voice);
  voices_.erase(voice);
}

void RecordingSoundBackend::setVolume(int voice, double volume) {
  expire();
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  record(SoundEvent::Kind::Volume, voice, volume);
}

void RecordingSoundBackend::setLoop(int voice, bool loop) {
  expire();
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.loop == loop) return;
  Voice& v = it->second;
  if (!loop) {
    // Ends after the current pass: count the finished passes as if never played.
    double length = clips_[v.clip].length;
    // Without this, a voice that had looped past its length would expire at once. With length 2,
    // start 0 and time 5, two passes are done, so the start becomes 4 and the voice ends at 6.
    if (length > 0) v.startedAt += std::floor(elapsed(v) / length) * length;
  }
  v.loop = loop;
  record(SoundEvent::Kind::Loop, voice, 0, loop);
}

bool RecordingSoundBackend::isActive(int voice) {
  expire();
  return voices_.contains(voice);
}

double RecordingSoundBackend::position(int voice) {
  expire();
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  double length = clips_[it->second.clip].length;
  double t = elapsed(it->second);
  return length > 0 ? std::fmod(t, length) : t;
}

void RecordingSoundBackend::setOverallVolume(double volume) {
  overall_ = volume;
  record(SoundEvent::Kind::OverallVolume, 0, volume);
}

std::vector<std::string> RecordingSoundBackend::playingPaths() {
  expire();
  std::vector<std::string> paths;
  for (const auto& [id, v] : voices_) {
    if (!v.paused) paths.push_back(clips_[v.clip].path);
  }
  return paths;
}

// Does not expire voices, so one past its end still reports its volume until another call drops
// it.
double RecordingSoundBackend::voiceVolume(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.volume;
}

}  // namespace eng
