#include "common/DesktopMain.hpp"

#include <cstdio>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/core/Engine.hpp"
#include "eng/input/SdlInput.hpp"
#include "eng/io/DesktopEnvironment.hpp"
#include "eng/sdl/Host.hpp"

int runDesktopGame(const char* engineType, const char* gameName) {
  buildSettings().ENGINE_TYPE = engineType;
  eng::Engine::get().env() = eng::desktopEnvironment("Willowleap", gameName);
  WLP::init();
  takeAndroidOverrides();
  const WindowConfig& window = config();

  eng::sdl::Host host;
  eng::sdl::Host::Config hostConfig;
  hostConfig.title = window.title;
  hostConfig.width = window.screenWidth;
  hostConfig.height = window.screenHeight;
  hostConfig.logicalWidth = window.screenWidth;
  hostConfig.logicalHeight = window.screenHeight;
  if (auto error = host.open(hostConfig)) {
    std::fprintf(stderr, "%s: %s\n", gameName, error->c_str());
    return 1;
  }
  eng::SdlInput input;
  host.setEventHandler([&input](const SDL_Event& e) { input.handle(e); });
  host.run();
  return 0;
}
