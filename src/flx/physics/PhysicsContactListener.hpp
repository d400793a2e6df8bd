#pragma once
// Hands Box2D's contacts to the fixtures' collision handlers, once per contact and phase. A
// listener that throws is logged: an exception must never unwind through a Box2D step.
#include <box2d/box2d.h>

#include "flx/physics/ContactPhase.hpp"

namespace fl {

class PhysicsWorld;

class PhysicsContactListener : public b2ContactListener {
 public:
  explicit PhysicsContactListener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

 private:
  void report(ContactPhase phase, b2Contact* contact, const b2ContactImpulse* impulse);
  PhysicsWorld& world_;
};

}  // namespace fl
