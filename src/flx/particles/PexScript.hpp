#pragma once
// The particle state a description asks for: life, and the birth and per-frame scripts that give
// each particle its direction and speed, gravity, size, rotation and colour over its life.
#include <memory>

#include "eng/particles/ParticleState.hpp"
#include "flx/particles/PexDescription.hpp"

namespace fl {

std::shared_ptr<eng::ParticleState> pexParticleState(const PexDescription& description);

}  // namespace fl
