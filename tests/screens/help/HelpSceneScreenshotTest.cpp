// The help scene and the reward scene drawn headless over the menu with the generated art, for
// both games on a tablet, a phone and a 16:9 view. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "../ScreensFixture.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/help/HelpScene.hpp"
#include "shell/app/SceneNames.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

class HelpSceneScreenshot : public ScreensFixture,
                            public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(HelpSceneScreenshot, TheBoardShowsTheFirstEntryAndTheCloseButton) {
  const auto [device, game] = GetParam();
  boot(game, "iOS", device.width, device.height);
  openMenu();
  run(3);
  fl::SceneOpenParams open;
  open.data = std::make_shared<shell::HelpParams>();
  auto help = fl::SceneManager::get().openScene(shell::HELP_SCENE, std::move(open));
  ASSERT_TRUE(help);
  run(0.1);
  const std::string png =
      world->screenshot(std::string("help-") + game + "-" + device.name + ".png");
  ASSERT_FALSE(png.empty());

  auto& module = moduleOf<screens::HelpScene>(help);
  eng::headless::SoftwareRenderer picture(device.width, device.height);
  ASSERT_TRUE(picture.ok());
  picture.render(eng::Display::get());
  // The "Game Play" title in the title colour, and the close button's red.
  const auto& title = *module.labels()[0];
  const auto& listLayer = *module.scroller()->getLayer();
  const eng::Vec2 t =
      vantor::testing::Harness::windowPoint(listLayer, module.scroller()->loc().x + title.loc().x,
                                            module.scroller()->loc().y + title.loc().y);
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, {t.x - 150, t.y - 40, t.x + 150, t.y + 40}, 69,
                                            0, 250, 60));
  const auto& close = *module.closeButton();
  const eng::Vec2 c =
      vantor::testing::Harness::windowPoint(*close.getLayer(), close.loc().x, close.loc().y);
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, {c.x - 12, c.y - 12, c.x + 12, c.y + 12}, 220,
                                            80, 110, 70));
}

INSTANTIATE_TEST_SUITE_P(Devices, HelpSceneScreenshot,
                         ::testing::Combine(::testing::ValuesIn(kScreenshotDevices),
                                            ::testing::Values("swap", "slider")));

}  // namespace
}  // namespace vantor::testing
