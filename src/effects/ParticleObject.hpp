#pragma once
// An effect handed back to its caller to place, start and remove (the menu's spread rings).
#include <memory>

#include "eng/particles/ParticleEmitter.hpp"
#include "eng/particles/ParticleState.hpp"
#include "eng/particles/ParticleSystem.hpp"

namespace vantor {

struct ParticleObject {
  std::shared_ptr<eng::ParticleSystem> particleSystem;
  std::shared_ptr<eng::ParticleEmitter> particleEmitter;
  std::shared_ptr<eng::ParticleState> particleState;
};

}  // namespace vantor
