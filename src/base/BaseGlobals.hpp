#pragma once
// The foundation's globals in one context object: build settings, the device profile and the
// window configuration. Tests start from a fresh one with resetBaseGlobals().
#include <memory>
#include <optional>
#include <string>

#include "base/BuildSettings.hpp"
#include "base/WindowConfig.hpp"

namespace base {

// What WLP::init() computes; read through the WLP functions and the global accessors.
struct DeviceProfileState {
  bool loaded = false;  // OS brand and version read from the engine's environment
  bool initialised = false;
  std::string osBrand;
  std::string osVersion;
  std::string androidBuildApk = "default";
  int screenWidth = 0;
  int screenHeight = 0;
  int viewWidth = 0;
  int viewHeight = 0;
  double scaleX = 1;
  double scaleY = 1;
  double deviceScaleX = 1;
  double deviceScaleY = 1;
  bool androidDownscale = false;
  double viewportScaleX = 0;
  double viewportScaleY = 0;
  std::string BG_SUFFIX;
  std::string ASSET_SUFFIX;
  double GLOBAL_SCALE_X = 1;
  double GLOBAL_SCALE_Y = 1;
};

struct BaseGlobals {
  BuildSettings build;
  DeviceProfileState wlp;
  std::optional<WindowConfig> config;  // built on first request, after WLP::init()
};

BaseGlobals& baseGlobals();
// Replaces the context with a fresh one (the state before the entry ran).
void resetBaseGlobals();

}  // namespace base
