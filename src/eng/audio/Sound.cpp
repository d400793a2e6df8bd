/*
 * Turns play, pause and volume calls into backend calls on one voice at a time. Each call reaches
 * the backend through the clip's weak pointer, so once the backend is gone it finds null and does
 * nothing there. Loop and volume are also kept here, so they can be set before a voice exists and
 * carry over to the next play.
 */
#include "eng/audio/Sound.hpp"

#include <algorithm>

#include "eng/audio/SoundSystem.hpp"
#include "eng/core/Log.hpp"
#include "eng/io/Paths.hpp"

namespace eng {
namespace {
std::shared_ptr<SoundBackend> backendOf(const std::shared_ptr<SoundClip>& clip) {
  return clip ? clip->backend.lock() : nullptr;
}
}  // namespace

Sound::~Sound() {
  stop();
}

bool Sound::load(const std::string& path) {
  // Must come before the clip is dropped, because stop reaches the backend through clip_.
  stop();
  clip_.reset();
  path_ = path;
  auto* system = SoundSystem::current();
  if (!system) {
    log("sound not loaded, the sound system has not started: ", path);
    return false;
  }
  clip_ = system->clip(resourcePath(path));
  if (!clip_) log("sound not loaded: ", path);
  return clip_ != nullptr;
}

bool Sound::active() const {
  auto backend = backendOf(clip_);
  // A voice that ended by itself leaves its number in voice_, so the backend is asked whether it
  // still runs.
  return backend && voice_ != 0 && backend->isActive(voice_);
}

void Sound::play() {
  auto backend = backendOf(clip_);
  if (!backend) return;
  if (active()) {
    if (paused_) backend->setPaused(voice_, false);
    paused_ = false;
    return;
  }
  voice_ = backend->play(clip_->id, loop_, std::clamp(volume_, 0.0, 1.0));
  paused_ = false;
}

void Sound::pause() {
  if (!active()) return;
  backendOf(clip_)->setPaused(voice_, true);
  paused_ = true;
}

void Sound::stop() {
  if (auto backend = backendOf(clip_); backend && voice_ != 0) backend->stop(voice_);
  voice_ = 0;
  paused_ = false;
}

bool Sound::isPlaying() const {
  return active() && !paused_;
}
bool Sound::isPaused() const {
  return active() && paused_;
}

void Sound::setLooping(bool loop) {
  loop_ = loop;
  if (active()) backendOf(clip_)->setLoop(voice_, loop);
}

void Sound::setVolume(double volume) {
  // Kept unclamped: 1.5 reads back as 1.5 but plays at 1.
  volume_ = volume;
  if (active()) backendOf(clip_)->setVolume(voice_, std::clamp(volume, 0.0, 1.0));
}

double Sound::position() const {
  return active() ? backendOf(clip_)->position(voice_) : 0;
}

double Sound::length() const {
  auto backend = backendOf(clip_);
  return backend ? backend->clipLength(clip_->id) : 0;
}

std::shared_ptr<EaseAction> Sound::seekVolume(double target, double seconds, Ease ease) {
  // Weak, so a running ramp does not keep the sound alive; once the sound is gone the ramp sets
  // nothing.
  std::weak_ptr<Sound> weak = weak_from_this();
  auto ramp = ValueTween::seek(
      [weak] {
        auto self = weak.lock();
        return self ? self->volume() : 0.0;
      },
      [weak](double v) {
        if (auto self = weak.lock()) self->setVolume(v);
      },
      target, seconds, ease);
  ramp->start();
  return ramp;
}

}  // namespace eng
