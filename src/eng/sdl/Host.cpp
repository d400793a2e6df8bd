#include "eng/sdl/Host.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <thread>

#include "eng/core/Engine.hpp"
#include "eng/core/FrameWorker.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/sdl/DrawBatcher.hpp"
#include "eng/sdl/SdlRenderBackend.hpp"
#include "eng/sdl/WindowFrame.hpp"

namespace eng::sdl {
namespace {

// The renderer's driver allocates and frees its frame's working memory every frame. With glibc's
// default threshold the freed top of the heap goes back to the system each time, to be faulted in
// again the next frame: an eighth of the main thread's time in play. A few MiB stay in hand
// instead; what a scene load frees still goes back, as the backend trims the heap then.
void keepFrameMemoryInHand() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

}  // namespace

Host::Host() = default;

Host::~Host() {
  backend_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<std::string> Host::open(const Config& config) {
  config_ = config;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
  videoStarted_ = true;
  keepFrameMemoryInHand();
  // Touch and mouse stay apart: the input layer maps each itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The 2D renderer never tests depth, so the window has no depth buffer: its memory is saved,
  // and without one a software rasterizer (llvmpipe) bins each screen-aligned quad as one
  // rectangle rather than two triangles, for less of the main thread's time in every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config.width, config.height, SDL_WINDOW_RESIZABLE);
  if (!window_) return std::string("cannot open the window: ") + SDL_GetError();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return std::string("cannot make a renderer: ") + SDL_GetError();
  SDL_RendererInfo info{};
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  SDL_RenderSetLogicalSize(renderer_, config.logicalWidth, config.logicalHeight);
  backend_ =
      std::make_unique<SdlRenderBackend>(renderer_, SdlRenderBackend::Pixels::DropOnceUploaded);
  Display::get().setSize(config.logicalWidth, config.logicalHeight);
  return std::nullopt;
}

void Host::handle(const SDL_Event& e) {
  if (onEvent_) onEvent_(e);
  if (e.type == SDL_QUIT) {
    if (onQuit_) onQuit_();
    running_ = false;
  } else if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && onMinimise_) onMinimise_(true);
    if (e.window.event == SDL_WINDOWEVENT_RESTORED && onMinimise_) onMinimise_(false);
    // The window's pixels may be gone or stale: a frame that repeats the last is drawn anyway.
    switch (e.window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        redraw_ = true;
        break;
      default:
        break;
    }
  } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
    // Uploaded textures may be lost: start over with a fresh backend (textures that dropped their
    // pixels read them again from their files).
    backend_ =
        std::make_unique<SdlRenderBackend>(renderer_, SdlRenderBackend::Pixels::DropOnceUploaded);
    redraw_ = true;
  }
}

SDL_Texture* Host::alphaTarget() {
  if (!target_ && !targetUnsupported_) {
    if (SDL_RenderTargetSupported(renderer_))
      target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                  config_.logicalWidth, config_.logicalHeight);
    targetUnsupported_ = !target_;
  }
  return target_;
}

void Host::run() {
  if (!renderer_) return;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 origin = SDL_GetPerformanceCounter();
  Engine::get().setDeviceClock(
      [origin, freq] { return static_cast<double>(SDL_GetPerformanceCounter() - origin) / freq; });
  running_ = true;
  // The next frame is stepped and its draws are listed, batched as the renderer takes them, on a
  // thread of their own while this one presents the last frame. Only the present runs beside
  // them: the draw of the listed frame (its uploads too) and the events come between two steps,
  // on this thread.
  Uint64 last = SDL_GetPerformanceCounter();
  // Two listings take turns, so the one on screen stays whole for the next to be compared with.
  DrawBatcher listings[2] = {DrawBatcher(backend_->blendSupport()),
                             DrawBatcher(backend_->blendSupport())};
  DrawBatcher* listing = &listings[0];
  const DrawBatcher* shown = nullptr;  // as the frame on screen was listed
  bool listedReadsAlpha = false, listedRepeats = false;
  FrameWorker worker([&] {
    const Uint64 now = SDL_GetPerformanceCounter();
    Engine::get().advance(static_cast<double>(now - last) / freq);
    last = now;
    listedReadsAlpha = eng::renderFrame(Display::get(), *listing);
    listedRepeats = shown && listing->repeats(*shown);
  });
  // Made once: a function made each frame would allocate for what it holds.
  const std::function<SDL_Texture*()> target = [this] { return alphaTarget(); };
  const FrameDraw drawListed = [&] {
    backend_->draw(*listing);
    return listedReadsAlpha;
  };
  using Clock = std::chrono::steady_clock;
  const std::chrono::nanoseconds period = refreshPeriod();
  Clock::time_point lastRefresh = Clock::now();
  bool standing = false;  // the last frame was left on screen
  worker.start();
  while (running_) {
    worker.wait();
    if (onFrameReady_) onFrameReady_();
    lastRepeated_ = listedRepeats && listedReadsAlpha == readsAlpha_ && !redraw_;
    if (!lastRepeated_) {
      // Only a frame that blends by the target's alpha pays for the RGBA target and its copy.
      drawShownFrame(renderer_, target, readsAlpha_, drawListed);
      shown = listing;
      listing = listing == &listings[0] ? &listings[1] : &listings[0];
      redraw_ = false;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
      handle(e);
    if (!running_) break;
    worker.start();
    // While the picture stands the frames keep to the refresh on a clock of their own; the first
    // frame drawn after it waits its turn too, or it would come early.
    if (lastRepeated_ || standing) {
      const Clock::time_point next = lastRefresh + period;
      std::this_thread::sleep_until(next);
      const Clock::time_point now = Clock::now();
      lastRefresh = now - next > period ? now : next;
    }
    standing = lastRepeated_;
    if (!lastRepeated_) {
      SDL_RenderPresent(renderer_);
      lastRefresh = Clock::now();
    }
    if (onPresent_) onPresent_();
    // Without vsync (or while hidden) the loop would spin: yield a little.
    if (!vsync_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SDL_Delay(vsync_ ? 10 : 1);
  }
}

std::chrono::nanoseconds Host::refreshPeriod() const {
  SDL_DisplayMode mode{};
  const int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : 60;
  return std::chrono::nanoseconds(1'000'000'000 / hz);
}

}  // namespace eng::sdl
