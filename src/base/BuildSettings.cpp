/*
 * Reads and writes the build record inside the current base context. takeAndroidOverrides() leaves
 * the defaults alone off Android.
 */
#include "base/BuildSettings.hpp"

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"

namespace base {

BuildSettings& buildSettings() {
  return baseGlobals().build;
}

std::string& ENGINE_TYPE() {
  return buildSettings().ENGINE_TYPE;
}

bool isSliderEngine() {
  return buildSettings().ENGINE_TYPE == "slider";
}

bool isSwapEngine() {
  // Defined as the negation, so an engine type other than "slider" counts as swap, whatever its
  // text.
  return !isSliderEngine();
}

void takeAndroidOverrides() {
  if (!WLP::isAndroid()) return;
  BuildSettings& s = buildSettings();
  s.ENGINE_TYPE = s.OVERRIDE_ANDROID_ENGINE_TYPE.value_or("swap");
  s.ANDROID_BUILD_TARGET_AMAZON = s.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON.value_or(false);
}

}  // namespace base
