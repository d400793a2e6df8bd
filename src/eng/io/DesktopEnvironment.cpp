/*
 * Gathers the OS brand, the desktop size and the folders into one Environment, using SDL and the
 * path helpers.
 */
#include "eng/io/DesktopEnvironment.hpp"

#include <SDL.h>

#include <utility>

#include "eng/io/Paths.hpp"

namespace eng {

// Names must match exactly, including case; "tvOS" is reported as "iOS" and "WinRT" as "Windows".
std::string osBrandFromPlatform(const std::string& platform) {
  static const std::pair<const char*, const char*> brands[] = {
      {"Mac OS X", "OSX"},    {"macOS", "OSX"},       {"iOS", "iOS"},       {"tvOS", "iOS"},
      {"Android", "Android"}, {"Windows", "Windows"}, {"WinRT", "Windows"}, {"Linux", "Linux"},
  };
  for (const auto& [name, brand] : brands) {
    if (platform == name) return brand;
  }
  return platform;
}

Environment desktopEnvironment(const std::string& organisation, const std::string& game) {
  Environment env;
  env.osBrand = osBrandFromPlatform(SDL_GetPlatform());
  SDL_DisplayMode mode;
  // The display query needs SDL's video subsystem running. Without it, or when the query fails,
  // the size fields keep their defaults. Index 0 asks about the first display only.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    env.screenWidth = mode.w;
    env.screenHeight = mode.h;
  }
  env.documentsDir = desktopDocumentsDir(organisation, game);
  env.resourceDir = defaultResourceDir();
  return env;
}

}  // namespace eng
