// Main-thread cost of one frame of the play scene (see PlayBenchScene): one fixed step plus
// building the recorded render list.
#include <benchmark/benchmark.h>

#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "support/PlayBenchScene.hpp"

namespace {

void BM_PlaySceneFrame(benchmark::State& state) {
  bench::PlayBenchScene scene;
  auto& display = eng::Display::get();
  eng::headless::DrawRecorder recorder;
  int moves = 0;
  for (auto _ : state) {
    if (scene.step()) ++moves;
    eng::renderFrame(display, recorder);
    benchmark::DoNotOptimize(recorder.draws().size());
  }
  state.counters["draws"] = static_cast<double>(recorder.draws().size());
  state.counters["moves"] = moves;
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
