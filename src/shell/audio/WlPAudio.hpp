#pragma once
// The game's sound layer. On iOS and the desktop it plays files through the engine's sound system
// and keeps one record per started sound; on Android it drives the native sound pool and music
// players. Either way it applies the per-channel switches and master volumes and runs the fades.
// Its state lives in the shell context (shellGlobals().audio).
#include <memory>
#include <optional>
#include <string>

#include "eng/audio/Sound.hpp"
#include "shell/audio/SoundNode.hpp"
#include "shell/audio/SoundParams.hpp"

namespace shell {

inline const std::string SOUND_DIR = "audio";
inline constexpr double DEFAULT_FADE_IN_TIME = 5;
inline constexpr double DEFAULT_FADE_OUT_TIME = 5;

namespace WlPAudio {

// Starts sound output: the native player on Android, else the engine's sound system at overall
// volume 1 (silent without a device). Never in a browser build.
void init();

void enableSFX(bool enable);
void enableMusic(bool enable);
void enableAmbient(bool enable);
bool isSFXConfigured();
bool isMusicConfigured();
bool isAmbientConfigured();

// Master volumes 0..1. The effect master applies to later starts; music and ambient at once.
void setMasterSoundVolume(double val);
void setMasterMusicVolume(double val);
void setMasterAmbientVolume(double val);
double getMasterSoundVolume();
double getMasterMusicVolume();
double getMasterAmbientVolume();
double getMaxMusicVolume();
void setMaxMusicVolume(double val);

// Engine sound system (iOS and the desktop).
// The started sound, or null when its channel is off or the file does not load.
std::shared_ptr<eng::Sound> play(const SoundParams& params);
// Starts silent and ramps up to the asked volume over params.time.
std::shared_ptr<eng::Sound> fadeIn(const SoundParams& params);
// Stops params.soundId at once or with a fade-out (the record goes time + 1 s later).
void stopSound(const SoundParams& params);
// Stops the first sound of that id and removes its record.
void deleteSound(const std::string& soundId);
bool isPlaying(const SoundParams& params);
// Gives params.soundId the base volume params.volume.
void setVolume(const SoundParams& params);
std::shared_ptr<SoundNode> getSoundNode(const std::string& soundId);
// Removes the records of finished sounds (preloaded ones stay).
void freeMemory();
void pauseSound(const SoundParams& params);
// Plays a paused record again; without one starts params.soundId faded in.
void resumeSound(const SoundParams& params);
void preloadMusic(const std::string& soundFile);
void fadeOut(const SoundParams& params);
void changeVolume(const SoundParams& params);

// Android native player. The two loaders test the platform themselves; the others are called only
// on Android.
std::optional<int> loadSoundForAndroid(const std::string& soundFile);
// False off Android or with effects off.
bool playSoundForAndroid(int soundId, int loopCount, double volume = 1);
void playMusicForAndroid(int channel, const std::string& soundFile, bool loop,
                         const SoundParams& params);
void stopMusicForAndroid(int channel, const std::string& soundFile, const SoundParams& params);
void pauseAllMusicsForAndroid();
void resumeAllMusicsForAndroid();
// One fade step each; the next runs `delay` seconds later on a one-shot timer.
void fadeInMusicForAndroid(int channel, const std::string& soundFile, double val, double delay);
void fadeOutMusicForAndroid(const std::string& soundFile, double val, double delay);
void setMusicVolumeForAndroid(const std::string& soundFile, double volume);
void pauseMusicForAndroid(const std::string& soundFile);

}  // namespace WlPAudio

}  // namespace shell
