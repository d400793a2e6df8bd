/*
 * Tests the physics world itself: its settings, the bodies it creates and how its time advances.
 * Some tests step the world directly; others start it and let the engine drive it, which shows
 * that its step depends on the engine's root. Distances and gravity are given in world units, and
 * unitsToMeters sets the scale to the metres used by the simulation. Expected positions come from
 * the free-fall formula.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.hpp"
#include "eng/core/Action.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace vantor::testing {
namespace {

TEST_F(PhysicsTest, DefaultParamsAndParamsThatLeaveGravityOut) {
  EXPECT_EQ(world->getGravity().x, 0);
  EXPECT_EQ(world->getGravity().y, 10);
  EXPECT_DOUBLE_EQ(world->getUnitsToMeters(), 0.06);

  // Passing parameters changes the defaults: whatever they leave out comes from the facility
  // constants, and the empty set below is treated the same way.
  auto scaled = fl::PhysicsWorld::make({{"unitsToMeters", 0.5}});
  EXPECT_EQ(scaled->getGravity().x, fl::PhysicsWorld::kFacilityGravity.x);
  EXPECT_EQ(scaled->getGravity().y, fl::PhysicsWorld::kFacilityGravity.y);
  EXPECT_DOUBLE_EQ(scaled->getUnitsToMeters(), 0.5);

  auto plain = fl::PhysicsWorld::make(fl::Params{});
  EXPECT_DOUBLE_EQ(plain->getUnitsToMeters(), fl::PhysicsWorld::kFacilityUnitsToMeters);
}

TEST_F(PhysicsTest, GravityMeansWorldUnitsWhicheverIsSetFirst) {
  // Two worlds, the keys in opposite orders: both bodies fall alike.
  auto a = fl::PhysicsWorld::make({{"gravity", fl::List{0.0, 50.0}}, {"unitsToMeters", 0.1}});
  auto b = fl::PhysicsWorld::make({{"unitsToMeters", 0.1}, {"gravity", fl::List{0.0, 50.0}}});
  auto ba = a->createRect(0, 0, 10, 10);
  auto bb = b->createRect(0, 0, 10, 10);
  for (int i = 0; i < 60; ++i) {
    a->step(eng::Engine::kStep);
    b->step(eng::Engine::kStep);
  }
  EXPECT_NEAR(ba->getY(), bb->getY(), 1e-6);
  // Box2D updates the velocity before the position, so 60 steps give 50 / 3600 · 1830 ≈ 25.4 and
  // not exactly 25; the tolerance covers this.
  EXPECT_NEAR(ba->getY(), 25, 1.0);  // 50 / 2 · 1 s²
}

TEST_F(PhysicsTest, BodyTypesByNameAndRefusedNames) {
  EXPECT_EQ(world->addBody()->getType(), fl::BodyType::Dynamic);
  EXPECT_EQ(world->addBody("static")->getType(), fl::BodyType::Static);
  EXPECT_EQ(world->addBody("kinematic")->getType(), fl::BodyType::Kinematic);
  EXPECT_EQ(world->addBody(fl::BodyType::Static)->getType(), fl::BodyType::Static);
  EXPECT_THROW(world->addBody("floating"), fl::ProgrammingError);
  // Four of the five calls succeeded; the refused name added no body.
  EXPECT_EQ(world->getBodies().size(), 4u);
}

TEST_F(PhysicsTest, CreateRectPlacesTheBodyAndItsRectangle) {
  auto body = world->createRect(10, 20, 30, 40);
  EXPECT_NEAR(body->getX(), 10, 1e-4);
  EXPECT_NEAR(body->getY(), 20, 1e-4);
  ASSERT_EQ(body->getFixtures().size(), 1u);
  // The vertices are relative to the body, which itself stands at (10, 20), so the rectangle
  // starts at 0, 0.
  expectRect(boundsOf(*body->getFixtureAt(1)), 0, 0, 30, 40);
  // 30 × 40 units at 0.06 m per unit, density 1.
  EXPECT_NEAR(body->getMass(), 30 * 0.06 * 40 * 0.06, 1e-4);

  // One set of parameters serves both: the type goes to the body and the density to its fixture.
  auto light = world->createRect(0, 0, 30, 40, {{"type", std::string("static")}, {"density", 0}});
  EXPECT_EQ(light->getType(), fl::BodyType::Static);
  EXPECT_EQ(light->getFixtureAt(1)->getDensity(), 0);
}

TEST_F(PhysicsTest, AFallingBoxLandsOnTheGroundWhenFreeFallSaysItShould) {
  addGround();
  auto box = addBox();
  int landedAt = -1;
  box->addEventListener(fl::Event::COLLISION, fl::Delegate([&](fl::Event& e) {
                          auto& c = static_cast<fl::PhysicsCollisionEvent&>(e);
                          // The test on landedAt keeps the first landing, should a later begin
                          // follow.
                          if (c.phase == "begin" && landedAt < 0)
                            landedAt = static_cast<int>(engine().steps());
                        }));
  // The world has to run from the engine here, because the listener reads the engine's step count,
  // which direct calls to world->step would not supply.
  world->start();
  engine().step(400);
  // 90 units at 10 units/s²: sqrt(18) s ≈ 4.24 s ≈ 255 steps.
  EXPECT_GE(landedAt, 245);
  EXPECT_LE(landedAt, 260);
  EXPECT_NEAR(box->getY(), 90, 1.0);  // resting: its bottom on the ground's top
  EXPECT_NEAR(box->getLinearVelocity().y, 0, 1.0);
}

TEST_F(PhysicsTest, TheStepFreezesWhileTheEngineRootIsSwappedOut) {
  auto box = addBox();
  world->start();
  EXPECT_TRUE(world->isBusy());
  engine().step(10);
  const double before = box->getY();
  EXPECT_GT(before, 0);

  // The old root is held so that it can be put back; the world's step hangs on it and resumes
  // without another start.
  auto saved = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  engine().step(30);
  // Compared exactly: even one step would have moved the falling box.
  EXPECT_EQ(box->getY(), before);

  engine().setRoot(saved);
  engine().step(10);
  EXPECT_GT(box->getY(), before);

  world->stop();
  const double stopped = box->getY();
  engine().step(10);
  EXPECT_EQ(box->getY(), stopped);
}

TEST_F(PhysicsTest, AWorldThatGoesEndsItsStepAndLeavesItsBodiesDestroyed) {
  auto box = addBox();
  world->start();
  engine().step(2);
  // Drops the test's reference to the world. The box is still held, so this also shows that a body
  // does not keep its world alive.
  world.reset();
  engine().step(2);  // the step action finds no world and ends
  EXPECT_TRUE(box->isDestroyed());
  EXPECT_THROW(box->getPos(), fl::ProgrammingError);
  // Unlike getPos, getFixtureAt still answers on a destroyed body, and the fixture it gives is
  // destroyed as well.
  EXPECT_TRUE(box->getFixtureAt(1)->isDestroyed());
}

TEST_F(PhysicsTest, RefusedWorldSettings) {
  EXPECT_THROW(world->setUnitsToMeters(0), fl::ProgrammingError);
  EXPECT_THROW(world->setUnitsToMeters(-1), fl::ProgrammingError);
  EXPECT_THROW(world->setGravity(std::nan(""), 0), fl::ProgrammingError);
  EXPECT_THROW(world->setIterations(0, 3), fl::ProgrammingError);
  EXPECT_THROW(world->step(-1), fl::ProgrammingError);
  // The refused scales of 0 and -1 left the earlier value in place.
  EXPECT_DOUBLE_EQ(world->getUnitsToMeters(), 0.06);
}

}  // namespace
}  // namespace vantor::testing
