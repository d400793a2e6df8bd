#include "common/DesktopMain.hpp"

#include <cstdio>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/core/Engine.hpp"
#include "eng/input/InputEvent.hpp"
#include "eng/input/SdlInput.hpp"
#include "eng/io/DesktopEnvironment.hpp"
#include "eng/sdl/Host.hpp"
#include "shell/app/AppDelegate.hpp"

int runDesktopGame(const char* engineType, const char* gameName) {
  base::buildSettings().ENGINE_TYPE = engineType;
  eng::Engine::get().env() = eng::desktopEnvironment("Willowleap", gameName);
  base::WLP::init();
  shell::appDelegate().init();
  base::takeAndroidOverrides();
  const base::WindowConfig& window = base::config();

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
  host.setEventHandler([&input](const SDL_Event& e) {
    input.handle(e);
    // Escape is the back key; one the top screen leaves to the system closes the window.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == eng::kKeyEscape &&
        !shell::appDelegate().androidBackButtonPressed()) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  // Closing or minimising counts as going to the background, so the running game is saved.
  host.setQuitHandler([] { shell::appDelegate().appDidEnterBackground(); });
  host.setMinimiseHandler([](bool minimised) {
    if (minimised)
      shell::appDelegate().appDidEnterBackground();
    else
      shell::appDelegate().appWillEnterForeground();
  });
  host.run();
  return 0;
}
