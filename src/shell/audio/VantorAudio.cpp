/*
 * Maps the game's named sounds and its music onto the audio manager, with a separate path for
 * Android. There, effects play through handles loaded beforehand and music is addressed by raw
 * resource path; elsewhere both go by file name with extension. Sounds that could fire in bursts
 * pass through gates, which a timer reopens. The catalogue is created on first use and held by the
 * shell globals.
 */
#include "shell/audio/VantorAudio.hpp"

#include <array>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "shell/ShellGlobals.hpp"
#include "shell/audio/SoundNames.hpp"
#include "shell/audio/WlPAudio.hpp"

namespace shell {

namespace {

// The Android application id of each game.
constexpr const char* kSwapAndroidAppId = "com.willowleap.tilmora";
constexpr const char* kSliderAndroidAppId = "com.willowleap.drivona";

constexpr double kPieceDropGate = 0.05;

// The track record as a file of the audio manager: name + extension, the caller's record untouched.
SoundParams trackAsFile(const SoundParams& params) {
  // The extension is joined into both file and id, because the manager knows a started sound by
  // its full file name. Stop, pause and resume build the same id this way and so reach the track
  // that play started.
  SoundParams file = params;
  file.soundFile = params.soundFile + params.soundExt;
  file.soundId = file.soundFile;
  return file;
}

}  // namespace

const std::string& ANDROID_RES_RAW_PATH() {
  return vantorAudio().androidResRawPath();
}

// Ownership has to be shared: playGated takes a weak reference to the catalogue for its timer.
VantorAudio& vantorAudio() {
  auto& catalogue = shellGlobals().vantorAudio;
  if (!catalogue) catalogue = std::make_shared<VantorAudio>();
  return *catalogue;
}

// The engine kind is read once here, so it must be settled before the first call to vantorAudio().
// The path ends in a slash, ready for a track name without extension, as Android names raw
// resources.
VantorAudio::VantorAudio()
    : androidResRawPath_(std::string("android.resource://") +
                         (base::isSliderEngine() ? kSliderAndroidAppId : kSwapAndroidAppId) +
                         "/raw/") {}

void VantorAudio::loadSoundForAndroids() {
  for (const char* name : kAndroidEffectNames) {
    // An effect that gives no handle is left out of the map, and playEffect then stays silent for
    // it.
    if (auto handle = WlPAudio::loadSoundForAndroid(name + base::WLP::getSfxFormat())) {
      androidHandles_[name] = *handle;
    }
  }
}

// On Android the volume is not used, and a name without a handle plays nothing instead of falling
// back to the file.
void VantorAudio::playEffect(const std::string& name, double volume, bool androidToo) {
  if (base::WLP::isAndroid()) {
    auto handle = androidHandles_.find(name);
    if (androidToo && handle != androidHandles_.end()) {
      WlPAudio::playSoundForAndroid(handle->second, 0);
    }
    return;
  }
  SoundParams params;
  params.soundFile = name + base::WLP::getSfxFormat();
  params.volume = volume;
  WlPAudio::play(params);
}

void VantorAudio::playGated(Gate gate, double interval, const std::string& name, double volume) {
  if (closedGates_[gate]) return;
  closedGates_[gate] = true;
  playEffect(name, volume);
  // A weak reference lets the catalogue be destroyed while the timer runs; the callback then does
  // nothing.
  std::weak_ptr<VantorAudio> self = weak_from_this();
  base::WLPTimer::startTimer(interval, [self, gate] {
    if (auto catalogue = self.lock()) catalogue->closedGates_[gate] = false;
  });
}

std::string VantorAudio::countdownId() const {
  return "countdown-timer-tick" + base::WLP::getSfxFormat();
}

void VantorAudio::playButtonSound() {
  playEffect("hit-button");
}
void VantorAudio::playLevelStartSound() {
  playEffect("level-start");
}
void VantorAudio::playLevelClearSound() {
  playEffect("level-clear", 0.7);
}

// Meant to be called repeatedly. Off Android the first call starts a loop and later ones only
// adjust its volume; on Android each call plays a single tick and ignores the volume.
void VantorAudio::playCountdownSound(double volume) {
  if (base::WLP::isAndroid()) {
    playEffect("countdown-timer-tick");
    return;
  }
  SoundParams tick;
  tick.soundFile = countdownId();
  // The id must equal the file name, since isPlaying, setVolume and stopCountdownSound find the
  // loop by it.
  tick.soundId = tick.soundFile;
  tick.volume = volume;
  if (!WlPAudio::isPlaying(tick)) {
    tick.loop = true;
    WlPAudio::play(tick);
  } else {
    WlPAudio::setVolume(tick);
  }
}

void VantorAudio::stopCountdownSound() {
  // No loop is started on Android, so there is none to stop.
  if (base::WLP::isAndroid()) return;
  SoundParams tick;
  tick.soundId = countdownId();
  WlPAudio::stopSound(tick);
}

void VantorAudio::playPieceDropSound(double volume) {
  playGated(Gate::PieceDrop, kPieceDropGate, "piece-drop", volume);
}
// Each gated effect has its own gate, so a zap does not hold back a bolt or a blast.
void VantorAudio::playZapSound(double volume, double interval) {
  playGated(Gate::Zap, interval, "zap", volume);
}
void VantorAudio::playBoardBlastSound(double volume, double interval) {
  playGated(Gate::BoardBlast, interval, "board-blast", volume);
}
void VantorAudio::playShootBoltSound(double volume, double interval) {
  playGated(Gate::ShootBolt, interval, "shoot-bolt", volume);
}

void VantorAudio::playPieceDestroySound() {
  playEffect("piece-destroy");
}
void VantorAudio::playStoneDestroySound() {
  playEffect("stone-destroy");
}
void VantorAudio::playMatch3BombExplodeSound() {
  playEffect("match3-bomb-explode");
}
void VantorAudio::playMatch3MultiDestroySound() {
  playEffect("match3-multi-destroy");
}
void VantorAudio::playMatch3CrossDestroySound() {
  playEffect("match3-cross-destroy");
}
void VantorAudio::playMatch3HVBlowingSound() {
  playEffect("match3-HV-blowing");
}
void VantorAudio::playMatch3BlowingSound() {
  playEffect("match3-blowing");
}
void VantorAudio::playMatch3SpinningSound() {
  playEffect("spin-pieces");
}
void VantorAudio::playMatch3WrongMoveSound() {
  playEffect("wrong-move");
}
void VantorAudio::playLockedPieceSound() {
  playEffect("locked-piece");
}
void VantorAudio::playSlideSound() {
  playEffect("slide");
}
void VantorAudio::playComboSound() {
  // The last argument keeps this effect off Android; elsewhere it plays at full volume.
  playEffect("combo-sound", 1, false);
}
void VantorAudio::playGameOverSound() {
  playEffect("game-over");
}
void VantorAudio::playSpecialPieceAppearSound() {
  playEffect("special-piece-appear");
}
void VantorAudio::playTimeUpSound() {
  playEffect("time-up", 1, false);
}
void VantorAudio::playSelectPieceSound() {
  playEffect("select-piece");
}
void VantorAudio::playMatch3FreezingSound() {
  playEffect("match3-freezing");
}
void VantorAudio::playMatch3FreezingDestroySound() {
  playEffect("match3-freezing-destroy");
}
void VantorAudio::playTimerRewindSound() {
  playEffect("timer-rewind");
}
void VantorAudio::playWillowleapIntroSound() {
  playEffect("willowleap-intro");
}

// Android gets the bare track name after the raw path, and the fade settings travel in params.
// Elsewhere the extension is added and fadeIn selects the call here.
void VantorAudio::playMusic(const SoundParams& params) {
  if (base::WLP::isAndroid()) {
    WlPAudio::playMusicForAndroid(params.channelType, ANDROID_RES_RAW_PATH() + params.soundFile,
                                  params.loop, params);
    return;
  }
  SoundParams file = trackAsFile(params);
  if (params.fadeIn) {
    WlPAudio::fadeIn(file);
  } else {
    WlPAudio::play(file);
  }
}

void VantorAudio::stopMusic(const SoundParams& params) {
  if (base::WLP::isAndroid()) {
    WlPAudio::stopMusicForAndroid(params.channelType, ANDROID_RES_RAW_PATH() + params.soundFile,
                                  params);
    return;
  }
  WlPAudio::stopSound(trackAsFile(params));
}

void VantorAudio::pauseMusic(const SoundParams& params) {
  if (base::WLP::isAndroid()) {
    WlPAudio::pauseMusicForAndroid(ANDROID_RES_RAW_PATH() + params.soundFile);
    return;
  }
  WlPAudio::pauseSound(trackAsFile(params));
}

void VantorAudio::resumeMusic(const SoundParams& params) {
  if (base::WLP::isAndroid()) {
    // Resuming on Android goes through playMusic with the same record, so pass the channel type
    // and loop flag the track was started with.
    playMusic(params);
    return;
  }
  WlPAudio::resumeSound(trackAsFile(params));
}

}  // namespace shell
