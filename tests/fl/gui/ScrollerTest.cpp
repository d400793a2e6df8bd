/*
 * Drives a real scroller with touches sent straight to it and checks its position, range, glide,
 * snap back and scroll bar. The fixture puts the scroller in a small window on a framework layer;
 * down, move and up send the touches and y reads the result. A move acts at once, but the glide,
 * the snap back and the bar's fade advance only with engine frames, so the frame counts between
 * touches are part of what is tested.
 */
#include "fl/gui/Scroller.hpp"

#include <gtest/gtest.h>

#include "WidgetFixture.hpp"
#include "base/BaseGlobals.hpp"
#include "base/Scalers.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/layout/VBoxLayout.hpp"

namespace {

using fl::List;
using fl::Params;
using fl::Scroller;

// A 100 x 100 window holding a vertical list of three 100 x 200 boxes: 610 of content, so the
// position ranges from -510 to 0.
class ScrollerTest : public vantor::testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    writeBarTexture();
    layer = addFlLayer();
    window = fl::make<fl::Component>(Params{{"layer", layer}});
    window->setSize(100, 100);
    scroller = makeScroller(3);
    // Laying out here gives the tests the content size and the range without running a frame
    // first.
    scroller->updateComponent();
  }
  std::shared_ptr<Scroller> makeScroller(int items) {
    List children;
    for (int i = 0; i < items; ++i)
      children.push_back(
          std::shared_ptr<fl::DisplayObject>(vantor::testing::Swatch::make(100, 200)));
    return fl::make<Scroller>(Params{
        {"parent", std::shared_ptr<fl::DisplayObject>(window)},
        {"layout", std::shared_ptr<fl::BaseLayout>(fl::make<fl::VBoxLayout>(
                       Params{{"align", List{std::string("center"), std::string("top")}}}))},
        {"vScrollEnabled", true},
        {"hScrollEnabled", false},
        {"children", children},
    });
  }
  void writeBarTexture() { writePng(Scroller::BAR_TEXTURE, 10, 60); }
  double y() const { return scroller->loc().y; }
  void down(int idx = 1) { touch(*scroller, "touchDown", idx, 0, 0); }
  // A move carries its change in dy; the touch point itself stays at (0, 0).
  void move(double dy, int idx = 1) { touch(*scroller, "touchMove", idx, 0, 0, 0, dy); }
  void up(int idx = 1) { touch(*scroller, "touchUp", idx, 0, 0); }

  std::shared_ptr<fl::Layer> layer;
  std::shared_ptr<fl::Component> window;
  std::shared_ptr<Scroller> scroller;
};

// The lowest position is the window less the content: 100 - 610 = -510. An empty list keeps the
// window's height of 100.
TEST_F(ScrollerTest, TheContentSizeFollowsTheLayoutAndNeverFallsBelowTheWindow) {
  EXPECT_EQ(scroller->getHeight(), 610);
  auto b = scroller->scrollBoundaries();
  EXPECT_EQ(b.minY, -510);
  EXPECT_EQ(b.maxY, 0);
  auto shortList = makeScroller(0);
  shortList->updateComponent();
  EXPECT_EQ(shortList->getHeight(), 100);
}

TEST_F(ScrollerTest, WithoutALayoutTheContentFollowsTheChildrensEdgesAndCanShrink) {
  auto free = fl::make<Scroller>(Params{{"parent", std::shared_ptr<fl::DisplayObject>(window)}});
  auto child = vantor::testing::Swatch::make(50, 100);
  // Positions are centres, so the child's lower edge is at 300 + 100 / 2 = 350. At 50 it is at
  // 100, just the window's height.
  child->setPos(0, 300);
  free->addChild(child);
  free->ajustScrollSize();
  EXPECT_EQ(free->getHeight(), 350);
  child->setPos(0, 50);
  free->ajustScrollSize();
  EXPECT_EQ(free->getHeight(), 100);  // the window; the hit rectangle does not hold it at 350
}

TEST_F(ScrollerTest, OnlyTheFirstMovementOfAFrameMovesAndTheReleaseFlingsWithIt) {
  down();
  move(-30);
  move(-50);  // same frame: dropped
  EXPECT_EQ(y(), -30);
  frame();
  move(-20);
  EXPECT_EQ(y(), -50);
  up();
  EXPECT_TRUE(scroller->isScrolling());
  frame();
  EXPECT_EQ(y(), -70);  // the glide moves by the last movement's speed
  frame(200);
  EXPECT_FALSE(scroller->isScrolling());
  // The glide starts at -50 and adds 51 shrinking steps, about 199.07 in all. It ends near -249,
  // well inside the range, so no snap back follows.
  EXPECT_NEAR(y(), -50 - 20 * (1 - std::pow(0.9, 51)) / 0.1, 1e-6);
}

TEST_F(ScrollerTest, ATouchDownStopsAGlideAndASecondFingerIsIgnored) {
  // The speed is set directly to have a glide to stop. The touch-down clears it before the frame
  // can move the content, so y is still 0 when the second finger moves.
  scroller->setScrollingForce(0, -40);
  down(1);
  frame();
  EXPECT_FALSE(scroller->isScrolling());
  down(2);
  move(-10, 2);
  EXPECT_EQ(y(), 0);
  up(1);
  move(-10, 1);  // after the touch-up the same index still moves the content
  EXPECT_EQ(y(), -10);
}

TEST_F(ScrollerTest, APullPastTheEndSnapsBackToItInHalfASecond) {
  down();
  move(10);
  EXPECT_NEAR(y(), 2.153, 0.001);
  up();
  frame(5);  // 10, 3.15, 0.99, 0.31: the glide is over
  EXPECT_FALSE(scroller->isScrolling());
  // The pull's 2.153 and the glide's 10 + 3.15 + 0.99 + 0.31 add up to about 16.6. The way back is
  // an animation of its own that starts once the glide is over, which is why isScrolling is
  // already false while isAnimating is true.
  EXPECT_GT(y(), 16);
  EXPECT_TRUE(scroller->isAnimating());
  frame(31);
  EXPECT_NEAR(y(), 0, 1e-9);
  EXPECT_FALSE(scroller->isAnimating());
}

// With the default scales the call changes nothing. Once both are 0.5, the 40 is added at each
// vertical end, 0 + 40 = 40 and -510 - 40 = -550, and the content moves to the new upper end.
TEST_F(ScrollerTest, FixScaleWidensTheRangeOnlyOnScaledDevices) {
  scroller->fixScale(40);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(scroller->scrollBoundaries().maxY, 0);
  base::baseGlobals().wlp.GLOBAL_SCALE_X = base::baseGlobals().wlp.GLOBAL_SCALE_Y = 0.5;
  scroller->fixScale(40);
  EXPECT_EQ(y(), 40);
  EXPECT_EQ(scroller->scrollBoundaries().maxY, 40);
  EXPECT_EQ(scroller->scrollBoundaries().minY, -550);
  EXPECT_EQ(scroller->scrollBoundaries().maxX, 0);
}

TEST_F(ScrollerTest, ANewBarFadeStopsTheOneStillRunning) {
  down();
  up();
  auto bar = scroller->getBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->getLayer(), layer);
  // The bar's centre is half its adjusted width inside the layer's right edge, measured from the
  // layer's middle.
  EXPECT_EQ(bar->loc().x, (layer->getBounds()->width() - base::adjust(5)) / 2);
  frame(30);
  down();
  up();
  frame(40);  // 70 frames after the first touch, 40 after the second
  // A first fade left running would have dimmed the bar by now. Full alpha shows that the second
  // touch restarted the wait.
  EXPECT_EQ(bar->color().a, 1);
  frame(150);
  EXPECT_NEAR(bar->color().a, 0, 1e-9);
}

TEST_F(ScrollerTest, ADisposedScrollerEndsItsLoopAndLosesItsBar) {
  down();
  ASSERT_TRUE(scroller->getBar());
  const size_t before = engine().root()->childCount();
  // A weak pointer keeps the test from holding the bar alive. The bar may be freed or merely taken
  // off its layer; both pass.
  std::weak_ptr<fl::Sprite> bar = scroller->getBar();
  scroller->dispose();
  EXPECT_FALSE(scroller->getBar());
  EXPECT_FALSE(bar.lock() && bar.lock()->getLayer());
  // The scroller's loop leaves the engine root only as frames run, so the count is compared after
  // them.
  frame(2);
  EXPECT_LT(engine().root()->childCount(), before);
  EXPECT_EQ(scroller->getParent(), nullptr);
}

}  // namespace
