/*
 * Holds the shared catalogue in one function-local static. Asking for it fills an empty slot, so
 * after a reset, or after installing null, the next use makes a new one.
 */
#include "effects/EffectsContext.hpp"

namespace vantor {

namespace {
std::shared_ptr<ParticleHelper>& storage() {
  static std::shared_ptr<ParticleHelper> helper;
  return helper;
}
}  // namespace

ParticleHelper& particleHelper() {
  return *sharedParticleHelper();
}

std::shared_ptr<ParticleHelper> sharedParticleHelper() {
  auto& helper = storage();
  if (!helper) helper = std::make_shared<ParticleHelper>();
  return helper;
}

void setParticleHelper(std::shared_ptr<ParticleHelper> helper) {
  storage() = std::move(helper);
}

void resetEffectsContext() {
  storage().reset();
}

}  // namespace vantor
