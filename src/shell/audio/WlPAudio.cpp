/*
 * Plays files through the engine and keeps a record per started sound, so later calls can find it
 * by id, which is the file name. New starts go through one helper that checks the channel switch,
 * loads or reuses a record, sets level and looping, and then plays. A record holds the volume
 * asked for without the master; the level sent to the sound is that base times the channel's
 * master. Records stay in the shared shell state until they are deleted or, once finished and not
 * preloaded, swept. On Android, start-up and master changes go to the native player instead.
 */
#include "shell/audio/WlPAudio.hpp"

#include <algorithm>

#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "host/Bridges.hpp"
#include "shell/ShellGlobals.hpp"

namespace shell {

namespace WlPAudio {
namespace {

WlPAudioState& state() {
  return shellGlobals().audio;
}

// Asked-for bases and masters both pass through here, so their product also stays within 0..1.
double clampVolume(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// The asked-for volume: 1 when absent, clamped to 0..1.
double baseVolumeOf(const std::optional<double>& volume) {
  return clampVolume(volume.value_or(1));
}

// Consulted when a sound starts, so turning a channel off leaves what already plays untouched. A
// channel that is neither music nor ambient counts as an effect.
bool isEnabled(int channel) {
  const auto& s = state();
  if (channel == CHANNEL_MUSIC) return s.musicEnabled;
  if (channel == CHANNEL_AMBIENT) return s.ambientEnabled;
  return s.sfxEnabled;
}

double masterOf(int channel) {
  const auto& s = state();
  if (channel == CHANNEL_MUSIC) return s.masterMusicVolume;
  if (channel == CHANNEL_AMBIENT) return s.masterAmbientVolume;
  return s.masterSoundVolume;
}

// Neither playing nor paused.
bool isFinished(const SoundNode& node) {
  return !node.sound->isPlaying() && !node.sound->isPaused();
}

// Starts a sound at `baseVolume` (its effective volume `initialVolume` when given) and returns its
// record; null when the channel is off or the file does not load.
std::shared_ptr<SoundNode> start(const SoundParams& params, double baseVolume,
                                 std::optional<double> initialVolume = std::nullopt) {
  const int channel = params.channelType;
  if (!isEnabled(channel)) return nullptr;
  std::shared_ptr<SoundNode> node;
  // With checkCache an existing record of the file is reused, preloaded or not, and nothing is
  // loaded. Without it the start gets a record of its own, so several plays of one file can
  // overlap.
  if (params.checkCache) node = getSoundNode(params.soundFile);
  if (node) {
    node->baseVolume = baseVolume;
    // From here on a preloaded record follows master changes; applyMaster skips it until then.
    if (node->isCached) node->isPlayed = true;
  } else {
    auto sound = eng::Sound::make();
    if (!sound->load(SOUND_DIR + "/" + params.soundFile)) return nullptr;
    node = std::make_shared<SoundNode>();
    node->soundId = params.soundFile;
    node->sound = std::move(sound);
    node->channelType = channel;
    node->baseVolume = baseVolume;
    state().sounds.add(node);
  }
  // Volume and looping before the start, so no first moment sounds at the wrong level.
  node->sound->setVolume(initialVolume.value_or(baseVolume * masterOf(node->channelType)));
  // Only true is written, so a reused record keeps the looping it had; stopSound is what clears
  // it.
  if (params.loop) node->sound->setLooping(true);
  node->sound->play();
  // The sweep has to follow play(): before it the new sound is neither playing nor paused, and its
  // own record would be removed.
  freeMemory();
  return node;
}

void deleteNode(const std::shared_ptr<SoundNode>& node) {
  node->sound->stop();
  state().sounds.remove(node);
}

// Applies a new music or ambient master to what plays: on Android to every native player of
// the channel, elsewhere to the channel's records (a preloaded one once it has played).
void applyMaster(int channel, double master) {
  if (base::WLP::isAndroid()) {
    // The bridge takes 1 for ambient and 0 for music, and both volume arguments get the same
    // value.
    host::bridges().audioAndroid->updateMusicVolume(channel == CHANNEL_AMBIENT ? 1 : 0, master,
                                                    master);
    return;
  }
  for (const auto& node : state().sounds.l) {
    if (node->channelType != channel || (node->isCached && !node->isPlayed)) continue;
    // A base of 0.5 under a new master of 0.6 gives 0.3. The base itself is untouched, so raising
    // the master again restores the old level.
    node->sound->setVolume(node->baseVolume * master);
  }
}

}  // namespace

void init() {
  if (base::WLP::isChrome()) return;
  if (base::WLP::isAndroid()) {
    host::bridges().audioAndroid->init(30);
    return;
  }
  eng::SoundSystem::start(1);
}

void enableSFX(bool enable) {
  state().sfxEnabled = enable;
}
void enableMusic(bool enable) {
  state().musicEnabled = enable;
}
void enableAmbient(bool enable) {
  state().ambientEnabled = enable;
}
bool isSFXConfigured() {
  return state().sfxEnabled;
}
bool isMusicConfigured() {
  return state().musicEnabled;
}
bool isAmbientConfigured() {
  return state().ambientEnabled;
}

void setMasterSoundVolume(double val) {
  state().masterSoundVolume = clampVolume(val);
}

// The clamped value is stored first and then applied, so 1.4 both reads back and sounds as 1.
void setMasterMusicVolume(double val) {
  state().masterMusicVolume = clampVolume(val);
  applyMaster(CHANNEL_MUSIC, state().masterMusicVolume);
}

void setMasterAmbientVolume(double val) {
  state().masterAmbientVolume = clampVolume(val);
  applyMaster(CHANNEL_AMBIENT, state().masterAmbientVolume);
}

double getMasterSoundVolume() {
  return state().masterSoundVolume;
}
double getMasterMusicVolume() {
  return state().masterMusicVolume;
}
double getMasterAmbientVolume() {
  return state().masterAmbientVolume;
}
double getMaxMusicVolume() {
  return state().maxMusicVolume;
}
void setMaxMusicVolume(double val) {
  state().maxMusicVolume = val;
}

// The caller shares ownership of the sound, so the pointer stays valid after the record is swept.
std::shared_ptr<eng::Sound> play(const SoundParams& params) {
  auto node = start(params, params.fadeIn ? 1.0 : baseVolumeOf(params.volume));
  return node ? node->sound : nullptr;
}

std::shared_ptr<eng::Sound> fadeIn(const SoundParams& params) {
  const double target = baseVolumeOf(params.volume);
  // The record gets the target as its base while the sound starts at 0, so a volume worked out
  // from the record later uses the final level and not the silent start.
  auto node = start(params, target, 0.0);
  if (!node) return nullptr;
  node->sound->seekVolume(target * masterOf(node->channelType),
                          params.time.value_or(DEFAULT_FADE_IN_TIME));
  return node->sound;
}

void stopSound(const SoundParams& params) {
  auto node = getSoundNode(params.soundId);
  if (!node) return;
  // Looping is cleared first because isPlaying also answers true for a looping sound: a kept
  // record would still count as playing after its stop, and would loop again when reused.
  node->sound->setLooping(false);
  if (!params.fadeOut) {
    if (params.keepSound) {
      node->sound->stop();
    } else {
      deleteNode(node);
    }
    return;
  }
  const double time = params.time.value_or(DEFAULT_FADE_OUT_TIME);
  node->sound->seekVolume(0, time);
  // Removes this very record, not a later play of the same file.
  std::weak_ptr<SoundNode> armed = node;
  // The default fade of 5 s removes the record after 6 s, when the ramp has ended. If the record
  // has gone in the meantime, the weak pointer yields null and the timer does nothing.
  base::WLPTimer::startTimer(time + 1, [armed] {
    if (auto n = armed.lock()) deleteNode(n);
  });
}

void deleteSound(const std::string& soundId) {
  if (auto node = getSoundNode(soundId)) deleteNode(node);
}

bool isPlaying(const SoundParams& params) {
  auto node = getSoundNode(params.soundId);
  return node && (node->sound->isPlaying() || node->sound->isLooping());
}

void setVolume(const SoundParams& params) {
  auto node = getSoundNode(params.soundId);
  if (!node) return;
  node->baseVolume = baseVolumeOf(params.volume);
  node->sound->setVolume(node->baseVolume * masterOf(node->channelType));
}

// The first match wins: when several records share a file, a call by id reaches just one of them.
std::shared_ptr<SoundNode> getSoundNode(const std::string& soundId) {
  for (const auto& node : state().sounds.l) {
    if (node->soundId == soundId) return node;
  }
  return nullptr;
}

// Paused sounds count as unfinished and survive, which lets resumeSound find them.
void freeMemory() {
  std::erase_if(state().sounds.l, [](const std::shared_ptr<SoundNode>& node) {
    return !node->isCached && isFinished(*node);
  });
}

void pauseSound(const SoundParams& params) {
  if (auto node = getSoundNode(params.soundId)) node->sound->pause();
}

void resumeSound(const SoundParams& params) {
  if (auto node = getSoundNode(params.soundId)) {
    node->sound->play();
    return;
  }
  // The start loads soundFile, while callers here name the sound by soundId, so the id is copied
  // over in a private copy of the parameters.
  SoundParams faded = params;
  faded.soundFile = params.soundId;
  faded.fadeIn = true;
  fadeIn(faded);
}

// The record is added without being played. A start with checkCache picks it up later, and
// isCached protects it from the sweep until then.
void preloadMusic(const std::string& soundFile) {
  auto sound = eng::Sound::make();
  if (!sound->load(SOUND_DIR + "/" + soundFile)) return;
  auto node = std::make_shared<SoundNode>();
  node->soundId = soundFile;
  node->sound = std::move(sound);
  node->channelType = CHANNEL_MUSIC;
  node->isCached = true;
  state().sounds.add(node);
}

void fadeOut(const SoundParams& params) {
  if (!getSoundNode(params.soundId)) return;
  if (auto sound = play(params)) {
    sound->seekVolume(0, params.time.value_or(DEFAULT_FADE_OUT_TIME));
  }
}

void changeVolume(const SoundParams& params) {
  auto node = getSoundNode(params.soundId);
  if (!node || !params.newVolume) return;
  // The new base is stored at once although the sound glides there: 0.5 under a master of 0.8
  // heads for 0.4.
  node->baseVolume = clampVolume(*params.newVolume);
  node->sound->seekVolume(node->baseVolume * masterOf(node->channelType),
                          params.time.value_or(DEFAULT_FADE_OUT_TIME));
}

}  // namespace WlPAudio

}  // namespace shell
