// One scene as the game's screens combine them, opened through the scene manager and drawn headless
// to PNG: a rounded panel, a label with colour spans and a scrolling vertical box of image buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "WidgetFixture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"
#include "fl/layout/VBoxLayout.hpp"
#include "fl/manager/SceneManager.hpp"
#include "support/ScreenshotChecks.hpp"

namespace {

using eng::headless::rgba;
using fl::List;
using fl::Params;
using Obj = std::shared_ptr<fl::DisplayObject>;

// The desktop view: window (384 + x, 512 + y) is world (x, y). The list window is 300 x 400 at
// window (234, 450); the panel is 500 x 140 centred at world (0, -300).
constexpr double kListLeft = 234, kListTop = 450;

// Builds every widget of the screen in onCreate, which runs when the scene manager opens the
// scene. The members keep the widgets reachable afterwards: the test gets this module back from
// the scene and reads the label's text box through it.
class MenuLikeScene : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams&) override {
    auto layer = fl::make<fl::Layer>(Params{{"scene", scene()}});
    // The shape is drawn in the panel's own 500 x 140 rectangle from (0, 0), while setLoc places
    // the panel's centre. World (0, -300) is window (384, 212), so the left edge lies at 384 - 250
    // = 134 and the top at 212 - 70 = 142.
    panel = fl::Graphics::make(Params{{"layer", layer}, {"width", 500}, {"height", 140}});
    panel->setLoc(0, -300);
    panel->setPenColor(0.1, 0.2, 0.6).fillRoundRect(0, 0, 500, 140, 30, 30);
    // Each span names its colour as hex RGB. ffd040 is 255, 208, 64 and 40d0ff is 64, 208, 255,
    // the two colours the test looks for, so change both places together.
    label =
        fl::TextLabel::make(Params{{"text", std::string("<c:ffd040>Arcade</> or <c:40d0ff>Zen</>")},
                                   {"size", List{460.0, 80.0}},
                                   {"align", List{std::string("center"), std::string("center")}},
                                   {"textSize", 40},
                                   {"layer", layer}});
    label->setLoc(0, -300);

    view = fl::make<fl::View>(Params{{"scene", scene()}});
    // The layer's size and place make the list window, and the view takes the same size. Its
    // middle is at 234 + 150 = 384, the middle of the desktop view.
    view->layer()->setSize(300, 400, true);
    view->layer()->setLoc(kListLeft, kListTop);
    view->setSize(300, 400);
    List items;
    const eng::Color colours[] = {
        {1, 0.3, 0.3, 1}, {0.3, 1, 0.3, 1}, {0.3, 0.3, 1, 1}, {1, 1, 0.3, 1}, {0.3, 1, 1, 1}};
    // Five buttons of 90 with four gaps of 10 make 490 of content in a window of 400. The fifth
    // covers 400 to 490, so it starts exactly at the lower edge and shows only after scrolling.
    for (const auto& c : colours)
      items.push_back(Obj(fl::make<fl::Button2>(
          Params{{"image", Obj(vantor::testing::Swatch::make(240, 90, c))}})));
    // The layout gets the window's own width and height, so "center" centres the buttons in the
    // window. The second gap value, 10, is the vertical one.
    scroller = fl::make<fl::Scroller>(Params{
        {"parent", Obj(view)},
        {"layout", std::shared_ptr<fl::BaseLayout>(fl::make<fl::VBoxLayout>(
                       Params{{"align", List{std::string("center"), std::string("top")}},
                              {"gap", List{5, 10}},
                              {"w", 300},
                              {"h", 400}}))},
        {"vScrollEnabled", true},
        {"hScrollEnabled", false},
        {"children", items},
    });
    scroller->updateComponent();
  }
  std::shared_ptr<fl::Graphics> panel;
  std::shared_ptr<fl::TextLabel> label;
  std::shared_ptr<fl::View> view;
  std::shared_ptr<fl::Scroller> scroller;
};

class MenuLikeSceneScreenshotTest : public vantor::testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    // The font and the bar texture must be in place before the scene opens, because its label and
    // scroller are created then. The module is registered under the same path that openScene is
    // given.
    installFont(fl::TextLabel::DEFAULT_FONT);
    writePng(fl::Scroller::BAR_TEXTURE, 10, 60);
    fl::SceneManager::get().sceneFactory().modules().add<MenuLikeScene>("scripts/menu-like");
  }
};

TEST_F(MenuLikeSceneScreenshotTest, PanelColouredLabelAndButtonListShareOneScene) {
  auto scene = fl::SceneManager::get().openScene("scripts/menu-like");
  ASSERT_TRUE(scene);
  frame(2);  // the layout pass and the scene manager's draw list
  // The cast is unchecked. It holds because the path opened above is registered for MenuLikeScene.
  auto& module = static_cast<MenuLikeScene&>(*scene->sceneHandler());
  eng::headless::SoftwareRenderer renderer(display().width(), display().height());
  ASSERT_TRUE(renderer.ok());
  renderer.render(display());

  // Panel: window x 134..634, y 142..282.
  EXPECT_EQ(renderer.pixel(150, 160), rgba(26, 51, 153)) << "inside the panel";
  EXPECT_EQ(renderer.pixel(135, 143), rgba(0, 0, 0)) << "outside the rounded corner";
  // (384, 212) is the label's centre in window pixels, from world (0, -300).
  EXPECT_TRUE(vantor::testing::textShowsColours(
      renderer, *module.label->textBox(), 384, 212,
      {{"the gold span", 255, 208, 64}, {"the blue span", 64, 208, 255}}));

  // Buttons: 90 high, 10 apart, centred in the 300-wide window; the fifth lies below the window.
  const int cx = static_cast<int>(kListLeft + 150);
  // Button i has its middle at 100 i + 45, so 45, 145 and 345 hit the first, second and fourth. A
  // channel of 0.3 comes out as 77.
  EXPECT_EQ(renderer.pixel(cx, static_cast<int>(kListTop + 45)), rgba(255, 77, 77));
  EXPECT_EQ(renderer.pixel(cx, static_cast<int>(kListTop + 145)), rgba(77, 255, 77));
  EXPECT_EQ(renderer.pixel(cx, static_cast<int>(kListTop + 95)), rgba(0, 0, 0)) << "a gap";
  EXPECT_EQ(renderer.pixel(cx, static_cast<int>(kListTop + 345)), rgba(255, 255, 77));
  // Without clipping this point would show the fifth button, which covers 400 to 490.
  EXPECT_EQ(renderer.pixel(cx, static_cast<int>(kListTop + 420)), rgba(0, 0, 0))
      << "clipped below the list window";

  auto png = renderToPng("menu-like-scene.png");
  ASSERT_FALSE(png.empty());
  vantor::testing::keepScreenshot(png, "menu-like-scene.png");
}

}  // namespace
