/*
 * Turns Box2D's four contact callbacks into one path: find both fixture wrappers, choose one
 * collision handler and call it with a short-lived arbiter. It runs inside Box2D calls, and an
 * impulse is passed only in the last phase.
 */
#include "flx/physics/PhysicsContactListener.hpp"

#include <exception>
#include <utility>

#include "eng/core/Log.hpp"
#include "flx/physics/PhysicsArbiter.hpp"
#include "flx/physics/PhysicsFixture.hpp"
#include "flx/physics/PhysicsWorld.hpp"

namespace fl {
namespace {

PhysicsFixture* wrapperOf(b2Fixture* fixture) {
  // Box2D's user data is a plain integer holding the wrapper's address; zero or a destroyed
  // wrapper counts as none.
  auto* wrapper = reinterpret_cast<PhysicsFixture*>(fixture->GetUserData().pointer);
  return wrapper && !wrapper->isDestroyed() ? wrapper : nullptr;
}

}  // namespace

void PhysicsContactListener::BeginContact(b2Contact* contact) {
  report(ContactPhase::Begin, contact, nullptr);
}

void PhysicsContactListener::EndContact(b2Contact* contact) {
  report(ContactPhase::End, contact, nullptr);
}

void PhysicsContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
  report(ContactPhase::PreSolve, contact, nullptr);
}

void PhysicsContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  report(ContactPhase::PostSolve, contact, impulse);
}

void PhysicsContactListener::report(ContactPhase phase, b2Contact* contact,
                                    const b2ContactImpulse* impulse) {
  PhysicsFixture* a = wrapperOf(contact->GetFixtureA());
  PhysicsFixture* b = wrapperOf(contact->GetFixtureB());
  if (!a || !b) return;
  // One call per contact and phase: the handler of A, else that of B (then B comes first).
  const bool swapped = !a->getCollisionHandler();
  // After the swap, `a` is the handler's fixture; the same flag tells the arbiter to reverse the
  // normal.
  if (swapped) std::swap(a, b);
  auto handler = a->getCollisionHandler();
  if (!handler) return;
  PhysicsArbiter arbiter(contact, impulse, world_.getUnitsToMeters(), swapped);
  // An exception must not unwind through Box2D's step, which would stay locked; it is logged and
  // the step goes on.
  try {
    handler(phase, *a, *b, arbiter);
  } catch (const std::exception& e) {
    eng::log("PhysicsWorld: a collision listener failed: ", e.what());
  } catch (...) {
    eng::log("PhysicsWorld: a collision listener failed");
  }
}

}  // namespace fl
