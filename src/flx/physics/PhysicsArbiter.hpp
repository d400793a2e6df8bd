#pragma once
// The contact record handed to collision listeners: valid only while the listener runs.
#include "eng/gfx/Geometry.hpp"

class b2Contact;
struct b2ContactImpulse;

namespace fl {

class PhysicsArbiter {
 public:
  // `swapped`: the handler's fixture is Box2D's fixture B.
  PhysicsArbiter(b2Contact* contact, const b2ContactImpulse* impulse, double unitsToMeters,
                 bool swapped)
      : contact_(contact), impulse_(impulse), unitsToMeters_(unitsToMeters), swapped_(swapped) {}

  // The unit normal from the handler's fixture towards the other one, in world axes.
  eng::Vec2 getContactNormal() const;
  // The summed impulses of the contact points (world units); 0 outside "postSolve".
  double getNormalImpulse() const;
  double getTangentImpulse() const;
  // In "preSolve": false lets the bodies pass through each other for this step.
  void setContactEnabled(bool enabled);
  bool isTouching() const;

 private:
  // The contact points' impulses added up, in world units.
  double summed(const float* impulses) const;
  b2Contact* contact_;
  const b2ContactImpulse* impulse_;
  double unitsToMeters_;
  bool swapped_;
};

}  // namespace fl
