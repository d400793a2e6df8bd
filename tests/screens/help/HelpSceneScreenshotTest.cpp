// The help scene and the reward scene drawn headless over the menu with the generated art, for
// both games on a tablet, a phone and a 16:9 view. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>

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
  boot(device.world(game));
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
  // The first text keeps off the board's rim on either side, even on phones where it runs to
  // within a few units of the screen's edges: the columns just outside its characters show the
  // pale pane, never the dark frame.
  const auto& text = *module.labels()[1];
  const auto bounds = text.getTextBounds();
  ASSERT_TRUE(bounds);
  const double textX = module.scroller()->loc().x + text.loc().x;
  const double textY = module.scroller()->loc().y + text.loc().y;
  // A label drawn at the device's resolution carries the global scale on its own.
  const auto& scale = text.eng::TextBox::scl();
  const eng::Vec2 a = vantor::testing::Harness::windowPoint(
      listLayer, textX + scale.x * bounds->xMin, textY + scale.y * bounds->yMin);
  const eng::Vec2 b = vantor::testing::Harness::windowPoint(
      listLayer, textX + scale.x * bounds->xMax, textY + scale.y * bounds->yMax);
  const double top = std::min(a.y, b.y),
               bottom = std::min<double>(std::max(a.y, b.y), device.height);
  for (const double edge : {std::min(a.x, b.x) - 3, std::max(a.x, b.x) + 1}) {
    bool onRim = false;
    for (int y = static_cast<int>(top); y < bottom && !onRim; ++y)
      for (int x = static_cast<int>(edge); x < edge + 2; ++x)
        onRim = onRim || (picture.pixel(x, y) >> 24) < 90;
    EXPECT_FALSE(onRim) << "the help text touches the board's frame at x " << edge;
  }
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
