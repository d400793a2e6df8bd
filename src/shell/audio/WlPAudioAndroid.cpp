// The audio manager's Android half: effects from native sound handles, music from one native
// player per file, fades as chains of one-shot timers.
#include <algorithm>

#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "host/Bridges.hpp"
#include "shell/ShellGlobals.hpp"
#include "shell/audio/WlPAudio.hpp"

namespace shell {

namespace WlPAudio {
namespace {

constexpr double kFadeStep = 0.1;
// Step values are compared with their target within this (they are start ± k tenths).
constexpr double kVolumeEpsilon = 1e-9;

host::WLPKOVOAudioAndroid& native() {
  return *host::bridges().audioAndroid;
}

int nativeChannelOf(int channel) {
  return channel == CHANNEL_AMBIENT ? 1 : 0;
}

double masterMusicOf(int channel) {
  return channel == CHANNEL_AMBIENT ? getMasterAmbientVolume() : getMasterMusicVolume();
}

// The clamp matters at the end of a fade-out: from 0.25 the third step asks for 0.25 - 0.3 =
// -0.05, which becomes 0.
void setPlayer(const std::string& soundFile, double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  native().setMusicVolume(soundFile, volume, volume);
}

double fadeDelayOf(const SoundParams& params) {
  return params.time.value_or(2) * 0.1;
}

// The k-th step of a fade from `start`: counted in whole tenths, so ten steps never drift to
// 0.7999... and take one step too many.
double stepValue(double start, int k, int direction) {
  return start + direction * k / 10.0;
}

// Sets the next value and arms a timer for the step after it. With start 0 and a target of 0.8, k
// = 0 sets 0.1 and k = 7 sets 0.8; the call with k = 8 finds the target met and ends the chain.
void fadeInStep(int channel, const std::string& soundFile, double start, int k, double delay) {
  const double val = stepValue(start, k, +1);
  // Worked out again at each step, so a master changed during the fade moves the target.
  const double target = getMaxMusicVolume() * masterMusicOf(channel);
  if (val >= target - kVolumeEpsilon) return;
  setPlayer(soundFile, stepValue(start, k + 1, +1));
  // The capture copies the file name, because the caller's string may be gone when the timer
  // fires.
  base::WLPTimer::startTimer(delay, [=] { fadeInStep(channel, soundFile, start, k + 1, delay); });
}

// The player is stopped one delay after it was set silent: from 0.8, k = 7 sets 0 and k = 8 stops
// it.
void fadeOutStep(const std::string& soundFile, double start, int k, double delay) {
  const double val = stepValue(start, k, -1);
  if (val <= kVolumeEpsilon) {
    native().stopMusic(soundFile);
    return;
  }
  setPlayer(soundFile, stepValue(start, k + 1, -1));
  base::WLPTimer::startTimer(delay, [=] { fadeOutStep(soundFile, start, k + 1, delay); });
}

}  // namespace

std::optional<int> loadSoundForAndroid(const std::string& soundFile) {
  if (!base::WLP::isAndroid()) return std::nullopt;
  return native().loadSound(SOUND_DIR + "/" + soundFile, true);
}

bool playSoundForAndroid(int soundId, int loopCount, double volume) {
  if (!base::WLP::isAndroid() || !isSFXConfigured()) return false;
  // The master is multiplied in at each play, so a new effect master is heard from the next call
  // on.
  native().playSound(soundId, loopCount, volume * getMasterSoundVolume());
  return true;
}

void playMusicForAndroid(int channel, const std::string& soundFile, bool loop,
                         const SoundParams& params) {
  if (!isMusicConfigured()) return;
  // The loop flag and the volume are passed only when the player is created; an existing one is
  // just told to play.
  if (native().isMusicPlayerExist(soundFile)) {
    native().playMusic(soundFile);
  } else {
    const double volume = channel == CHANNEL_AMBIENT ? getMasterAmbientVolume()
                                                     : getMaxMusicVolume() * getMasterMusicVolume();
    native().loadMusic(nativeChannelOf(channel), soundFile, loop, volume, volume);
  }
  // The first step runs at once, before this call returns, and sets the player to 0.1.
  if (params.fadeIn) fadeInMusicForAndroid(channel, soundFile, 0, fadeDelayOf(params));
}

void stopMusicForAndroid(int channel, const std::string& soundFile, const SoundParams& params) {
  if (params.fadeOut) {
    fadeOutMusicForAndroid(soundFile, masterMusicOf(channel), fadeDelayOf(params));
  } else {
    native().stopMusic(soundFile);
  }
}

void pauseAllMusicsForAndroid() {
  native().pauseAllMusics();
}

void resumeAllMusicsForAndroid() {
  // The switch is tested on resume and not on pause, so music turned off while paused stays
  // paused.
  if (isMusicConfigured()) native().resumeAllMusics();
}

void fadeInMusicForAndroid(int channel, const std::string& soundFile, double val, double delay) {
  fadeInStep(channel, soundFile, val, 0, delay);
}

void fadeOutMusicForAndroid(const std::string& soundFile, double val, double delay) {
  fadeOutStep(soundFile, val, 0, delay);
}

void setMusicVolumeForAndroid(const std::string& soundFile, double volume) {
  setPlayer(soundFile, volume * getMasterMusicVolume());
}

void pauseMusicForAndroid(const std::string& soundFile) {
  native().pauseMusic(soundFile);
}

}  // namespace WlPAudio

}  // namespace shell
