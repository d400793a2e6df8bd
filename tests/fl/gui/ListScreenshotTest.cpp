// A scrolling list as the game builds it: a view holding a scroller whose vertical box stacks image
// buttons, drawn headless to PNG, dragged and tapped through the real touch routing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "WidgetFixture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Scene.hpp"
#include "fl/gui/Button2.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"
#include "fl/layout/VBoxLayout.hpp"
#include "support/ScreenshotChecks.hpp"

namespace {

using eng::headless::rgba;
using fl::List;
using fl::Params;
using Obj = std::shared_ptr<fl::DisplayObject>;

// Six 300 x 100 buttons, 10 apart: 650 of content in a 400 x 600 window at window (184, 212).
constexpr double kLeft = 184, kTop = 212;
const eng::Color kColours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                               {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
const uint32_t kPixels[] = {rgba(255, 0, 0),   rgba(0, 255, 0),   rgba(0, 0, 255),
                            rgba(255, 255, 0), rgba(0, 255, 255), rgba(255, 0, 255)};

class ListScreenshotTest : public vantor::testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    writePng(fl::Scroller::BAR_TEXTURE, 10, 60);
    scene = fl::make<fl::Scene>();
    view = fl::make<fl::View>(Params{{"scene", std::shared_ptr<fl::Scene>(scene)}});
    view->layer()->setSize(400, 600, true);
    view->layer()->setLoc(kLeft, kTop);
    view->setSize(400, 600);
    List items;
    for (int i = 0; i < 6; ++i) {
      auto b = fl::make<fl::Button2>(
          Params{{"image", Obj(vantor::testing::Swatch::make(300, 100, kColours[i]))}});
      b->setOnClick(fl::Delegate([this, i](fl::Event&) { clicks.push_back(i); }));
      buttons.push_back(b);
      items.push_back(Obj(b));
    }
    scroller = fl::make<fl::Scroller>(Params{
        {"parent", Obj(view)},
        {"layout", std::shared_ptr<fl::BaseLayout>(fl::make<fl::VBoxLayout>(
                       Params{{"align", List{std::string("center"), std::string("top")}},
                              {"gap", List{5, 10}},
                              {"w", 400},
                              {"h", 600}}))},
        {"vScrollEnabled", true},
        {"hScrollEnabled", false},
        {"children", items},
    });
    for (auto& b : buttons)
      b->setContainer(scroller);
    scroller->updateComponent();
    frame();
  }
  // A finger on the scene in window pixels.
  void finger(const char* type, double x, double y) {
    fl::InputTouchEvent e(type);
    e.idx = 1;
    e.x = x, e.y = y;
    scene->dispatchEvent(e);
  }
  // The scene is not on the scene manager's stack, so its draw list is set here for each picture.
  void showList() { display().setRenderList({view->layer()}); }
  uint32_t pixelAt(double x, double y) {
    showList();
    eng::headless::SoftwareRenderer r(display().width(), display().height());
    r.render(display());
    return r.pixel(static_cast<int>(x), static_cast<int>(y));
  }
  std::string picture(const std::string& name) {
    showList();
    return renderToPng(name);
  }
  void keep(const std::string& png, const char* name) {
    ASSERT_FALSE(png.empty());
    vantor::testing::keepScreenshot(png, name);
  }

  std::shared_ptr<fl::Scene> scene;
  std::shared_ptr<fl::View> view;
  std::shared_ptr<fl::Scroller> scroller;
  std::vector<std::shared_ptr<fl::Button2>> buttons;
  std::vector<int> clicks;
};

TEST_F(ListScreenshotTest, TheListDrawsClippedScrollsUnderADragAndClicksOnlyOnAStillTap) {
  const double cx = kLeft + 200;
  // Button i spans window y kTop + 110 i to kTop + 110 i + 100.
  EXPECT_EQ(pixelAt(cx, kTop + 50), kPixels[0]);
  EXPECT_EQ(pixelAt(cx, kTop + 160), kPixels[1]);
  EXPECT_EQ(pixelAt(cx, kTop + 105), rgba(0, 0, 0)) << "the gap between two buttons";
  EXPECT_EQ(pixelAt(cx - 160, kTop + 50), rgba(0, 0, 0)) << "beside the centred buttons";
  EXPECT_EQ(pixelAt(cx, kTop + 595), kPixels[5]) << "the last button's top";
  EXPECT_EQ(pixelAt(cx, kTop + 620), rgba(0, 0, 0)) << "clipped below the window";
  keep(picture("list-top.png"), "list-top.png");

  // Drag up by 100 over four frames, starting on the first button, then let go.
  finger("touchDown", cx, kTop + 50);
  for (int i = 1; i <= 4; ++i) {
    finger("touchMove", cx, kTop + 50 - 25 * i);
    frame();
  }
  finger("touchUp", cx, kTop - 50);
  frame(120);
  EXPECT_TRUE(clicks.empty()) << "a drag does not click";
  EXPECT_FALSE(scroller->isScrolling());
  EXPECT_NEAR(scroller->loc().y, -50, 1e-9) << "rests at its lower end";
  EXPECT_EQ(pixelAt(cx, kTop + 10), kPixels[0]);
  EXPECT_EQ(pixelAt(cx, kTop + 590), kPixels[5]) << "the last button's bottom is in view";

  // A still tap on the third button clicks it alone.
  const double third = kTop + 220 - 50 + 50;
  finger("touchDown", cx, third);
  finger("touchUp", cx, third);
  EXPECT_EQ(clicks, (std::vector<int>{2}));
  finger("touchDown", cx, third);  // shows the scroll bar for the picture
  keep(picture("list-scrolled.png"), "list-scrolled.png");
  finger("touchUp", cx, third);
}

}  // namespace
