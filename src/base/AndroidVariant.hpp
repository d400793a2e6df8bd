#pragma once
// The Android build-variant files (android/amazon, debug, phone, tablet, slider): data, never run.
// One setting a line, `NAME = "text"` or `NAME = true|false`; `#` starts a comment line. Only the
// three override names are known; a file with anything else is rejected whole.
#include <optional>
#include <string>
#include <string_view>

#include "base/BuildSettings.hpp"

namespace base {

struct AndroidVariant {
  std::optional<std::string> OVERRIDE_ANDROID_BUILD_APK;
  std::optional<bool> OVERRIDE_ANDROID_BUILD_TARGET_AMAZON;
  std::optional<std::string> OVERRIDE_ANDROID_ENGINE_TYPE;
};

// Absent when the text is not a well-formed variant file.
std::optional<AndroidVariant> parseAndroidVariant(std::string_view text);
// Absent when the file does not open, is over 4 KiB or is malformed (logged).
std::optional<AndroidVariant> readAndroidVariantFile(const std::string& path);
// Sets the overrides the variant names; the others keep their values.
void applyAndroidVariant(const AndroidVariant& variant, BuildSettings& settings);
// Reads a variant file and applies it to the current build settings; false when it was rejected.
bool loadAndroidVariant(const std::string& path);

}  // namespace base
