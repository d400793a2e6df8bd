#pragma once
// The shell's globals in one context object: the audio manager's state, the sound catalogue, the
// persistence's directory and conflict resolver, the app delegate, the whole-game pause, the game's
// scenes by role, the game flow's hooks, the saved player state and the settings, the notification
// queue, the swipe trackers and the expansion-file check. Tests start from a fresh one with
// resetShellGlobals().
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/WLPList.hpp"
#include "eng/io/TValue.hpp"
#include "shell/apk/GPApkExpansionLoader.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/audio/SoundNode.hpp"
#include "shell/gesture/WLPGesture.hpp"
#include "shell/notification/WLPNotification.hpp"
#include "shell/save/WhispersyncResolver.hpp"

namespace shell {

class VantorAudio;

struct WlPAudioState {
  base::WLPList<std::shared_ptr<SoundNode>> sounds;  // in start order; ids need not be unique
  bool sfxEnabled = true;
  bool musicEnabled = true;
  bool ambientEnabled = true;
  double maxMusicVolume = 1;
  double masterSoundVolume = 1;
  double masterMusicVolume = 1;
  double masterAmbientVolume = 1;
};

struct ShellGlobals {
  WlPAudioState audio;
  std::shared_ptr<VantorAudio> vantorAudio;      // made on first use
  std::optional<std::string> gameDataDirectory;  // fixed on first use
  std::set<std::string> reportedSaveBlockers;    // paths in the way of a save, logged once each
  std::set<std::string> reportedSavedFiles;      // saved files' damage told this run: file, kind
  ResolveWhispersyncConflict resolveWhispersyncConflict;
  AppDelegate appDelegate;
  EnginePauseState enginePause;
  GameScenes gameScenes;
  GameHooks gameHooks;
  eng::TValue state = eng::TValue::table();       // the saved player state (see SavedState.hpp)
  eng::TValue gameConfig = eng::TValue::table();  // the saved settings (see SavedState.hpp)
  WLPNotification::State notification;
  WLPGesture::State gesture;
  GPApkExpansionLoader::State apkExpansionLoader;
};

ShellGlobals& shellGlobals();
void resetShellGlobals();

}  // namespace shell
