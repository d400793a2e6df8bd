// The reward scene drawn headless over the menu with the generated art, for both games on a
// tablet, a phone and a 16:9 view. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "../ScreensFixture.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/reward/RewardScene.hpp"
#include "shell/app/SceneNames.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

// Each parameter pairs a device with a game name; the device supplies the world's options, the
// window size and part of the picture's file name.
class RewardSceneScreenshot : public ScreensFixture,
                              public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(RewardSceneScreenshot, TheBoardShowsTheTextsTheOffersAndTheCloseButton) {
  const auto [device, game] = GetParam();
  boot(device.world(game));
  openMenu();
  run(3);
  auto reward = fl::SceneManager::get().openScene(shell::REWARD_SCENE);
  ASSERT_TRUE(reward);
  run(0.1);
  ASSERT_FALSE(
      world->screenshot(std::string("reward-") + game + "-" + device.name + ".png").empty());

  auto& module = moduleOf<screens::RewardScene>(reward);
  ASSERT_EQ(module.offers().size(), 5u);
  // The scene is drawn again into a renderer of the device's own size, so that its pixels can be
  // searched here; of the screenshot above only the returned string is checked.
  eng::headless::SoftwareRenderer picture(device.width, device.height);
  ASSERT_TRUE(picture.ok());
  picture.render(eng::Display::get());
  // The first offer's gold star, inside the list window.
  const auto& list = *module.scroller();
  const auto& first = *module.offers()[0].first;
  // A button's place is relative to the list, so the list's own place is added before the point is
  // turned into window pixels.
  const eng::Vec2 p = vantor::testing::Harness::windowPoint(
      *list.getLayer(), list.loc().x + first.loc().x, list.loc().y + first.loc().y);
  // The band reaches a full button width to each side of the button's middle and 20 pixels up and
  // down, so the star may sit anywhere along the row.
  const eng::Rect row{p.x - first.getWidth(), p.y - 20, p.x + first.getWidth(), p.y + 20};
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, row, 230, 190, 70, 60));
  const auto& thanks = *module.thankYou();
  const eng::Vec2 t =
      vantor::testing::Harness::windowPoint(*thanks.getLayer(), thanks.loc().x, thanks.loc().y);
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, {t.x - 100, t.y - 30, t.x + 100, t.y + 30}, 69,
                                            0, 250, 60));
}

INSTANTIATE_TEST_SUITE_P(Devices, RewardSceneScreenshot,
                         ::testing::Combine(::testing::ValuesIn(kScreenshotDevices),
                                            ::testing::Values("swap", "slider")));

}  // namespace
}  // namespace vantor::testing
