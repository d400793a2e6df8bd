// Per-step cost of the engine with a busy scene: 2,000 props in four layers, 500 seeks running,
// one fixed step plus one recorded render per iteration.
#include <benchmark/benchmark.h>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"

namespace {

void BM_EngineStepWithRender(benchmark::State& state) {
  auto& engine = eng::Engine::reset();
  auto& display = eng::Display::reset();
  auto deck = eng::QuadDeck::make();
  deck->setRect({-16, -16, 16, 16});
  deck->setTexture(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
  std::vector<std::shared_ptr<eng::Layer>> layers;
  std::vector<std::shared_ptr<eng::Prop>> props;
  for (int l = 0; l < 4; ++l) {
    auto layer = eng::Layer::make();
    layer->setViewport(eng::Viewport::make(768, 1024));
    layers.push_back(layer);
  }
  for (int i = 0; i < 2000; ++i) {
    auto p = eng::Prop::make();
    p->setDeck(deck);
    p->setLoc(i % 40 * 18 - 360, i / 40 * 18 - 450);
    p->setPriority(i % 7);
    layers[i % 4]->insertProp(p);
    props.push_back(p);
  }
  display.setRenderList(layers);
  std::vector<std::shared_ptr<eng::EaseAction>> seeks(500);
  eng::headless::DrawRecorder recorder;
  int round = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < seeks.size(); ++i) {
      if (!seeks[i] || !seeks[i]->isActive())
        seeks[i] = props[i * 4]->seekLoc((round + i) % 300, (round * 7 + i) % 400, 0.5);
    }
    engine.step();
    eng::renderFrame(display, recorder);
    benchmark::DoNotOptimize(recorder.draws().size());
    ++round;
  }
  state.counters["draws"] = static_cast<double>(recorder.draws().size());
  eng::Display::reset();
  eng::Engine::reset();
}
BENCHMARK(BM_EngineStepWithRender)->Unit(benchmark::kMicrosecond);

}  // namespace
