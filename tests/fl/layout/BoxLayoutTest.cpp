/*
 * Checks the box layout on sizes alone, with no display objects. contentSize adds up children,
 * gaps and paddings; arrange goes on to return the parent's size and the children's centres,
 * measured from the middle of the w x h box. The vertical and horizontal classes differ in their
 * direction, whose horizontal value is spelled "horizotal" and must be matched as it stands.
 */
#include "fl/layout/BoxLayout.hpp"

#include <gtest/gtest.h>

#include "fl/core/Make.hpp"
#include "fl/layout/HBoxLayout.hpp"
#include "fl/layout/VBoxLayout.hpp"

namespace {

using fl::BaseLayout;
using fl::BoxLayout;
using fl::List;
using fl::Params;
using Items = std::vector<BoxLayout::Item>;

// Heights add up with a gap between neighbours, 40 + 5 + 40 = 85, and the width is the widest
// child's. Padding runs left, top, right, bottom, so an empty box is 3 + 4 = 7 wide and 7 + 2 = 9
// high.
TEST(BoxLayout, VerticalContentHeightSumsChildrenAndGaps) {
  auto layout = fl::make<fl::VBoxLayout>();
  EXPECT_EQ(layout->contentSize({{30, 40}}), (std::pair<double, double>{30, 40}));
  EXPECT_EQ(layout->contentSize({{30, 40}, {50, 40}}), (std::pair<double, double>{50, 85}));
  layout->setPadding(3, 7, 4, 2);
  EXPECT_EQ(layout->contentSize({}), (std::pair<double, double>{7, 9}));
}

TEST(BoxLayout, CenterTopPlacesChildrenDownFromTheTopOfTheBox) {
  auto layout = fl::make<fl::VBoxLayout>(
      Params{{"align", List{std::string("center"), std::string("top")}}, {"w", 300}, {"h", 100}});
  auto a = layout->arrange({{100, 40}, {60, 80}});
  ASSERT_TRUE(a);
  // floor((300 - 100) / 2) - 150 + 50 = 0; the first top edge lies at 0 - h / 2.
  EXPECT_DOUBLE_EQ(a->centers[0].x, 0);
  EXPECT_DOUBLE_EQ(a->centers[0].y, -50 + 20);
  EXPECT_DOUBLE_EQ(a->centers[1].x, 0);
  EXPECT_DOUBLE_EQ(a->centers[1].y, -50 + 40 + 5 + 40);
  // A list taller than h makes the parent that tall and still starts at the box's top.
  EXPECT_DOUBLE_EQ(a->width, 300);
  // 40 + 5 + 80 = 125 exceeds the h of 100. The width stays at w, since the widest child is only
  // 100.
  EXPECT_DOUBLE_EQ(a->height, 125);
}

// One 20 x 10 child in a 100 x 100 box with paddings 2, 3, 4, 6. In each expected value -50 moves
// the origin to the box's middle and the last +10 or +5 goes from the child's edge to its centre.
// In the vertical bottom case the padding of 6 enters twice, in the 19 and by itself: -50 + 81 - 6
// + 5 = 30.
TEST(BoxLayout, AlignValuesOnBothAxes) {
  struct Case {
    const char* direction;
    const char *h, *v;
    double x, y;
  } cases[] = {
      {"vertical", "left", "top", -50 + 2 + 10, -50 + 3 + 5},
      // y aligns the content (paddings included, 19 high); x aligns each child.
      {"vertical", "right", "bottom", -50 + 100 - 20 - 4 + 10, -50 + (100 - 19) - 6 + 5},
      // floor((80 + 2 - 4) / 2), floor((81 + 3 - 6) / 2)
      {"vertical", "center", "center", -50 + 39 + 10, -50 + 39 + 5},
      // Across the axes: x aligns the content (26 wide), y aligns each child.
      {"horizotal", "right", "bottom", -50 + (100 - 26) - 4 + 10, -50 + 100 - 10 - 6 + 5},
      // floor((74 + 2 - 4) / 2), floor((90 + 3 - 6) / 2)
      {"horizotal", "center", "center", -50 + 36 + 10, -50 + 43 + 5},
  };
  for (const Case& c : cases) {
    auto layout = fl::make<BoxLayout>(Params{
        {"direction", std::string(c.direction)},
        {"align", List{std::string(c.h), std::string(c.v)}},
        {"padding", List{2, 3, 4, 6}},
        {"w", 100},
        {"h", 100},
    });
    auto a = layout->arrange({{20, 10}});
    EXPECT_DOUBLE_EQ(a->centers[0].x, c.x) << c.direction << " " << c.h;
    EXPECT_DOUBLE_EQ(a->centers[0].y, c.y) << c.direction << " " << c.v;
  }
}

// An empty optional leaves that side as it was, here the defaults of 0 for padding and 5 for the
// gap.
TEST(BoxLayout, PaddingAndGapKeepWhatIsNotGiven) {
  auto layout = fl::make<BoxLayout>();
  layout->setPadding(std::nullopt, 7);
  EXPECT_EQ(layout->getPadding(), std::make_tuple(0.0, 7.0, 0.0, 0.0));
  layout->setGap(std::nullopt, 9);
  EXPECT_EQ(layout->getGap(), (std::pair<double, double>{5, 9}));
  EXPECT_EQ(layout->getAlign(), (std::pair<std::string, std::string>{"left", "top"}));
}

TEST(BoxLayout, HorizontalStacksAcross) {
  auto layout = fl::make<fl::HBoxLayout>(
      Params{{"align", List{std::string("left"), std::string("center")}}, {"h", 50}});
  EXPECT_EQ(layout->getDirection(), "horizotal");
  auto a = layout->arrange({{10, 20}, {30, 40}});
  // With no w given the width is the content's, 10 + 5 + 30 = 45. The shift by half of w is then
  // 0, so the first child starts at x = 0 and its centre is at 5.
  EXPECT_DOUBLE_EQ(a->width, 45);
  EXPECT_DOUBLE_EQ(a->height, 50);
  EXPECT_DOUBLE_EQ(a->centers[0].x, 5);
  EXPECT_DOUBLE_EQ(a->centers[1].x, 10 + 5 + 15);
  EXPECT_DOUBLE_EQ(a->centers[0].y, std::floor(30 / 2.0) - 25 + 10);
  // A direction param still overrides the class's.
  auto v = fl::make<fl::HBoxLayout>(Params{{"direction", std::string("vertical")}});
  EXPECT_EQ(v->getDirection(), "vertical");
}

// The align value is checked by arrange, not when the layout is made, and its error text speaks of
// a direction. An unknown direction is met before the align check: "middle" is still set at the
// end, yet arrange returns empty and does not throw.
TEST(BoxLayout, UnknownAlignRaisesAndUnknownDirectionArrangesNothing) {
  auto layout =
      fl::make<fl::VBoxLayout>(Params{{"align", List{std::string("middle"), std::string("top")}}});
  try {
    layout->arrange({{1, 1}});
    FAIL();
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "Not found direction!");
  }
  layout->setDirection("diagonal");
  EXPECT_FALSE(layout->arrange({{1, 1}}));
}

}  // namespace
