// The particles' share of a step: 400 living particles of one system, each running a per-frame
// script like the games' effects (eased scale, turn and opacity, a constant tint, a velocity
// from its birth values), reborn as they end so the count holds.
#include <benchmark/benchmark.h>

#include "eng/core/Engine.hpp"
#include "eng/particles/ParticleSystem.hpp"

namespace {

using eng::ParticleExpr;
using eng::SpriteAttr;

std::shared_ptr<eng::ParticleState> effectState() {
  eng::ParticleScriptBuilder b;
  b.init("rSize", ParticleExpr::uniform(0.5, 1))
      .init("rRot", ParticleExpr::uniform(-180, 180))
      .init("rDx", ParticleExpr::uniform(-40, 40))
      .init("rDy", ParticleExpr::uniform(-60, 10));
  b.sprite()
      .setVelocityX(b.value("rDx"))
      .setVelocityY(ParticleExpr::ease(b.value("rDy"), 400, eng::Ease::EaseOut))
      .set(SpriteAttr::Rot, ParticleExpr::ease(0, b.value("rRot")))
      .set(SpriteAttr::ScaleX, ParticleExpr::ease(b.value("rSize"), 0))
      .set(SpriteAttr::ScaleY, ParticleExpr::ease(b.value("rSize"), 0))
      .set(SpriteAttr::Red, 0.9)
      .set(SpriteAttr::Green, 0.6)
      .set(SpriteAttr::Blue, 0.2)
      .set(SpriteAttr::Opacity, ParticleExpr::ease(1, 0.3));
  auto state = eng::ParticleState::make();
  state->setTerm(0.5, 1.5);
  state->setInitScript(b.birthScript());
  state->setRenderScript(b.frameScript());
  return state;
}

void BM_ParticleStep(benchmark::State& state) {
  constexpr int kParticles = 400;
  eng::Engine& engine = eng::Engine::reset();
  auto system = eng::ParticleSystem::make();
  system->reserveParticles(kParticles);
  system->setState(effectState());
  system->start();
  for (auto _ : state) {
    system->surge(kParticles - system->liveCount(), 0, 0);
    engine.step();
  }
  state.SetItemsProcessed(state.iterations() * kParticles);
  eng::Engine::reset();
}
BENCHMARK(BM_ParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace
