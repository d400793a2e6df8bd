#pragma once
// The desktop window: opens a resizable window scaled to the logical size, then runs the fixed-step
// loop (advance by real time, one render after the last step of each frame) until it is closed.
// The steps and the walk over the scene run on a thread of their own, beside the present of the
// frame before; every handler below runs on the caller's thread, and all but the present handler
// never beside a step. Input code receives every SDL event through the event handler.
// A frame that would draw exactly what the window shows is not drawn again: the window keeps its
// picture until the next refresh, as a still board or menu needs no work from the renderer.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "eng/sdl/SdlRenderBackend.hpp"

namespace eng::sdl {

class Host {
 public:
  struct Config {
    std::string title;
    int width = 768;  // window pixels
    int height = 1024;
    int logicalWidth = 768;  // what layers and input see
    int logicalHeight = 1024;
  };

  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The reason in one line when there is no display or the window cannot be made.
  std::optional<std::string> open(const Config& config);
  // Runs until the window is closed or quit() is called.
  void run();
  void quit() { running_ = false; }

  // Every SDL event, before the host looks at it.
  void setEventHandler(std::function<void(const SDL_Event&)> h) { onEvent_ = std::move(h); }
  // The window is closing (after it, the loop ends).
  void setQuitHandler(std::function<void()> h) { onQuit_ = std::move(h); }
  // The window was minimised (true) or restored (false).
  void setMinimiseHandler(std::function<void(bool)> h) { onMinimise_ = std::move(h); }
  // A frame's draws are listed and no step runs: the game may be read (for timing the frames).
  void setFrameReadyHandler(std::function<void()> h) { onFrameReady_ = std::move(h); }
  // That frame was presented (for timing the start and the frames). The next frame's step runs
  // beside it: it must not touch the game.
  void setPresentHandler(std::function<void()> h) { onPresent_ = std::move(h); }

  // What the last presented frame sent to the renderer.
  SdlRenderBackend::FrameCounts lastFrameCounts() const {
    return backend_ ? backend_->lastFrame() : SdlRenderBackend::FrameCounts{};
  }
  // The last frame repeated the one before it: it was left on screen, not drawn or presented.
  bool lastFrameRepeated() const { return lastRepeated_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void handle(const SDL_Event& e);
  // The RGBA target of the logical size, made on first need; null where targets are unsupported.
  SDL_Texture* alphaTarget();
  // The time of one refresh of the window's display.
  std::chrono::nanoseconds refreshPeriod() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  Config config_;
  std::atomic<bool> running_ = false;
  bool videoStarted_ = false;
  bool vsync_ = false;
  bool targetUnsupported_ = false;
  bool readsAlpha_ = false;  // the last frame read the target's alpha
  bool redraw_ = false;      // the window's picture must be drawn afresh (it was exposed, resized)
  bool lastRepeated_ = false;
  std::function<void(const SDL_Event&)> onEvent_;
  std::function<void()> onQuit_;
  std::function<void(bool)> onMinimise_;
  std::function<void()> onFrameReady_;
  std::function<void()> onPresent_;
};

}  // namespace eng::sdl
