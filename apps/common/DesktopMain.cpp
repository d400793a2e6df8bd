#include "common/DesktopMain.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/SplashScene.hpp"
#include "app/StartUp.hpp"
#include "app/StartupAssets.hpp"
#include "common/StartTimings.hpp"
#include "common/WindowFit.hpp"
#include "eng/audio/SdlAudioBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/input/InputEvent.hpp"
#include "eng/input/SdlInput.hpp"
#include "eng/io/DesktopEnvironment.hpp"
#include "eng/io/Paths.hpp"
#include "eng/sdl/Host.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "shell/app/AppDelegate.hpp"

namespace {

// The window could not be opened: ends the start-up with its reason.
struct NoWindow : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void connectInput(eng::sdl::Host& host, eng::SdlInput& input) {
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
}

// VANTOR_ASSET_DIR or the assets beside the program; where neither holds the game's images, the
// assets of the build tree the program was built in.
void findAssets(eng::Environment& env) {
  std::error_code ec;
  if (!std::filesystem::is_directory(std::filesystem::path(env.resourceDir) / "images", ec) &&
      std::filesystem::is_directory(std::filesystem::path(VANTOR_BUILD_ASSET_DIR) / "images", ec))
    env.resourceDir = VANTOR_BUILD_ASSET_DIR;
}

// SDL's video for the whole run: the display's size is asked before the window opens, and one
// connection to the display serves both.
struct VideoSession {
  VideoSession() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
  ~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

int runDesktopGame(const char* engineType, const char* gameName) {
#if defined(__GLIBC__)
  // Large blocks (a picture while it decodes, the GL driver's copy of a texture) get mappings of
  // their own and go back to the system when freed. A fixed threshold keeps glibc from raising it
  // after the first such free and then keeping those blocks in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
  VideoSession video;
  // The game's sound goes to SDL's audio device (silent, not an error, when there is none).
  eng::SoundSystem::setDeviceOpener(eng::openSdlAudioDevice);
  eng::Engine::get().env() = eng::desktopEnvironment("Willowleap", gameName);
  if (!std::getenv("VANTOR_ASSET_DIR")) findAssets(eng::Engine::get().env());
  eng::sdl::Host host;
  eng::SdlInput input;
  try {
    app::prepareEntry(engineType);
    if (auto file = app::firstUnreadableAsset()) {
      std::fprintf(stderr, "%s: missing or unreadable game file: %s\n", gameName,
                   eng::resourcePath(*file).c_str());
      return 1;
    }
    // The splash decodes while the window and its renderer open, rather than in the first frame.
    auto splashAhead = eng::Texture::decodeAhead(eng::resourcePath(app::splashImagePath()));
    fl::application().setWindowOpener([&host](const std::string& title, int w, int h) {
      const auto [usableW, usableH] = usableDisplayArea();
      const auto [windowW, windowH] = fitWindow(w, h, usableW, usableH);
      eng::sdl::Host::Config window{title, windowW, windowH, w, h};
      if (auto error = host.open(window)) throw NoWindow(*error);
    });
    app::start();
    connectInput(host, input);
    auto timings = StartTimings::fromEnvironment();
    host.setFrameReadyHandler([&timings, &splashAhead] {
      splashAhead.reset();  // taken by the first frame, or not needed after it
      if (timings) timings->frameListed();
    });
    host.setPresentHandler([&timings, &host] {
      if (!timings) return;
      const auto drawn = host.lastFrameCounts();
      timings->framePresented(drawn.batches, drawn.triangles, host.lastFrameRepeated());
    });
    host.run();
    if (timings) timings->report();
  } catch (const NoWindow& e) {
    std::fprintf(stderr, "%s: %s\n", gameName, e.what());
    return 1;
  } catch (const std::exception& e) {
    // A fault no game path should reach: one line, never a crash dump.
    std::fprintf(stderr, "%s: stopped: %s\n", gameName, e.what());
    return 1;
  }
  return 0;
}
