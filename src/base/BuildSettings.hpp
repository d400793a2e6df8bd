#pragma once
// The build settings: which game this is and for which Android store it was packaged. Fixed during
// start-up and read by many modules; they live in the base context (fresh per test).
#include <optional>
#include <string>

namespace base {

struct BuildSettings {
  std::string ENGINE_TYPE = "swap";  // "swap" (the match game) or "slider"
  bool ANDROID_BUILD_TARGET_AMAZON = false;
  bool ANDROID_BUILD_APK_EXPANSION_REQUIRED = false;
  std::string ANDROID_RESOURCES_PATH;  // prefix of expansion-file assets; "" while that mode is off

  // Set by the Android host from the package's variant files; unset everywhere else.
  std::optional<std::string> OVERRIDE_ANDROID_BUILD_APK;
  std::optional<bool> OVERRIDE_ANDROID_BUILD_TARGET_AMAZON;
  std::optional<std::string> OVERRIDE_ANDROID_ENGINE_TYPE;
};

// The current build settings (writable: the entry gives the defaults and takes the overrides).
BuildSettings& buildSettings();

std::string& ENGINE_TYPE();
bool isSliderEngine();
bool isSwapEngine();

// The entry's step after WLP::init(): on Android the variant overrides replace the engine type
// ("swap" when unset) and the Amazon target (false when unset); elsewhere the defaults stand.
void takeAndroidOverrides();

}  // namespace base
