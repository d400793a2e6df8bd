#pragma once
// The "collision" event a body dispatches for a contact of one of its fixtures.
#include <memory>
#include <string>

#include "fl/event/Event.hpp"

namespace fl {

class PhysicsArbiter;
class PhysicsFixture;

class PhysicsCollisionEvent : public Event {
 public:
  PhysicsCollisionEvent() : Event(Event::COLLISION) {}

  std::string phase;  // a name of PhysicsBody::PHASE
  std::shared_ptr<PhysicsFixture> fixtureA;
  std::shared_ptr<PhysicsFixture> fixtureB;
  PhysicsArbiter* arbiter = nullptr;  // valid during the dispatch only
};

}  // namespace fl
