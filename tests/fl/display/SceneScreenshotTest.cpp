// Scenes drawn headless to PNG: a rounded panel with a label whose words carry colour spans, and a
// dialog's dimming layer over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../FlFixture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/manager/SceneManager.hpp"
#include "support/ScreenshotChecks.hpp"

namespace {

using eng::headless::rgba;

// Panel and label share one centre. The members are public so that the test can reach the label's
// text box.
class PanelScene : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams&) override {
    // Tying the layer to the scene is enough for it to be drawn once the scene is open.
    layer = fl::make<fl::Layer>(fl::Params{{"scene", scene()}});
    panel = fl::Graphics::make(fl::Params{{"layer", layer}, {"width", 400}, {"height", 200}});
    panel->setLoc(0, -200);
    // The shape is drawn in the panel's own coordinates, from (0, 0) to (400, 200), while setLoc
    // places its centre. The pen colour becomes the bytes 51, 77 and 204; 0.3 x 255 is 76.5,
    // rounded up.
    panel->setPenColor(0.2, 0.3, 0.8).fillRoundRect(0, 0, 400, 200, 40, 40);
    // The tags give the colours the test looks for: ff3030 is 255, 48, 48 and 30ff30 is 48, 255,
    // 48. Words outside the tags stay white.
    label = fl::TextLabel::make(
        fl::Params{{"text", std::string("Score <c:ff3030>RED</> and <c:30ff30>GREEN</>")},
                   {"size", fl::List{380.0, 60.0}},
                   {"align", fl::List{std::string("center"), std::string("center")}},
                   {"textSize", 32},
                   {"layer", layer}});
    label->setLoc(0, -200);
  }
  std::shared_ptr<fl::Layer> layer;
  std::shared_ptr<fl::Graphics> panel;
  std::shared_ptr<fl::TextLabel> label;
};

// A dialog's dimming: a black rectangle one unit larger than the view on a layer coloured
// half-transparent black, with a white 200 x 100 box in the middle of a second layer.
class DimScene : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams&) override {
    dim = fl::make<fl::Layer>(fl::Params{{"scene", scene()}, {"color", fl::List{0, 0, 0, 0.5}}});
    // The pen is opaque; the halving comes from the layer's alpha of 0.5. Centred, the extra unit
    // reaches half a unit past each edge, so no bright rim is left. No member holds this shape:
    // being in the layer keeps it in the picture.
    fl::Graphics::make(fl::Params{{"layer", dim},
                                  {"width", dim->getViewWidth() + 1},
                                  {"height", dim->getViewHeight() + 1}})
        ->setPenColor(0, 0, 0, 1)
        .fillRect();
    // Made after the dimming layer, so it is drawn above it and its box stays white. World (0,
    // 200) puts the box's centre at window (384, 712).
    auto front = fl::make<fl::Layer>(fl::Params{{"scene", scene()}});
    fl::Graphics::make(
        fl::Params{{"layer", front}, {"width", 200}, {"height", 100}, {"loc", fl::List{0, 200}}})
        ->fillRect();
  }
  std::shared_ptr<fl::Layer> dim;
};

// The desktop view: window (384 + x, 512 + y) is world (x, y).
class SceneScreenshotTest : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
    // The font has to be in place before a scene is opened, because a label whose font names no
    // file throws. The scenes are later opened by the names registered below.
    installFont(fl::TextLabel::DEFAULT_FONT);
    fl::SceneManager::get().sceneFactory().modules().add<PanelScene>("scripts/panel-scene");
    fl::SceneManager::get().sceneFactory().modules().add<DimScene>("scripts/dim-scene");
  }
  // Writes the picture; copies it to $VANTOR_SCREENSHOT_DIR when that is set.
  void keepPng(const std::string& name) {
    auto png = renderToPng(name);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_FALSE(png.empty());
    vantor::testing::keepScreenshot(png, name);
  }
};

TEST_F(SceneScreenshotTest, PanelAndColouredLabelReachThePicture) {
  auto scene = fl::SceneManager::get().openScene("scripts/panel-scene");
  ASSERT_TRUE(scene);
  // The cast is unchecked. It holds because SetUp registered PanelScene under this name.
  auto& module = static_cast<PanelScene&>(*scene->sceneHandler());
  // The renderer has the display's own size, so window coordinates can be used directly as pixel
  // positions.
  eng::headless::SoftwareRenderer renderer(display().width(), display().height());
  ASSERT_TRUE(renderer.ok());
  renderer.render(display());
  // Panel: window x 184..584, y 212..412 (centred at 384, 512 - 200).
  EXPECT_EQ(renderer.pixel(200, 250), rgba(51, 77, 204)) << "inside the panel";
  // The panel's corner is at (184, 212). Two pixels in from both sides is still cut off by the
  // rounding, whereas three pixels below the middle of the top edge is inside.
  EXPECT_EQ(renderer.pixel(186, 214), rgba(0, 0, 0)) << "outside the rounded corner";
  EXPECT_EQ(renderer.pixel(384, 215), rgba(51, 77, 204)) << "the top edge between the corners";
  EXPECT_EQ(renderer.pixel(384, 500), rgba(0, 0, 0)) << "below the panel";
  EXPECT_TRUE(vantor::testing::textShowsColours(renderer, *module.label->textBox(), 384, 312,
                                                {{"the red span", 255, 48, 48},
                                                 {"the green span", 48, 255, 48},
                                                 {"the plain text", 255, 255, 255}}));

  keepPng("scene-panel.png");
}

TEST_F(SceneScreenshotTest, ADimmingLayerDarkensTheSceneBelowByHalf) {
  // Opening the second scene must leave the first one in the picture, or there would be nothing to
  // dim.
  fl::SceneManager::get().openScene("scripts/panel-scene");
  fl::SceneManager::get().openScene("scripts/dim-scene");
  eng::headless::SoftwareRenderer renderer(display().width(), display().height());
  ASSERT_TRUE(renderer.ok());
  renderer.render(display());
  // A pixel holds red in its top byte, then green, then blue; the lowest byte is ignored. Each
  // channel may be off by 2, which absorbs the rounding of the blend.
  auto near = [&](int x, int y, int r, int g, int b) {
    uint32_t p = renderer.pixel(x, y);
    int pr = p >> 24, pg = (p >> 16) & 255, pb = (p >> 8) & 255;
    return std::abs(pr - r) <= 2 && std::abs(pg - g) <= 2 && std::abs(pb - b) <= 2;
  };
  // Half of 51, 77 and 204 is 25.5, 38.5 and 102.
  EXPECT_TRUE(near(200, 250, 26, 38, 102)) << "the panel at half brightness";
  EXPECT_TRUE(near(384, 712, 255, 255, 255)) << "the dialog's own box is not dimmed";
  EXPECT_TRUE(near(0, 0, 0, 0, 0)) << "the dimming reaches the corners";
  keepPng("scene-dimmed.png");
}

}  // namespace
