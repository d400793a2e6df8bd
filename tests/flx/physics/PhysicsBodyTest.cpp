/*
 * Covers the life of a physics body: built from a display object and shape records, moved,
 * followed by its prop and destroyed. The first tests compare the fixtures made from the records
 * with the prop's 64 × 32 bounds. The later ones change position and angle through the body and
 * read them back from the body or the prop. After destruction the handles still exist, but they
 * refuse further requests.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace vantor::testing {
namespace {

// A display object of 64 × 32 (its bounds, centred on its location).
std::shared_ptr<fl::DisplayObject> makeProp() {
  auto prop = fl::make<fl::DisplayObject>();
  prop->setBoundsOverride(eng::Rect{-32, -16, 32, 16});
  return prop;
}

TEST_F(PhysicsTest, BodyFromPropShapes) {
  struct Case {
    const char* what;
    std::vector<fl::Params> records;
    fl::PhysicsFixture::ShapeType type;
    eng::Rect bounds;  // of the vertices; a circle's centre
    double radius;
  };
  using Shape = fl::PhysicsFixture::ShapeType;
  // What a record leaves out is filled from the prop's bounds. With no record the whole box is
  // used; a circle without a radius gets 32, half the width of 64; a rectangle with just xMax = 10
  // keeps -32, -16 and 16 for the other sides. A radius alone is enough to choose a circle.
  const Case cases[] = {
      {"no records", {}, Shape::Polygon, {-32, -16, 32, 16}, 0},
      {"circle", {{{"shape", std::string("circle")}}}, Shape::Circle, {0, 0, 0, 0}, 32},
      {"rectangle with xMax only",
       {{{"shape", std::string("rectangle")}, {"xMax", 10.0}}},
       Shape::Polygon,
       {-32, -16, 10, 16},
       0},
      {"radius without shape", {{{"radius", 5.0}}}, Shape::Circle, {0, 0, 0, 0}, 5},
      {"polygon", {{{"shape", fl::List{0, 0, 8, 0, 0, 8}}}}, Shape::Polygon, {0, 0, 8, 8}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto body = world->createBodyFromProp(makeProp(), std::nullopt, c.records);
    // Fatal, because the lines below dereference the first fixture. Fixture positions count from
    // 1.
    ASSERT_EQ(body->getFixtures().size(), 1u);
    auto& f = *body->getFixtureAt(1);
    EXPECT_EQ(f.getShapeType(), c.type);
    expectRect(boundsOf(f), c.bounds.xMin, c.bounds.yMin, c.bounds.xMax, c.bounds.yMax);
    EXPECT_NEAR(f.getRadius(), c.radius, 1e-4);
  }
}

TEST_F(PhysicsTest, BodyFromPropKeepsTheCallersRecordsAndAppliesTheirFixtureParams) {
  const std::vector<fl::Params> records{
      {{"shape", std::string("circle")}, {"name", std::string("head")}, {"density", 2}},
      {{"name", std::string("torso")}},
      {{"shape", std::string("hexagon")}},  // adds nothing
  };
  auto body = world->createBodyFromProp(makeProp(), "static", records);
  EXPECT_EQ(body->getType(), fl::BodyType::Static);
  EXPECT_EQ(body->getFixtures().size(), 2u);
  EXPECT_FLOAT_EQ(body->findFixtureByName("head")->getDensity(), 2);
  EXPECT_EQ(body->findFixtureByName("torso")->getShapeType(),
            fl::PhysicsFixture::ShapeType::Polygon);
  // The values taken from the prop must not be written back into the caller's records, which could
  // then be used again for a prop of another size.
  EXPECT_FALSE(records[0].has("radius"));
  EXPECT_FALSE(records[1].has("xMin"));
  EXPECT_FALSE(records[1].has("shape"));
}

TEST_F(PhysicsTest, ThePropFollowsItsBodyCentredOnIt) {
  auto prop = makeProp();
  prop->setLoc(500, 500);
  auto body = world->createBodyFromProp(prop);
  EXPECT_EQ(body->getProp(), prop);
  EXPECT_EQ(fl::PhysicsBody::bodyOf(*prop), body);

  body->setPos(100, 50);
  body->setAngle(90);
  auto at = prop->getWorldLoc();
  EXPECT_NEAR(at.x, 100, 1e-3);
  EXPECT_NEAR(at.y, 50, 1e-3);
  // The prop's corner (32, 16) turns with the body: +x towards +y.
  auto corner = prop->modelToWorld(32, 16);
  // A turn of 90° takes (x, y) to (-y, x), so (32, 16) becomes (-16, 32); added to the body's
  // place (100, 50) that is (84, 82).
  EXPECT_NEAR(corner.x, 100 - 16, 1e-3);
  EXPECT_NEAR(corner.y, 50 + 32, 1e-3);

  stepWorld(30);  // falling: the prop goes with the body
  EXPECT_NEAR(prop->getWorldLoc().y, body->getY(), 1e-3);
  EXPECT_GT(body->getY(), 50);

  // A destroyed body leaves its prop where it stood.
  const double y = body->getY();
  body->destroy();
  EXPECT_EQ(fl::PhysicsBody::bodyOf(*prop), nullptr);
  EXPECT_NEAR(prop->getWorldLoc().x, 100, 1e-3);
  EXPECT_NEAR(prop->getWorldLoc().y, y, 1e-3);
  EXPECT_NEAR(prop->rot().z, 90, 1e-3);
}

TEST_F(PhysicsTest, EachTransformSetterKeepsWhatItIsNotGiven) {
  // A static body is not moved by gravity, and the world is never stepped here, so the setters
  // alone account for the values read back.
  auto body = world->addBody("static");
  body->setPos(10, 20);
  body->setAngle(45);
  EXPECT_NEAR(body->getX(), 10, 1e-4);
  EXPECT_NEAR(body->getAngle(), 45, 1e-4);
  body->setX(-5);
  EXPECT_NEAR(body->getY(), 20, 1e-4);
  body->setY(7);
  EXPECT_NEAR(body->getX(), -5, 1e-4);
  // addPos is relative: (-5, 7) plus (1, 2) gives (-4, 9), with the angle still at 45.
  body->addPos(1, 2);
  EXPECT_NEAR(body->getX(), -4, 1e-4);
  EXPECT_NEAR(body->getY(), 9, 1e-4);
  EXPECT_NEAR(body->getAngle(), 45, 1e-4);
  body->setPos(0, 0);
  EXPECT_NEAR(body->getAngle(), 45, 1e-4);
  EXPECT_THROW(body->setPos(NAN, 0), fl::ProgrammingError);
}

TEST_F(PhysicsTest, ADestroyedBodyLeavesTheWorldAndRefusesFurtherRequests) {
  auto box = addBox();
  // Held past the body's destruction to show that the handle itself stays usable for isDestroyed.
  auto fixture = box->getFixtureAt(1);
  box->destroy();
  EXPECT_TRUE(box->isDestroyed());
  EXPECT_TRUE(fixture->isDestroyed());
  EXPECT_TRUE(world->getBodies().empty());
  EXPECT_THROW(box->getPos(), fl::ProgrammingError);
  EXPECT_THROW(box->addRect(0, 0, 1, 1), fl::ProgrammingError);
  fixture->destroy();  // its body went first: nothing to do
  box->destroy();
  // Steps the world without the box, so that a trace of it left behind in the simulation has a
  // chance to show.
  stepWorld(3);
}

}  // namespace
}  // namespace vantor::testing
