// The credits list: its entries and paddings, a tap on a link, and a drag that starts on one.
#include "screens/dialog/CreditsList.hpp"

#include <gtest/gtest.h>

#include "fl/display/Sprite.hpp"
#include "fl/layout/BoxLayout.hpp"
#include "screens/BoardPane.hpp"
#include "screens/dialog/DialogFixture.hpp"
#include "shell/app/AppDelegate.hpp"

namespace vantor::testing {
namespace {

// The helpers read the list through the open dialog of a DialogWorld, so each needs the credits to
// be open, and what they return by reference lasts no longer than that dialog.
class CreditsListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets())
      GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  }
  static const screens::CreditsList& list(const DialogWorld& w) { return w.dialog()->credits(); }
  static std::shared_ptr<fl::DisplayObject> entry(const DialogWorld& w, const std::string& name) {
    return list(w).scroller->getChildByName(name);
  }
  static std::vector<std::string> opened(const DialogWorld& w) {
    std::vector<std::string> urls;
    for (const auto& call : w.world.bridges().log->calls())
      if (call.rfind("ios.openUrl ", 0) == 0) urls.push_back(call.substr(12));
    return urls;
  }
  // A point of a list entry in window pixels.
  static eng::Vec2 onScreen(const DialogWorld& w, const fl::DisplayObject& e) {
    // The world location includes how far the list has scrolled, so a point taken before a scroll
    // is stale after it.
    const auto p = e.getWorldLoc();
    return HeadlessWorld::windowPoint(*list(w).view->layer(), p.x, p.y);
  }
};

// The padding goes above and below the entries and never at the sides. It does not grow with the
// view in one scale: 320x480 has 0, 640x960 has 140 and 768x1024 only 50.
TEST_F(CreditsListTest, PaddingsPerViewClass) {
  for (auto [device, padding] : {std::pair{TestDevice{"320x480", "iOS", 320, 480}, 0.0},
                                 std::pair{TestDevice{"640x960", "iOS", 640, 960}, 140.0},
                                 std::pair{TestDevice{"640x1136", "iOS", 640, 1136}, 140.0},
                                 std::pair{TestDevice{"768x1024", "iOS", 768, 1024}, 50.0},
                                 std::pair{TestDevice{"1536x2048", "iOS", 1536, 2048}, 270.0}}) {
    // Each pass has its own world, gone before the next device's is made, because layouts are
    // chosen from the current view.
    DialogWorld w(device);
    w.open("credits");
    auto layout = std::dynamic_pointer_cast<fl::BoxLayout>(list(w).scroller->getLayout());
    ASSERT_TRUE(layout);
    const auto [left, top, right, bottom] = layout->getPadding();
    EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{0.0, padding, 0.0, padding}))
        << device.name;
  }
}

TEST_F(CreditsListTest, ATapOnALinkOpensItOnceAndTheCreditsStay) {
  DialogWorld w;
  w.open("credits");
  const auto& urls = shell::appDelegate().links;
  auto twitter = entry(w, "Follow us on Twitter");
  ASSERT_TRUE(twitter);
  const auto p = onScreen(w, *twitter);
  w.world.tap(p.x, p.y);
  w.run(1.0 / 60);
  // Comparing the whole list checks the address and the count together; a second opening would
  // make it two entries long.
  EXPECT_EQ(opened(w), std::vector<std::string>{urls.twitterUrl});
  EXPECT_TRUE(w.dialogOpen());
  // Every link is there.
  for (const char* caption :
       {"Our Website", "Find us on Facebook", "Like Tilmora", screens::ENGINE_CAPTION})
    EXPECT_TRUE(entry(w, caption)) << caption;
}

// The caption changes with the engine type the world starts with, and the entry is looked up by
// that same caption.
TEST_F(CreditsListTest, TheGamePageLinkNamesTheRunningGame) {
  for (auto [game, name] :
       {std::pair{"swap", "Like Tilmora"}, std::pair{"slider", "Like Drivona"}}) {
    DialogWorld w(TestDevice{"768x1024", "iOS", 768, 1024}, game);
    w.open("credits");
    auto link = std::dynamic_pointer_cast<fl::Button2>(entry(w, std::string(name)));
    ASSERT_TRUE(link) << game;
    auto label = std::dynamic_pointer_cast<fl::TextLabel>(link->getImage());
    ASSERT_TRUE(label) << game;
    // The label may hold more than the caption, so it is searched for the name and not compared
    // whole.
    EXPECT_NE(label->getText().find(name), std::string::npos) << label->getText();
  }
}

TEST_F(CreditsListTest, ADragThatStartsOnALinkScrollsAndOpensNothing) {
  DialogWorld w;
  w.open("credits");
  auto site = entry(w, "Our Website");
  const auto p = onScreen(w, *site);
  const double before = list(w).scroller->loc().y;
  w.world.touchDown(p.x, p.y);
  // Eight moves of 10 pixels with a frame before each let the list see a drag and not one jump.
  // The finger ends 80 pixels up and is released there.
  for (int i = 1; i <= 8; ++i) {
    w.run(1.0 / 60);
    w.world.touchMove(p.x, p.y - 10 * i);
  }
  w.run(1.0 / 60);
  w.world.touchUp(p.x, p.y - 80);
  w.run(1.0 / 60);
  // A smaller y is higher up. The bound of 20 is well below the 80 pixels dragged, so the test
  // does not depend on the exact distance scrolled.
  EXPECT_LT(list(w).scroller->loc().y, before - 20) << "the list moved up";
  EXPECT_TRUE(opened(w).empty());
}

TEST_F(CreditsListTest, ScrolledToItsEndTheEngineCreditShowsInTheWindow) {
  for (const TestDevice& d :
       {TestDevice{"768x1024", "iOS", 768, 1024}, TestDevice{"640x960", "iOS", 640, 960},
        TestDevice{"1536x2048", "iOS", 1536, 2048}}) {
    DialogWorld w(d);
    w.open("credits");
    auto credit = entry(w, screens::ENGINE_CAPTION);
    const auto bounds = list(w).scroller->scrollBoundaries();
    // The list's end is at the lowest y, where the content stands highest. The half second that
    // follows outlasts the 0.1 s scroll.
    list(w).scroller->scrollTo(bounds.minX, bounds.minY, 0.1);
    w.run(0.5);
    const auto p = onScreen(w, *credit);
    const auto& layer = *list(w).view->layer();
    // The layer's origin is at its centre, so its edges lie half a span either way. Taking the
    // lesser and the greater below makes the check independent of which way y runs in the window.
    const auto top = HeadlessWorld::windowPoint(layer, 0, -layer.viewport()->spanY / 2);
    const auto bottom = HeadlessWorld::windowPoint(layer, 0, layer.viewport()->spanY / 2);
    EXPECT_GT(p.y, std::min(top.y, bottom.y)) << d.name;
    EXPECT_LT(p.y, std::max(top.y, bottom.y)) << d.name;
  }
}

// On every device class and on views no class names, the list window stands inside the board's
// pane, its thumb shows that the list scrolls, and at the list's end the engine's logo shows
// whole in the window.
TEST_F(CreditsListTest, TheWindowStaysInsideTheBoardAndTheLogoShowsWholeAtTheEnd) {
  for (const TestDevice& d :
       {TestDevice{"320x480", "iOS", 320, 480}, TestDevice{"640x1136", "iOS", 640, 1136},
        TestDevice{"768x1024", "iOS", 768, 1024}, TestDevice{"1536x2048", "iOS", 1536, 2048},
        TestDevice{"1125x2436", "iOS", 1125, 2436}, TestDevice{"1440x3040", "Android", 1440, 3040},
        TestDevice{"600x1024", "Android", 600, 1024}}) {
    SCOPED_TRACE(d.name);
    DialogWorld w(d);
    w.open("credits");
    w.run(0.5);
    const auto& board = *w.shown().basicDialog.board;
    const screens::PixelRect drawn = drawnRect(*board.getLayer(), board);
    const eng::Rect window = list(w).view->layer()->clipRect();
    // The rim is a share of the board as drawn, so the same rule fits every view size.
    const double rimX = drawn.width() * screens::kBoardRimAcross;
    const double rimY = drawn.height() * screens::kBoardRimDown;
    EXPECT_GE(window.xMin, drawn.x0 + rimX);
    EXPECT_LE(window.xMax, drawn.x1 - rimX);
    // Below, the list keeps a further hundredth of the board's width clear: 6 pixels for a board
    // 600 wide.
    EXPECT_LE(window.yMax, drawn.y1 - rimY - 0.01 * drawn.width());
    // A thumb with no length would mean that there is nothing to scroll.
    ASSERT_GT(list(w).thumb->place().thumbLength, 0);

    std::shared_ptr<fl::Sprite> logo;
    // Children of other types give null and are passed over. The last sprite in the list is taken,
    // so a sprite added after the logo would be measured in its place.
    for (const auto& child : list(w).scroller->getChildren())
      if (auto sprite = std::dynamic_pointer_cast<fl::Sprite>(child)) logo = sprite;
    ASSERT_TRUE(logo);
    const auto bounds = list(w).scroller->scrollBoundaries();
    list(w).scroller->scrollTo(bounds.minX, bounds.minY, 0.1);
    w.run(0.5);
    // Measured after the scroll, since the logo's place in the window moves with the list.
    const screens::PixelRect shown = drawnRect(*list(w).view->layer(), *logo);
    EXPECT_GE(shown.y0, window.yMin);
    EXPECT_LE(shown.y1, window.yMax);
    EXPECT_GE(shown.x0, window.xMin);
    EXPECT_LE(shown.x1, window.xMax);
  }
}

}  // namespace
}  // namespace vantor::testing
