#pragma once
// The effect layer's global: the one effect catalogue (`particleHelper`) the menu and the play
// screen draw with, made on first use after the device profile; resetEffectsContext() drops it
// with its caches, so a fresh world builds them for its own device.
#include <memory>

#include "effects/ParticleHelper.hpp"

namespace vantor {

ParticleHelper& particleHelper();
// The same catalogue as its shared owner, for what keeps it (the board's effects adapter).
std::shared_ptr<ParticleHelper> sharedParticleHelper();
// Installs a catalogue of the caller's (tests give one with their own texture source).
void setParticleHelper(std::shared_ptr<ParticleHelper> helper);
void resetEffectsContext();

}  // namespace vantor
