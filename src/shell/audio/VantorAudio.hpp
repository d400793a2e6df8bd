#pragma once
// The game's own sounds: one method per effect (file, volume and, for effects that come in bursts,
// a rate gate) and the music methods. On Android effects play from native handles loaded at
// start-up and music from the package's raw resources; elsewhere through the audio manager.
#include <map>
#include <memory>
#include <string>

#include "shell/audio/SoundParams.hpp"

namespace shell {

// "android.resource://" + the running game's Android application id + "/raw/".
const std::string& ANDROID_RES_RAW_PATH();

class VantorAudio : public std::enable_shared_from_this<VantorAudio> {
 public:
  VantorAudio();
  const std::string& androidResRawPath() const { return androidResRawPath_; }

  // Android: loads the native handle of every effect the game plays.
  void loadSoundForAndroids();

  void playButtonSound();
  void playLevelStartSound();
  void playLevelClearSound();
  // Outside Android one looping tick whose volume follows the calls; on Android one tick a call.
  void playCountdownSound(double volume);
  void stopCountdownSound();
  // Gated: calls within 0.05 s after a played drop are dropped.
  void playPieceDropSound(double volume = 1);
  // Gated: after a played sound the next plays no sooner than `interval` seconds later.
  void playZapSound(double volume, double interval);
  void playBoardBlastSound(double volume, double interval);
  void playShootBoltSound(double volume, double interval);
  void playPieceDestroySound();
  void playStoneDestroySound();
  void playMatch3BombExplodeSound();
  void playMatch3MultiDestroySound();
  void playMatch3CrossDestroySound();
  void playMatch3HVBlowingSound();
  void playMatch3BlowingSound();
  void playMatch3SpinningSound();
  void playMatch3WrongMoveSound();
  void playLockedPieceSound();
  void playSlideSound();
  void playComboSound();
  void playGameOverSound();
  void playSpecialPieceAppearSound();
  void playTimeUpSound();
  void playSelectPieceSound();
  void playMatch3FreezingSound();
  void playMatch3FreezingDestroySound();
  void playTimerRewindSound();
  void playWillowleapIntroSound();

  // A track record: soundFile is the track name, soundExt its extension. The record is not changed.
  void playMusic(const SoundParams& params);
  void stopMusic(const SoundParams& params);
  void pauseMusic(const SoundParams& params);
  void resumeMusic(const SoundParams& params);

 private:
  enum class Gate { PieceDrop, Zap, BoardBlast, ShootBolt };
  // Plays "name" + the effect extension (on Android from its handle, at volume 1).
  void playEffect(const std::string& name, double volume = 1, bool androidToo = true);
  // Plays through the gate when it is open; it stays closed until `interval` has passed.
  void playGated(Gate gate, double interval, const std::string& name, double volume);
  std::string countdownId() const;

  std::string androidResRawPath_;
  std::map<std::string, int> androidHandles_;
  std::map<Gate, bool> closedGates_;
};

// The catalogue of the current shell context (made on first use).
VantorAudio& vantorAudio();

}  // namespace shell
