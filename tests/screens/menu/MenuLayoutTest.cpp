// The main menu's places per device family and game.
#include <gtest/gtest.h>

#include "screens/menu/MenuLayout.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {
namespace {

using screens::MenuFamily;
using screens::MenuLayout;

struct FamilyCase {
  const char* os;
  int width, height;
  MenuFamily family;
  double titleScale;
  bool coverBackground;
};

TEST(MenuLayout, EachViewTakesItsFamilysTitleScaleAndBackground) {
  const FamilyCase cases[] = {
      {"iOS", 768, 1024, MenuFamily::Tablet, 1, false},
      {"iOS", 1536, 2048, MenuFamily::Tablet, 1, false},
      {"iOS", 320, 480, MenuFamily::Phone, 0.8, false},
      {"iOS", 640, 960, MenuFamily::Phone, 0.8, false},
      {"iOS", 640, 1136, MenuFamily::TallPhone, 0.8, true},
      {"Android", 720, 1280, MenuFamily::Wide, 0.95, true},
      {"Android", 1440, 2560, MenuFamily::Wide, 0.95, true},
      {"Android", 800, 1280, MenuFamily::Wide, 0.95, true},
      {"Android", 1600, 2560, MenuFamily::Wide, 0.95, true},
      {"Linux", 1920, 1080, MenuFamily::Tablet, 1, false},  // the desktop lays out as 768x1024
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    vantor::testing::Harness world(WorldOptions{"swap", c.os, c.width, c.height, 1, ""});
    EXPECT_EQ(screens::menuFamily(), c.family);
    const MenuLayout layout = screens::menuLayout();
    EXPECT_DOUBLE_EQ(layout.titleScale, c.titleScale);
    EXPECT_EQ(layout.coverBackground, c.coverBackground);
  }
}

TEST(MenuLayout, TheSliderGameOnTabletsStandsAsDesigned) {
  const MenuLayout l = screens::menuLayout(MenuFamily::Tablet, true);
  const base::Point expected[] = {{0, -332},   {-200, -110}, {180, -40}, {-40, 140},
                                  {-250, 420}, {0, 345},     {250, 420}};
  const base::Point actual[] = {l.title,       l.play1,   l.play2,  l.play3,
                                l.leaderboard, l.options, l.credits};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(actual[i].x, expected[i].x) << i;
    EXPECT_EQ(actual[i].y, expected[i].y) << i;
  }
}

TEST(MenuLayout, TheGamesDifferOnlyInTheHeightOfThePlayGroups) {
  const std::pair<MenuFamily, double> drops[] = {{MenuFamily::Tablet, 40},
                                                 {MenuFamily::Wide, 40},
                                                 {MenuFamily::Phone, 10},
                                                 {MenuFamily::TallPhone, 0}};
  for (const auto& [family, drop] : drops) {
    SCOPED_TRACE(static_cast<int>(family));
    const MenuLayout slider = screens::menuLayout(family, true);
    const MenuLayout match = screens::menuLayout(family, false);
    const std::pair<base::Point, base::Point> groups[] = {
        {slider.play1, match.play1}, {slider.play2, match.play2}, {slider.play3, match.play3}};
    for (const auto& [s, m] : groups) {
      EXPECT_EQ(m.x, s.x);
      EXPECT_EQ(m.y, s.y + drop);
    }
    const std::pair<base::Point, base::Point> fixed[] = {{slider.title, match.title},
                                                         {slider.leaderboard, match.leaderboard},
                                                         {slider.options, match.options},
                                                         {slider.credits, match.credits}};
    for (const auto& [s, m] : fixed) {
      EXPECT_EQ(m.x, s.x);
      EXPECT_EQ(m.y, s.y);
    }
  }
}

TEST(MenuLayout, TallerViewsRaiseTheTitleAndLowerTheThreeLowerButtons) {
  const std::pair<MenuFamily, MenuFamily> pairs[] = {{MenuFamily::Tablet, MenuFamily::Wide},
                                                     {MenuFamily::Phone, MenuFamily::TallPhone}};
  for (const auto& [shorter, taller] : pairs) {
    for (bool slider : {true, false}) {
      const MenuLayout a = screens::menuLayout(shorter, slider);
      const MenuLayout b = screens::menuLayout(taller, slider);
      EXPECT_LT(b.title.y, a.title.y);
      EXPECT_GT(b.leaderboard.y, a.leaderboard.y);
      EXPECT_GT(b.options.y, a.options.y);
      EXPECT_GT(b.credits.y, a.credits.y);
    }
  }
}

}  // namespace
}  // namespace vantor::testing
