/*
 * Answers a listener's questions about one contact by reading Box2D's records on demand, turned to
 * the handler's side and scaled to world units.
 */
#include "flx/physics/PhysicsArbiter.hpp"

#include <box2d/box2d.h>

namespace fl {

eng::Vec2 PhysicsArbiter::getContactNormal() const {
  b2WorldManifold manifold;
  contact_->GetWorldManifold(&manifold);
  // Box2D's normal runs from fixture A to B, so it is reversed when the handler's fixture is B.
  double sign = swapped_ ? -1 : 1;
  return {sign * manifold.normal.x, sign * manifold.normal.y};
}

double PhysicsArbiter::summed(const float* impulses) const {
  double sum = 0;
  for (int i = 0; i < impulse_->count; ++i)
    sum += impulses[i];
  // An impulse carries one length unit: at 0.01 metres a unit, a sum of 2 becomes 200.
  return sum / unitsToMeters_;
}

double PhysicsArbiter::getNormalImpulse() const {
  return impulse_ ? summed(impulse_->normalImpulses) : 0;
}

double PhysicsArbiter::getTangentImpulse() const {
  return impulse_ ? summed(impulse_->tangentImpulses) : 0;
}

void PhysicsArbiter::setContactEnabled(bool enabled) {
  contact_->SetEnabled(enabled);
}

bool PhysicsArbiter::isTouching() const {
  return contact_->IsTouching();
}

}  // namespace fl
