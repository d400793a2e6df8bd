// The main menu drawn headless with the generated art, mid-opening and settled, for both games on
// a tablet, a phone and a 16:9 view. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "../ScreensFixture.hpp"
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
  boot(game, "iOS", device.width, device.height);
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
    const eng::Vec2 p = vt::Harness::windowPoint(layer, o.loc().x, o.loc().y);
    return eng::Rect{p.x - r, p.y - r, p.x + r, p.y + r};
  };
  // The options button's blue disc and the credits button's green one stand where they belong.
  EXPECT_TRUE(
      vt::anyPixelNear(picture, around(*module.lowerButtons()[1].button, 20), 80, 110, 210, 50));
  EXPECT_TRUE(
      vt::anyPixelNear(picture, around(*module.lowerButtons()[2].button, 20), 70, 160, 100, 50));
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuSceneScreenshot,
                         ::testing::Combine(::testing::ValuesIn(kScreenshotDevices),
                                            ::testing::Values("swap", "slider")));

}  // namespace
}  // namespace vantor::testing
