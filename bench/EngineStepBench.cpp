// The engine's two per-frame costs apart, on one busy scene (2,000 props in four layers, 500 seeks
// running): a fixed step alone (actions and input), and a render alone into a backend that does
// nothing, so neither number carries the other or the cost of recording draws.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/RenderBackend.hpp"
#include "eng/gfx/Renderer.hpp"

namespace {

// Takes every command and keeps only their number.
class NullBackend : public eng::RenderBackend {
 public:
  void begin(int, int, const eng::Color&) override { draws = 0; }
  void draw(const eng::DrawCommand&) override { ++draws; }
  void end() override {}
  int draws = 0;
};

class BusyScene {
 public:
  BusyScene() : engine_(eng::Engine::reset()), display_(eng::Display::reset()) {
    auto deck = eng::QuadDeck::make();
    deck->setRect({-16, -16, 16, 16});
    deck->setTexture(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
    std::vector<std::shared_ptr<eng::Layer>> layers;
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
      props_.push_back(p);
    }
    display_.setRenderList(layers);
    keepSeeking();
  }
  ~BusyScene() {
    eng::Display::reset();
    eng::Engine::reset();
  }
  // Restarts every seek that has ended, so 500 always run.
  void keepSeeking() {
    for (size_t i = 0; i < seeks_.size(); ++i) {
      if (!seeks_[i] || !seeks_[i]->isActive())
        seeks_[i] = props_[i * 4]->seekLoc((round_ + i) % 300, (round_ * 7 + i) % 400, 0.5);
    }
    ++round_;
  }
  eng::Engine& engine() { return engine_; }
  const eng::Display& display() const { return display_; }

 private:
  eng::Engine& engine_;
  eng::Display& display_;
  std::vector<std::shared_ptr<eng::Prop>> props_;
  std::vector<std::shared_ptr<eng::EaseAction>> seeks_ =
      std::vector<std::shared_ptr<eng::EaseAction>>(500);
  int round_ = 0;
};

void BM_EngineStep(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    scene.keepSeeking();
    scene.engine().step();
  }
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

void BM_EngineRender(benchmark::State& state) {
  BusyScene scene;
  scene.engine().step();  // the seeks have taken their first step
  NullBackend backend;
  for (auto _ : state) {
    eng::renderFrame(scene.display(), backend);
    benchmark::DoNotOptimize(backend.draws);
  }
  state.counters["draws"] = backend.draws;
}
BENCHMARK(BM_EngineRender)->Unit(benchmark::kMicrosecond);

}  // namespace
