// A panel holding a themed button, and a message box that has popped in and typed its page, drawn
// headless to PNG with the generated skins and font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/TextLabel.hpp"
#include "flx/gui/Button.hpp"
#include "flx/gui/MessageBox.hpp"
#include "flx/gui/Panel.hpp"
#include "flx/gui/ThemedWidgetFixture.hpp"
#include "support/ScreenshotChecks.hpp"

namespace {

class WidgetScreenshotTest : public vantor::testing::ThemedWidgetFixture {
 protected:
  void SetUp() override {
    ThemedWidgetFixture::SetUp();
    const char* assets = std::getenv("VANTOR_ASSET_DIR");
    if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "skins/panel.png"))
      GTEST_SKIP() << "no generated assets";
    engine().env().resourceDir = assets;
  }
};

TEST_F(WidgetScreenshotTest, APanelWithAButtonAndAMessageBox) {
  auto layer = fl::make<fl::Layer>();
  display().setRenderList({layer});

  // World origin at the window's centre (384, 512).
  auto panel = fl::make<fl::Panel>({{"layer", layer}, {"size", fl::List{600, 360}}});
  panel->setLoc(0, -200);
  auto button = fl::make<fl::Button>({{"text", std::string("Start")}, {"size", fl::List{260, 90}}});
  panel->addChild(button);
  button->setLoc(0, 40);
  auto box = fl::make<fl::MessageBox>(
      {{"layer", layer},
       {"size", fl::List{560, 200}},
       {"text", std::string("The message box types its text out page by page.")}});
  box->setLoc(0, 250);
  box->show();
  frame(40);
  touch(*box, fl::Event::TOUCH_DOWN, 1, 0, 250);  // the whole page at once
  frame();
  ASSERT_FALSE(box->isBusy());

  eng::headless::SoftwareRenderer r(display().width(), display().height());
  ASSERT_TRUE(r.ok());
  r.render(display());
  const std::string png = renderToPng("flx-widgets.png");
  ASSERT_FALSE(png.empty());
  vantor::testing::keepScreenshot(png, "flx-widgets.png");

  // Nothing but the clear colour outside the widgets.
  EXPECT_EQ(r.pixel(20, 20), r.pixel(380, 120));
  // The panel's corner stays round and unstretched: its very corner pixel is clear, a pixel 30
  // in from both edges is panel.
  const uint32_t clear = r.pixel(5, 5);
  EXPECT_EQ(r.pixel(84 + 1, 132 + 1), clear);
  EXPECT_NE(r.pixel(84 + 30, 132 + 30), clear);
  // Black text in the button and in the message box.
  EXPECT_TRUE(vantor::testing::anyPixelNear(r, {274, 307, 494, 377}, 0, 0, 0, 60));
  EXPECT_TRUE(vantor::testing::anyPixelNear(r, {124, 682, 644, 842}, 0, 0, 0, 60));
}

}  // namespace
