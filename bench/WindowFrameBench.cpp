// The window backend's cost for one recorded play frame (see PlayBenchScene): the frame's draw
// commands sent through the SDL backend to a hidden window's renderer (OpenGL on the offscreen
// video driver where it exists, as in the desktop window), presented, on the main thread. Then
// the main thread's share alone: the frame listed once as the window's other thread lists it,
// drawn and presented.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "eng/sdl/DrawBatcher.hpp"
#include "eng/sdl/SdlRenderBackend.hpp"
#include "support/PlayBenchScene.hpp"

namespace {

// Runs `drawFrame(backend, recorder, listed)` per iteration on a hidden window's renderer, the play
// frame recorded beforehand.
template <typename DrawFrame>
void onPlayFrame(benchmark::State& state, DrawFrame drawFrame) {
  bench::PlayBenchScene scene;
  for (int i = 0; i < 60; ++i)
    scene.step();
  auto& display = eng::Display::get();
  eng::headless::DrawRecorder recorder;
  eng::renderFrame(display, recorder);

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no offscreen video");
    return;
  }
  SDL_Window* window =
      SDL_CreateWindow("bench", 0, 0, display.width(), display.height(), SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    state.SkipWithError("no renderer");
  } else {
    eng::sdl::SdlRenderBackend backend(renderer);
    eng::sdl::DrawBatcher listed(backend.blendSupport());
    recorder.replay(listed);
    for (auto _ : state) {
      drawFrame(backend, recorder, listed);
      SDL_RenderPresent(renderer);
    }
    state.counters["draws"] = static_cast<double>(recorder.draws().size());
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_WindowBackendPlayFrame(benchmark::State& state) {
  onPlayFrame(state,
              [](eng::sdl::SdlRenderBackend& backend, const eng::headless::DrawRecorder& recorder,
                 const eng::sdl::DrawBatcher&) { recorder.replay(backend); });
}
BENCHMARK(BM_WindowBackendPlayFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowBackendListedPlayFrame(benchmark::State& state) {
  onPlayFrame(state, [](eng::sdl::SdlRenderBackend& backend, const eng::headless::DrawRecorder&,
                        const eng::sdl::DrawBatcher& listed) { backend.draw(listed); });
}
BENCHMARK(BM_WindowBackendListedPlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
