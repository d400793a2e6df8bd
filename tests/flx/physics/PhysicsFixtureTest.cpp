/*
 * Checks the parameters of a single fixture and how a body finds its fixtures. Values go in
 * through copyParams, which takes a set of named values, and come back through the getters, so
 * each test can tell what was changed, kept or refused. The last test covers lookup by name and
 * position and how both shift when a fixture is destroyed.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace vantor::testing {
namespace {

TEST_F(PhysicsTest, AFixtureStartsWithTheDefaultParams) {
  auto f = world->addBody()->addRect(0, 0, 10, 10);
  EXPECT_FLOAT_EQ(f->getDensity(), 1);
  EXPECT_FLOAT_EQ(f->getFriction(), 0.3f);
  EXPECT_FLOAT_EQ(f->getRestitution(), 0);
  EXPECT_EQ(f->getFilter().categoryBits, 1);
  // All sixteen mask bits are set, so with group 0 the fixture accepts contacts with every
  // category.
  EXPECT_EQ(f->getFilter().maskBits, 0xFFFF);
  EXPECT_EQ(f->getFilter().groupIndex, 0);
  EXPECT_FALSE(f->getName());
}

TEST_F(PhysicsTest, CopyParamsAppliesPresentValuesAndKeepsAbsentOnes) {
  auto f = world->addBody()->addRect(0, 0, 10, 10);
  // A density of 0 is a value in its own right and must not be mistaken for an absent one.
  f->copyParams({{"density", 0}, {"restitution", 0.5}});
  EXPECT_EQ(f->getDensity(), 0);
  EXPECT_FLOAT_EQ(f->getRestitution(), 0.5f);
  EXPECT_FLOAT_EQ(f->getFriction(), 0.3f);  // absent: unchanged

  f->copyParams({{"filter", fl::Params{{"categoryBits", 4}, {"maskBits", 2}}}});
  EXPECT_EQ(f->getFilter().categoryBits, 4);
  EXPECT_EQ(f->getFilter().maskBits, 2);
  // The filter goes in whole: parts left out return to their defaults.
  f->copyParams({{"filter", fl::Params{{"groupIndex", -3}}}});
  EXPECT_EQ(f->getFilter().categoryBits, 1);
  EXPECT_EQ(f->getFilter().maskBits, 0xFFFF);
  EXPECT_EQ(f->getFilter().groupIndex, -3);
  // An empty value counts as absent.
  f->copyParams({{"friction", std::any()}});
  EXPECT_FLOAT_EQ(f->getFriction(), 0.3f);
}

TEST_F(PhysicsTest, NameWinsOverFixtureId) {
  auto f = world->addBody()->addRect(0, 0, 10, 10);
  f->copyParams({{"name", std::string("foot")}, {"pe_fixture_id", std::string("id7")}});
  EXPECT_EQ(f->getName(), "foot");
  // The name's priority holds within one call. Given alone, the id replaces the name set earlier.
  f->copyParams({{"pe_fixture_id", std::string("id7")}});
  EXPECT_EQ(f->getName(), "id7");
}

TEST_F(PhysicsTest, RefusedFixtureValuesLeaveTheFixtureAsItWas) {
  auto f = world->addBody()->addRect(0, 0, 10, 10);
  // Covers values out of range, not finite or of the wrong type. Box2D keeps category bits in 16
  // bits, so 70000 exceeds the largest value, 65535; a group index of 1.5 is not whole; and a
  // filter has to be a nested set of values, not a number.
  const fl::Params bad[] = {
      {{"density", -1}},
      {{"density", std::nan("")}},
      {{"friction", -0.5}},
      {{"restitution", INFINITY}},
      {{"filter", fl::Params{{"categoryBits", 70000}}}},
      {{"filter", fl::Params{{"groupIndex", 1.5}}}},
      {{"filter", 3}},
      {{"density", std::string("heavy")}},
  };
  for (const auto& params : bad) {
    EXPECT_THROW(f->copyParams(params), fl::ProgrammingError);
  }
  // The same fixture went through all the rows, so its defaults must have outlived every refusal.
  EXPECT_FLOAT_EQ(f->getDensity(), 1);
  EXPECT_FLOAT_EQ(f->getFriction(), 0.3f);
  EXPECT_EQ(f->getFilter().categoryBits, 1);
}

TEST_F(PhysicsTest, FindingAndDestroyingFixturesByName) {
  auto body = world->addBody();
  auto a = body->addRect(0, 0, 10, 10);
  auto b = body->addCircle(0, 0, 5);
  auto c = body->addRect(20, 0, 30, 10);
  a->setName("wheel");
  c->setName("wheel");
  // Names need not be unique: the single lookup gives the fixture added first, the plural one
  // gives both in the order they were added.
  EXPECT_EQ(body->findFixtureByName("wheel"), a);
  EXPECT_EQ(body->findFixturesByName("wheel"), (std::vector{a, c}));
  EXPECT_EQ(body->findFixtureByName("door"), nullptr);
  EXPECT_TRUE(body->findFixturesByName("door").empty());
  // Positions run from 1 to 3 here; one below or above gives null and does not throw.
  EXPECT_EQ(body->getFixtureAt(0), nullptr);
  EXPECT_EQ(body->getFixtureAt(4), nullptr);

  a->destroy();
  EXPECT_TRUE(a->isDestroyed());
  EXPECT_EQ(body->findFixtureByName("wheel"), c);
  // The remaining fixtures move down by one, so a position remembered from before a destroy can
  // now mean another fixture.
  EXPECT_EQ(body->getFixtureAt(1), b);
  EXPECT_EQ(body->getFixtureAt(2), c);
  EXPECT_THROW(a->getDensity(), fl::ProgrammingError);
  a->destroy();  // a second time does nothing
  EXPECT_EQ(body->getFixtures().size(), 2u);
  stepWorld(5);  // Box2D no longer holds it
}

}  // namespace
}  // namespace vantor::testing
