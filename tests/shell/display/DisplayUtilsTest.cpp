#include "shell/display/DisplayUtils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResetAllContexts.hpp"
#include "base/DeviceFixture.hpp"
#include "eng/gfx/Layer.hpp"

using vantor::testing::DeviceTest;

namespace {

class DisplayUtilsTest : public DeviceTest {
 protected:
  eng::Engine& engine() { return eng::Engine::get(); }
};

// 200 units at speed 0.3: 400 design units are 400 world units on wide screens, 200 on phones.
TEST_F(DisplayUtilsTest, MoveToTakesDistanceOverAdjustedSpeed) {
  struct Case {
    const char* os;
    int w, h;
    double delay;
    double seconds;
    int stepsToArrive;  // the run's first step, the delay, then the move
  };
  const std::vector<Case> cases = {
      {"Android", 720, 1280, 0, 0.15, 1 + 9},
      {"iOS", 750, 1334, 0, 0.3, 1 + 18},  // a 640 x 1136 view
      {"Android", 720, 1280, 0.1, 0.15, 1 + 6 + 9},
  };
  for (const auto& c : cases) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    boot(c.os, c.w, c.h);
    EXPECT_DOUBLE_EQ(shell::moveDuration(200, 0.3), c.seconds) << c.os;
    auto piece = eng::Prop::make();
    piece->setLoc(10, 20);
    int arrived = -1;
    auto anim = shell::moveTo(
        piece, 10, 220, 0.3, c.delay, [&] { arrived = static_cast<int>(engine().steps()); },
        eng::Ease::Linear);
    ASSERT_TRUE(anim);
    engine().step(60);
    EXPECT_EQ(arrived, c.stepsToArrive) << c.os << " delay " << c.delay;
    EXPECT_NEAR(piece->loc().y, 220, 1e-9);
    EXPECT_EQ(piece->loc().x, 10);
    EXPECT_EQ(anim->commandCount(), 0u);  // released itself
  }
}

TEST_F(DisplayUtilsTest, MoveToEdgeCases) {
  boot("Android", 720, 1280);
  EXPECT_DOUBLE_EQ(shell::moveDuration(1, 0.3), 0);      // 0.00075 s rounds to nothing
  EXPECT_DOUBLE_EQ(shell::moveDuration(10, 0.5), 0.01);  // 0.0125 rounds down to 0.01
  EXPECT_DOUBLE_EQ(shell::moveDuration(6, 1), 0.02);     // 0.015 rounds up
  EXPECT_EQ(shell::moveTo(nullptr, 1, 1, 0.3, 0), nullptr);

  auto still = eng::Prop::make();
  still->setLoc(5, 5);
  bool called = false;
  shell::moveTo(still, 5, 5, 0.3, 0, [&] { called = true; });
  engine().step(2);
  EXPECT_TRUE(called);
  EXPECT_EQ(still->loc().x, 5);
}

TEST_F(DisplayUtilsTest, ConvertTouchPosIntoLayerUnits) {
  struct Case {
    const char* os;
    int w, h;
    double x, y, layerScale, expectX, expectY;
  };
  const std::vector<Case> cases = {
      {"iOS", 750, 1334, 375, 667, 1, 0, 0},          // the centre
      {"iOS", 750, 1334, 750, 0, 1, 320, -568},       // 640 x 1136 view on a 750-pixel screen
      {"iOS", 750, 1334, 750, 1334, 2, 160, 284},     // a layer scaled by 2
      {"Android", 720, 1280, 0, 1280, 1, -360, 640},  // view = screen
  };
  for (const auto& c : cases) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    boot(c.os, c.w, c.h);
    auto layer = eng::Layer::make();
    layer->setScl(c.layerScale, c.layerScale);
    EXPECT_NEAR(shell::convertTouchPosX(c.x, layer), c.expectX, 1e-9) << c.os << " " << c.x;
    EXPECT_NEAR(shell::convertTouchPosY(c.y, layer), c.expectY, 1e-9) << c.os << " " << c.y;
  }
  EXPECT_NEAR(shell::convertTouchPosX(0), -360, 1e-9);  // no layer: scale 1
}

// A display class with its own dispose.
struct Disposable : eng::Prop {
  int disposed = 0;
  void dispose() { ++disposed; }
};

TEST_F(DisplayUtilsTest, SafeDestroyDisposesOrTakesOutOfTheLayer) {
  shell::safeDestroy(std::shared_ptr<eng::Prop>());
  auto layer = eng::Layer::make();
  auto plain = eng::Prop::make();
  layer->insertProp(plain);
  shell::safeDestroy(plain);
  EXPECT_EQ(plain->layer(), nullptr);
  EXPECT_EQ(layer->propCount(), 0u);
  shell::safeDestroy(plain);  // not in a layer: nothing

  auto own = std::make_shared<Disposable>();
  layer->insertProp(own);
  shell::safeDestroy(own);
  EXPECT_EQ(own->disposed, 1);
  EXPECT_EQ(layer->propCount(), 1u);  // its dispose decides
}

TEST_F(DisplayUtilsTest, BackgroundCoversTheView) {
  struct Case {
    const char* os;
    int w, h;
    double bgW, bgH, scale, expected;
  };
  const std::vector<Case> cases = {
      {"Android", 720, 1280, 720, 1000, 1, 1.28},  // height decides
      {"Android", 720, 1280, 360, 1280, 1, 2},     // width decides
      {"iOS", 750, 1334, 640, 1136, 0.5, 0.5},     // 0.5 world scale, already covering
      {"Android", 480, 854, 720, 1280, 2, 1},      // 2x-downscaled device (global scale 2): halved
  };
  for (const auto& c : cases) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    boot(c.os, c.w, c.h);
    auto bg = eng::Prop::make();
    bg->setBoundsOverride(eng::Rect{-c.bgW / 2, -c.bgH / 2, c.bgW / 2, c.bgH / 2});
    bg->setScl(c.scale, c.scale);
    shell::scaleBackgroundToViewSize(bg);
    EXPECT_NEAR(bg->scl().x, c.expected, 1e-9) << c.os << " " << c.bgW << "x" << c.bgH;
    EXPECT_NEAR(bg->scl().y, c.expected, 1e-9);
  }
}

}  // namespace
