/*
 * Exercises collision events from the first touch to the end of a contact, and what a listener may
 * do while the world steps. The fixture logs each event a recorded body receives and then runs an
 * optional callback. Tests drop boxes on a static ground, step long enough for them to land and
 * examine the log. Destruction and moves requested in a callback are held until the step ends;
 * stepping, adding a body or adding a fixture is refused instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PhysicsTestSupport.hpp"
#include "eng/core/Log.hpp"
#include "flx/physics/PhysicsArbiter.hpp"

namespace vantor::testing {
namespace {

// One delivery of an event. The pointers serve as identities to compare, and comparing body with
// bodyOfA tells whether the receiver was on side A.
struct Received {
  const fl::PhysicsBody* body;
  const fl::Event* event;  // compared only: the event lives during its dispatch
  std::string phase;
  const fl::PhysicsBody* bodyOfA;
};

class PhysicsCollisionTest : public PhysicsTest {
 protected:
  // Records every collision event the body receives, then runs `then` with it.
  void record(const std::shared_ptr<fl::PhysicsBody>& body,
              std::function<void(fl::PhysicsCollisionEvent&)> then = {}) {
    // A raw pointer, because a shared one captured in a listener that the body keeps would make
    // the body own itself.
    const fl::PhysicsBody* who = body.get();
    body->addEventListener(fl::Event::COLLISION, fl::Delegate([this, who, then](fl::Event& e) {
                             // The cast is unchecked and relies on the listener being registered
                             // for COLLISION alone.
                             auto& c = static_cast<fl::PhysicsCollisionEvent&>(e);
                             // Logged before the callback runs, so a callback that destroys the
                             // body still leaves its entry.
                             received.push_back({who, &e, c.phase, c.fixtureA->getBody().get()});
                             if (then) then(c);
                           }));
  }
  int count(const fl::PhysicsBody* body, const std::string& phase) const {
    int n = 0;
    for (const auto& r : received)
      n += r.body == body && r.phase == phase;
    return n;
  }
  std::vector<Received> received;
};

TEST_F(PhysicsCollisionTest, ASilentBodyGetsNothingAndTheListeningOneEveryPhase) {
  auto ground = addGround();
  auto box = addBox();
  record(box);
  // The fall takes about 255 steps, so 300 leave some for the resting contact to raise its solve
  // phases.
  stepWorld(300);
  EXPECT_EQ(count(box.get(), "begin"), 1);
  EXPECT_GT(count(box.get(), "preSolve"), 0);
  EXPECT_GT(count(box.get(), "postSolve"), 0);
  EXPECT_EQ(count(ground.get(), "begin"), 0);
  for (const auto& r : received)
    EXPECT_EQ(r.body, box.get());

  box->setPos(0, -100);  // lifted off: the contact ends
  stepWorld(1);
  EXPECT_EQ(count(box.get(), "end"), 1);
}

TEST_F(PhysicsCollisionTest, TwoListeningBodiesGetTheSameEventAThenB) {
  auto ground = addGround();
  auto box = addBox();
  // A stops the event: B still gets it, its dispatch starting unstopped.
  auto stopper = [](fl::PhysicsCollisionEvent& e) { e.stop(); };
  record(ground, stopper);
  record(box, stopper);
  stepWorld(300);
  // Fatal, because the next lines index the first two entries.
  ASSERT_GE(received.size(), 2u);
  EXPECT_EQ(received[0].phase, "begin");
  EXPECT_EQ(received[1].phase, "begin");
  EXPECT_EQ(received[0].event, received[1].event);
  EXPECT_NE(received[0].body, received[1].body);
  // The first receiver is the body of fixture A, which fixes the order of delivery as A, then B.
  EXPECT_EQ(received[0].bodyOfA, received[0].body);
  EXPECT_EQ(count(box.get(), "begin"), 1);
  EXPECT_EQ(count(ground.get(), "begin"), 1);
}

TEST_F(PhysicsCollisionTest, TheArbiterTellsTheImpactAndCanLetBodiesPass) {
  addGround();
  auto box = addBox();
  double impulse = 0;
  eng::Vec2 normal{};
  record(box, [&](fl::PhysicsCollisionEvent& e) {
    // postSolve comes again for as long as the bodies touch, so the largest impulse seen is kept.
    if (e.phase == "postSolve") impulse = std::max(impulse, e.arbiter->getNormalImpulse());
    if (e.phase == "begin") {
      // From the event's fixture A towards B.
      bool boxFirst = e.fixtureA->getBody() == box;
      normal = e.arbiter->getContactNormal();
      // Which body is A is not assumed. Flipping the normal when the box is B makes it point from
      // the box to the ground in both cases.
      if (!boxFirst) normal = {-normal.x, -normal.y};
    }
  });
  stepWorld(300);
  EXPECT_GT(impulse, 0);
  EXPECT_NEAR(normal.y, 1, 1e-4);  // from the box down into the ground

  auto ghost = world->createRect(-5, 50, 10, 10);
  record(ghost, [](fl::PhysicsCollisionEvent& e) {
    // Box2D enables a contact again at every step, so it has to be switched off in each preSolve
    // and not once at the start.
    if (e.phase == "preSolve") e.arbiter->setContactEnabled(false);
  });
  stepWorld(300);
  // In free fall 300 steps are 5 s, or 125 units from y = 50, to about 175. Held up by the ground,
  // the box would stop near 90.
  EXPECT_GT(ghost->getY(), 150);  // fell through the ground
}

TEST_F(PhysicsCollisionTest, AFixtureAddedAfterTheListenerIsSilentUntilAListenerIsAddedAgain) {
  addGround();
  auto body = world->addBody();
  record(body);
  body->addRect(-5, 0, 5, 10);
  stepWorld(300);
  EXPECT_TRUE(received.empty());

  int again = 0;
  body->setAwake(true);  // resting bodies sleep and raise nothing
  // Adding this listener wakes the events for the first one as well: received fills although
  // record was called just once.
  body->addEventListener(fl::Event::COLLISION, fl::Delegate([&](fl::Event&) { ++again; }));
  stepWorld(1);
  EXPECT_GT(again, 0);
  EXPECT_FALSE(received.empty());
}

TEST_F(PhysicsCollisionTest, DestroyingAFixtureInAContactWaitsForTheStepToEnd) {
  auto ground = addGround();
  auto box = addBox();
  auto slab = ground->getFixtureAt(1);
  bool lockedThen = false, leftListThen = false;
  record(box, [&](fl::PhysicsCollisionEvent& e) {
    if (e.phase != "begin") return;
    lockedThen = world->isLocked();
    slab->destroy();
    // The fixture leaves the body's list at once, while the world is still locked.
    leftListThen = ground->getFixtures().empty();
  });
  stepWorld(400);
  EXPECT_TRUE(lockedThen);
  EXPECT_TRUE(leftListThen);
  EXPECT_TRUE(slab->isDestroyed());
  EXPECT_EQ(count(box.get(), "begin"), 1);
  EXPECT_EQ(count(box.get(), "end"), 0);  // a destroyed fixture raises nothing more
  EXPECT_GT(box->getY(), 110);            // the ground is gone: the box fell on
}

TEST_F(PhysicsCollisionTest, DestroyingBodiesInAContactWaitsForTheStepToEnd) {
  addGround();
  auto box = addBox();
  auto other = world->createRect(50, 0, 10, 10);
  record(box, [&](fl::PhysicsCollisionEvent&) {
    box->destroy();
    // A second destroy while the first is still waiting must be harmless.
    box->destroy();
    other->destroy();
  });
  record(other);
  stepWorld(300);
  EXPECT_EQ(count(box.get(), "begin"), 1);
  // Both boxes start at the same height. A single entry also means that the first box got no solve
  // phase after its begin.
  EXPECT_EQ(received.size(), 1u);  // the other box was gone before it landed
  EXPECT_TRUE(box->isDestroyed());
  EXPECT_TRUE(other->isDestroyed());
  EXPECT_EQ(world->getBodies().size(), 1u);
}

TEST_F(PhysicsCollisionTest, ATransformSetInAContactIsAppliedWhenTheStepEnds) {
  addGround();
  auto box = addBox();
  eng::Vec2 seen{};
  record(box, [&](fl::PhysicsCollisionEvent& e) {
    if (e.phase != "begin") return;
    // The move waits for the step to end, but getPos already answers with the waiting position,
    // which is how setY can keep the x of 60.
    box->setX(60);
    box->setY(-40);  // composes with the waiting x
    seen = box->getPos();
  });
  // Each landing lifts the box again. The first comes after about 255 steps; the fall from y = -40
  // covers 130 units, about 306 steps more, so the second comes near 561 and a third would need
  // about 867.
  stepWorld(700);
  EXPECT_EQ(seen.x, 60);
  EXPECT_EQ(seen.y, -40);
  EXPECT_EQ(count(box.get(), "begin"), 2);  // lifted, it fell and landed again
  EXPECT_NEAR(box->getX(), 60, 1e-3);
}

TEST_F(PhysicsCollisionTest, WhatCannotWaitIsRefusedInAContactAndTheStepGoesOn) {
  addGround();
  auto box = addBox();
  // Refusals raised inside the listeners reach the test as log lines, not as exceptions out of
  // stepWorld.
  eng::LogCapture log;
  record(box, [&](fl::PhysicsCollisionEvent& e) {
    if (e.phase != "begin") return;
    world->step(eng::Engine::kStep);
  });
  auto second = world->createRect(100, 0, 10, 10);
  record(second, [&](fl::PhysicsCollisionEvent& e) {
    if (e.phase != "begin") return;
    second->addRect(0, 0, 1, 1);
  });
  auto third = world->createRect(-100, 0, 10, 10);
  record(third, [&](fl::PhysicsCollisionEvent& e) {
    if (e.phase != "begin") return;
    world->addBody();
  });
  stepWorld(300);
  EXPECT_TRUE(log.contains("cannot step the world while the physics world steps"));
  EXPECT_TRUE(log.contains("cannot add a fixture while the physics world steps"));
  EXPECT_TRUE(log.contains("cannot add a body while the physics world steps"));
  EXPECT_EQ(second->getFixtures().size(), 1u);
  // The ground and the three boxes; the refused addBody left nothing behind.
  EXPECT_EQ(world->getBodies().size(), 4u);
  EXPECT_FALSE(world->isLocked());
  EXPECT_NEAR(box->getY(), 90, 1.0);  // landed and resting as ever
}

}  // namespace
}  // namespace vantor::testing
