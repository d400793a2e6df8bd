// The window backend's cost for one recorded play frame (see PlayBenchScene): the frame's draw
// commands sent through the SDL backend to a hidden window's renderer (OpenGL on the offscreen
// video driver where it exists, as in the desktop window), presented, on the main thread.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "eng/sdl/SdlRenderBackend.hpp"
#include "support/PlayBenchScene.hpp"

namespace {

void BM_WindowBackendPlayFrame(benchmark::State& state) {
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
    for (auto _ : state) {
      recorder.replay(backend);
      SDL_RenderPresent(renderer);
    }
    state.counters["draws"] = static_cast<double>(recorder.draws().size());
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowBackendPlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
