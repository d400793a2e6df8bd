#pragma once
// A fresh engine and a default physics world per test, with a static ground and helpers to read
// shapes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Geometry.hpp"
#include "flx/physics/PhysicsBody.hpp"
#include "flx/physics/PhysicsCollisionEvent.hpp"
#include "flx/physics/PhysicsFixture.hpp"
#include "flx/physics/PhysicsWorld.hpp"

namespace vantor::testing {

// The box around a fixture's points (a circle's centre for a circle).
inline eng::Rect boundsOf(const fl::PhysicsFixture& fixture) {
  auto points = fixture.getVertices();
  eng::Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const auto& p : points) {
    r.xMin = std::min(r.xMin, p.x), r.yMin = std::min(r.yMin, p.y);
    r.xMax = std::max(r.xMax, p.x), r.yMax = std::max(r.yMax, p.y);
  }
  return r;
}

inline void expectRect(const eng::Rect& r, double xMin, double yMin, double xMax, double yMax) {
  constexpr double tol = 1e-3;
  EXPECT_NEAR(r.xMin, xMin, tol);
  EXPECT_NEAR(r.yMin, yMin, tol);
  EXPECT_NEAR(r.xMax, xMax, tol);
  EXPECT_NEAR(r.yMax, yMax, tol);
}

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { world = fl::PhysicsWorld::make(); }
  eng::Engine& engine() { return eng::Engine::get(); }
  // A static slab whose top lies at y = 100, from x = -200 to 200.
  std::shared_ptr<fl::PhysicsBody> addGround() {
    return world->createRect(-200, 100, 400, 20, {{"type", std::string("static")}});
  }
  // A 10 × 10 dynamic box whose bottom starts at y = 10.
  std::shared_ptr<fl::PhysicsBody> addBox() { return world->createRect(-5, 0, 10, 10); }
  void stepWorld(int n) {
    for (int i = 0; i < n; ++i)
      world->step(eng::Engine::kStep);
  }

  std::shared_ptr<fl::PhysicsWorld> world;
};

}  // namespace vantor::testing
