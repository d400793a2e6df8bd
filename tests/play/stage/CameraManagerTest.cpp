// The camera shake: random whole offsets up to 5 every 0.05 s, each shake ending a second later.
#include "play/stage/CameraManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../support/HudWorld.hpp"

namespace vantor::testing {
namespace {

TEST(CameraManager, TwoBombsHalfASecondApartStopAtTheFirstEnd) {
  HudWorld world;
  world.makeLayers();
  auto& cam = play::cameraManager();
  cam.init({world.hud, world.board, world.control, world.tutorial});
  EXPECT_EQ(world.board->camera(), cam.camera);
  EXPECT_FALSE(world.background->camera()) << "the backgrounds stay still";
  cam.shake();
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    world.run(1.0 / 60);
    const auto& l = cam.camera->loc();
    EXPECT_LE(std::abs(l.x), 5);
    EXPECT_LE(std::abs(l.y), 5);
    EXPECT_EQ(l.x, std::round(l.x));
    seen.insert(static_cast<int>(l.x));
  }
  EXPECT_GT(seen.size(), 2u) << "the offset changes";
  cam.shake();  // 0.5 s after the first
  world.run(0.55);
  EXPECT_FALSE(cam.shaking) << "the first end stops both";
  EXPECT_EQ(cam.camera->loc().x, 0);
  world.run(1);
  EXPECT_EQ(cam.camera->loc().x, 0);
  cam.shake();
  cam.destroy();
  world.run(2);
  EXPECT_FALSE(cam.camera);
}

}  // namespace
}  // namespace vantor::testing
