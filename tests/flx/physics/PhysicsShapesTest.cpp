// Every shape Box2D would abort the process on is refused before it gets there: the test program
// surviving the table is the point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "PhysicsTestSupport.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace vantor::testing {
namespace {

std::vector<double> regularPolygon(int n, double radius) {
  std::vector<double> coords;
  for (int i = 0; i < n; ++i) {
    double a = 2 * std::numbers::pi * i / n;
    coords.push_back(radius * std::cos(a));
    coords.push_back(radius * std::sin(a));
  }
  return coords;
}

struct BadShape {
  const char* what;
  std::function<void(fl::PhysicsBody&)> add;
};

TEST_F(PhysicsTest, ShapesBox2dWouldAbortOnAreRefused) {
  // At 0.06 m per unit Box2D's linear slop of 0.005 m is about 0.083 units.
  const BadShape cases[] = {
      {"polygon of 9 vertices", [](auto& b) { b.addPolygon(regularPolygon(9, 50)); }},
      {"polygon of 2 vertices",
       [](auto& b) {
         b.addPolygon({0, 0, 10, 0});
       }},
      {"collinear polygon",
       [](auto& b) {
         b.addPolygon({0, 0, 10, 0, 20, 0});
       }},
      {"collinear polygon, 4 points",
       [](auto& b) {
         b.addPolygon({0, 0, 10, 10, 20, 20, 5, 5});
       }},
      {"welded polygon",
       [](auto& b) {
         b.addPolygon({0, 0, 0.02, 0, 0, 0.02});
       }},
      {"sliver polygon",
       [](auto& b) {
         b.addPolygon({0, 0, 100, 0, 50, 1e-6});
       }},
      {"odd coordinates",
       [](auto& b) {
         b.addPolygon({0, 0, 10, 0, 10});
       }},
      {"polygon with NaN",
       [](auto& b) {
         b.addPolygon({0, 0, 10, 0, NAN, 10});
       }},
      {"zero-size box", [](auto& b) { b.addRect(5, 5, 5, 5); }},
      {"box of no width", [](auto& b) { b.addRect(0, 0, 0, 10); }},
      {"box thinner than the slop", [](auto& b) { b.addRect(0, 0, 0.03, 10); }},
      {"box with infinity", [](auto& b) { b.addRect(0, 0, INFINITY, 10); }},
      {"circle of radius 0", [](auto& b) { b.addCircle(0, 0, 0); }},
      {"circle of negative radius", [](auto& b) { b.addCircle(0, 0, -3); }},
      {"chain of one point",
       [](auto& b) {
         b.addEdges({0, 0});
       }},
      {"chain points 0.003 m apart",
       [](auto& b) {
         b.addEdges({0, 0, 0.05, 0, 10, 0});
       }},
      {"chain repeating a point",
       [](auto& b) {
         b.addEdges({0, 0, 10, 0, 10, 0});
       }},
      {"record rectangle lacking a corner",
       [](auto& b) {
         b.addPhysicsData({{{"shape", std::string("rectangle")}, {"xMin", 0.0}}});
       }},
  };
  auto body = world->addBody();
  for (const auto& c : cases) {
    EXPECT_THROW(c.add(*body), fl::ProgrammingError) << c.what;
  }
  EXPECT_TRUE(body->getFixtures().empty());
  stepWorld(3);
}

TEST_F(PhysicsTest, ShapesTooSmallForTheirDistanceFromTheOriginAreRefused) {
  // Box2D's inertia about the centre of mass cancels to zero here and it aborts.
  auto body = world->addBody();
  EXPECT_THROW(body->addCircle(5000, 0, 0.1), fl::ProgrammingError);
  EXPECT_TRUE(body->getFixtures().empty());
  body->addCircle(0, 0, 0.1);                         // at the origin it is fine
  world->addBody("static")->addCircle(5000, 0, 0.1);  // static bodies sum no mass

  // Beside a large shape it is fine too, until the large one weighs nothing.
  auto mixed = world->addBody();
  auto big = mixed->addCircle(0, 0, 10);
  mixed->addCircle(5000, 0, 0.1);
  big->setDensity(0);
  EXPECT_THROW(mixed->resetMassData(), fl::ProgrammingError);
  stepWorld(3);
}

TEST_F(PhysicsTest, ShapesAtTheLimitsAreTaken) {
  auto body = world->addBody();
  auto octagon = body->addPolygon(regularPolygon(8, 50));
  EXPECT_EQ(octagon->getVertices().size(), 8u);
  // A non-convex outline becomes its hull; the inner point drops out.
  auto hull = body->addPolygon({0, 0, 40, 0, 20, 5, 40, 40, 0, 40});
  EXPECT_EQ(hull->getVertices().size(), 4u);
  // A box given by its corners in the other order is the same box.
  expectRect(boundsOf(*body->addRect(30, 40, 0, 0)), 0, 0, 30, 40);
  auto circle = body->addCircle(3, 4, 5);
  EXPECT_NEAR(circle->getRadius(), 5, 1e-4);
  EXPECT_NEAR(circle->getVertices()[0].x, 3, 1e-4);
  auto chain = body->addEdges({0, 0, 0.1, 0, 50, 10});  // 0.006 m apart: just over the slop
  EXPECT_EQ(chain->getShapeType(), fl::PhysicsFixture::ShapeType::Chain);
  EXPECT_EQ(chain->getVertices().size(), 3u);
  EXPECT_EQ(body->getFixtures().size(), 5u);
  stepWorld(3);
}

TEST_F(PhysicsTest, AChainDrawnLeftToRightHoldsThingsUpFromAbove) {
  world->addBody("static")->addEdges({-200, 100, 0, 110, 200, 100});
  auto ball = world->addBody();
  ball->addCircle(0, 0, 5);
  stepWorld(400);
  EXPECT_NEAR(ball->getY(), 105, 2.0);  // resting on the chain's middle point, radius 5 above it
}

}  // namespace
}  // namespace vantor::testing
