/*
 * Carries the program from build settings to the main menu. prepareEntry() fills the global
 * settings and loads the modules, and start() opens the application, saved records, audio and
 * splash. A timer then leads to onDoneSplash(), which reaches the services and menu directly or
 * through the expansion loader. The steps share global settings and saved records, so moving one
 * can make it read values not yet set.
 */
#include "app/StartUp.hpp"

#include "app/GameModules.hpp"
#include "app/SplashScene.hpp"
#include "base/BuildSettings.hpp"
#include "base/LoopSettings.hpp"
#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "base/WindowConfig.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/GameHandler.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/apk/GPApkExpansionLoader.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/audio/ButtonClickSound.hpp"
#include "shell/audio/VantorAudio.hpp"
#include "shell/audio/WlPAudio.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedRecordChecks.hpp"
#include "shell/save/SavedState.hpp"

namespace app {
namespace {

// Asked when the splash ends, so it sees the flags as they stand after preparation, with overrides
// taken.
bool expansionLoaderInUse() {
  const base::BuildSettings& build = base::buildSettings();
  return base::WLP::isAndroid() && build.ANDROID_BUILD_APK_EXPANSION_REQUIRED &&
         !build.ANDROID_BUILD_TARGET_AMAZON;
}

// The saved record, or the defaults when the file is absent or unreadable (the persistence
// logs an unreadable one and keeps it aside).
eng::TValue loadedOrDefault(std::optional<eng::TValue> loaded, eng::TValue defaults) {
  // A value that loaded but is no table is replaced too, since the callers go on to look up keys
  // in it.
  if (loaded && loaded->isTable()) return std::move(*loaded);
  return defaults;
}

// Also handed to the expansion loader as its callback, so both routes to the menu share one order.
void startServicesAndMenu() {
  services::gameCircle().init();
  services::facebook().init();
  services::rewardHelper().init();
  play::gameHandler().openMenuScene();
}

}  // namespace

eng::TValue defaultState() {
  eng::TValue state = eng::TValue::table();
  state.set("firstRun", true);
  state.set("showedTutorial", false);
  return state;
}

eng::TValue defaultSettings() {
  eng::TValue settings = eng::TValue::table();
  settings.set("music", true);
  settings.set("sfx", true);
  settings.set("sfxVolume", 0.8);
  settings.set("musicVolume", 0.8);
  return settings;
}

void prepareEntry(const std::string& engineType) {
  base::BuildSettings& build = base::buildSettings();
  // Written first, so the profile, delegate and modules below run with this game's type and flags
  // already in place.
  build.ENGINE_TYPE = engineType;
  build.ANDROID_BUILD_TARGET_AMAZON = false;
  build.ANDROID_BUILD_APK_EXPANSION_REQUIRED = false;
  base::WLP::init();
  shell::appDelegate().init();
  shell::appDelegate().enableLoopFlags();
  // Must follow the flag assignments above, which would otherwise overwrite whatever it changed in
  // the same fields.
  base::takeAndroidOverrides();
  shell::appDelegate().setup();
  // The expansion-file loader is off in this build: its resources path stays empty.
  build.ANDROID_RESOURCES_PATH = "";
  base::config();
  base::initLoopSettings();
  loadGameModules();
}

void runEntry(const std::string& engineType) {
  prepareEntry(engineType);
  start();
}

void start() {
  fl::application().start(base::config());

  // A reference to the shared record: assigning to it replaces the state for everyone who asks
  // savedState().
  eng::TValue& state = shell::savedState();
  state = loadedOrDefault(shell::GameData::loadState(), defaultState());
  shell::mendState(state, shell::GameData::pathOf("state-data"));
  // Only missing keys are filled, so a stored false survives. defaultState() leaves both out, so a
  // fresh record gets them here as well.
  if (state["autoHint"].isNil()) state.set("autoHint", true);
  if (state["animatedComets"].isNil()) state.set("animatedComets", true);
  // The flag is copied before it is cleared, and the save follows at once. A run that ends early
  // therefore still counts as the first, and the next start reads false.
  shell::appDelegate().isFirstRun = state["firstRun"].boolean();
  state.set("firstRun", false);
  shell::GameData::saveState(state);

  shell::WlPAudio::init();
  if (base::WLP::isAndroid()) shell::vantorAudio().loadSoundForAndroids();
  shell::connectButtonClickSound();

  shell::gameScenes().splash = fl::SceneManager::get().openScene(shell::SPLASH_SCENE);
  base::WLPTimer::startTimer(1, onDoneSplash);

  eng::TValue& settings = shell::gameConfig();
  settings = loadedOrDefault(shell::GameData::loadConfig(), defaultSettings());
  shell::mendSettings(settings, defaultSettings(), shell::GameData::pathOf("config-data"));
  // Applied after the mending, so the audio manager gets the repaired values, and after its init()
  // above.
  shell::WlPAudio::enableSFX(settings["sfx"].boolean());
  shell::WlPAudio::enableMusic(settings["music"].boolean());
  shell::WlPAudio::setMasterMusicVolume(settings["musicVolume"].number(1));
  shell::WlPAudio::setMasterSoundVolume(settings["sfxVolume"].number(1));
}

void onDoneSplash() {
  if (expansionLoaderInUse()) {
    // The callback is set before the loader starts, since this branch returns and leaves opening
    // the menu to the loader.
    shell::GPApkExpansionLoader::setStartServicesAndMenu(startServicesAndMenu);
    shell::GPApkExpansionLoader::init();
    shell::GPApkExpansionLoader::start(splashModule());
    return;
  }
  startServicesAndMenu();
}

}  // namespace app
