#pragma once
// SDL's offscreen video driver for the tests of window code: hidden windows with an accelerated
// renderer (OpenGL on the software rasterizer), as a real window has. For tests that link SDL.
#include <SDL.h>

#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vantor::testing {

class OffscreenVideo {
 public:
  OffscreenVideo() = default;
  OffscreenVideo(const OffscreenVideo&) = delete;
  OffscreenVideo& operator=(const OffscreenVideo&) = delete;
  ~OffscreenVideo() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (hinted_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (ignoring_) ignoreDriverAllocations(false);
  }

  // Empty once started; else why the tests cannot run here (to skip them).
  std::string start() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return "video already started with another driver";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    hinted_ = true;
    ignoreDriverAllocations(true);
    ignoring_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "no offscreen video";
    started_ = true;
    return {};
  }

 private:
  // The GL driver keeps allocations past its unloading; they are its own, not ours.
  static void ignoreDriverAllocations(bool ignore) {
#if defined(__SANITIZE_ADDRESS__)
    if (ignore)
      __lsan_disable();
    else
      __lsan_enable();
#else
    (void)ignore;
#endif
  }

  bool hinted_ = false, ignoring_ = false, started_ = false;
};

}  // namespace vantor::testing
