/*
 * Locks its weak pointer for each update, so the world survives the step without being owned by
 * the action.
 */
#include "flx/physics/PhysicsStepAction.hpp"

#include "flx/physics/PhysicsWorld.hpp"

namespace fl {

bool PhysicsStepAction::onUpdate(double dt) {
  auto world = world_.lock();
  if (!world) return true;
  world->step(dt);
  return false;
}

}  // namespace fl
