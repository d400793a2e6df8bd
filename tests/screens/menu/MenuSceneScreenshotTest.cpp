// The main menu drawn headless with the generated art, mid-opening and settled, for both games on
// a tablet, a phone and a 16:9 view. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../ScreensFixture.hpp"
#include "base/Scalers.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "screens/menu/MenuScene.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

class MenuSceneScreenshot : public ScreensFixture,
                            public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(MenuSceneScreenshot, OpeningAndSettledMenuShowEveryButton) {
  const auto [device, game] = GetParam();
  boot(device.world(game));
  auto menu = openMenu();
  auto& module = moduleOf<screens::MenuScene>(menu);
  const std::string stem = std::string("menu-") + game + "-" + device.name;
  run(0.5);
  ASSERT_FALSE(world->screenshot(stem + "-opening.png").empty());
  run(2.5);
  const std::string png = world->screenshot(stem + "-settled.png");
  ASSERT_FALSE(png.empty());

  eng::headless::SoftwareRenderer picture(device.width, device.height);
  ASSERT_TRUE(picture.ok());
  picture.render(eng::Display::get());
  const auto& layer = *module.buttonLayer();
  auto around = [&](const fl::DisplayObject& o, double r) {
    const eng::Vec2 p = vantor::testing::Harness::windowPoint(layer, o.loc().x, o.loc().y);
    return eng::Rect{p.x - r, p.y - r, p.x + r, p.y + r};
  };
  // The options button's blue disc and the credits button's green one stand where they belong.
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, around(*module.lowerButtons()[1].button, 20),
                                            80, 110, 210, 50));
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, around(*module.lowerButtons()[2].button, 20),
                                            70, 160, 100, 50));

  // A blue ring spreads out from behind the options button: some moment within a ring's spacing
  // shows more blue just outside the disc than the sky around it had.
  const auto& options = *module.lowerButtons()[1].button;
  const eng::Vec2 centre =
      vantor::testing::Harness::windowPoint(layer, options.loc().x, options.loc().y);
  const double rim =
      vantor::testing::Harness::windowPoint(layer, options.loc().x + base::iPhoneAdjust(50), 0).x;
  auto blueAtRim = [&] {
    picture.render(eng::Display::get());
    int most = 0;
    for (int dy = -3; dy <= 3; ++dy)
      most = std::max(
          most,
          static_cast<int>(
              (picture.pixel(static_cast<int>(rim), static_cast<int>(centre.y) + dy) >> 8) & 0xff));
    return most;
  };
  int least = 255, most = 0;
  for (int i = 0; i < 24; ++i) {
    world->runFor(1.0 / 60);
    const int blue = blueAtRim();
    least = std::min(least, blue);
    most = std::max(most, blue);
  }
  EXPECT_GT(most - least, 12) << "the ring passes the rim";

  // The second comet on its way down between the title and the play groups.
  const auto& comet = *module.comets()->comets().l[1];
  ASSERT_TRUE(world->runUntil(
      [&] {
        return std::abs(comet.sprite->loc().y + base::iPhoneAdjust(240)) < base::iPhoneAdjust(30);
      },
      8));
  ASSERT_FALSE(world->screenshot(stem + "-comet.png").empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuSceneScreenshot,
                         ::testing::Combine(::testing::ValuesIn(kScreenshotDevices),
                                            ::testing::Values("swap", "slider")));

}  // namespace
}  // namespace vantor::testing
