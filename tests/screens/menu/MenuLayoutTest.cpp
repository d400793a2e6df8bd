// The main menu's places per device family and game.
#include <gtest/gtest.h>

#include "screens/menu/MenuLayout.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {
namespace {

using base::DeviceFamily;
using screens::MenuLayout;

// One view with the family it should be sorted into and the two layout values that are compared
// for it.
struct FamilyCase {
  const char* os;
  int width, height;
  base::DeviceFamily family;
  double titleScale;
  bool coverBackground;
};

// Size alone does not change the family: 320x480 and 640x960 are both Phone, while 640x1136, as
// wide as the second but taller, is TallPhone. 720x1280 and 800x1280 share Wide although their
// proportions differ.
TEST(MenuLayout, EachViewTakesItsFamilysTitleScaleAndBackground) {
  const FamilyCase cases[] = {
      {"iOS", 768, 1024, base::DeviceFamily::Tablet, 1, false},
      {"iOS", 1536, 2048, base::DeviceFamily::Tablet, 1, false},
      {"iOS", 320, 480, base::DeviceFamily::Phone, 0.8, false},
      {"iOS", 640, 960, base::DeviceFamily::Phone, 0.8, false},
      {"iOS", 640, 1136, base::DeviceFamily::TallPhone, 0.8, true},
      {"Android", 720, 1280, base::DeviceFamily::Wide, 0.95, true},
      {"Android", 1440, 2560, base::DeviceFamily::Wide, 0.95, true},
      {"Android", 800, 1280, base::DeviceFamily::Wide, 0.95, true},
      {"Android", 1600, 2560, base::DeviceFamily::Wide, 0.95, true},
      {"Linux", 1920, 1080, base::DeviceFamily::Tablet, 1,
       false},  // the desktop lays out as 768x1024
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // deviceFamily() and the menuLayout() without arguments read the view from the running world,
    // so the harness has to be built before them and live until the row's checks are done.
    vantor::testing::Harness world(WorldOptions{"swap", c.os, c.width, c.height, 1, ""});
    EXPECT_EQ(base::deviceFamily(), c.family);
    const MenuLayout layout = screens::menuLayout();
    EXPECT_DOUBLE_EQ(layout.titleScale, c.titleScale);
    EXPECT_EQ(layout.coverBackground, c.coverBackground);
  }
}

// These tests name the family and the game outright and need no harness. The second argument is
// true for the slider game.
TEST(MenuLayout, TheSliderGameOnTabletsStandsAsDesigned) {
  const MenuLayout l = screens::menuLayout(base::DeviceFamily::Tablet, true);
  // Smaller y stands higher: the title is at -332 and the lower buttons between 345 and 420.
  const base::Point expected[] = {{0, -332},   {-200, -110}, {180, -40}, {-40, 140},
                                  {-250, 420}, {0, 345},     {250, 420}};
  // Must keep the same order as the expected points, since the two arrays are compared by index; a
  // failure prints that index, so 3 means play3.
  const base::Point actual[] = {l.title,       l.play1,   l.play2,  l.play3,
                                l.leaderboard, l.options, l.credits};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(actual[i].x, expected[i].x) << i;
    EXPECT_EQ(actual[i].y, expected[i].y) << i;
  }
}

TEST(MenuLayout, TheGamesDifferOnlyInTheHeightOfThePlayGroups) {
  // How much lower the play groups stand in the other game than in the slider game. On tablets
  // play1 is at -110 for the slider game, so it is at -110 + 40 = -70 for the other. On tall
  // phones the two games agree.
  const std::pair<base::DeviceFamily, double> drops[] = {{base::DeviceFamily::Tablet, 40},
                                                         {base::DeviceFamily::Wide, 40},
                                                         {base::DeviceFamily::Phone, 10},
                                                         {base::DeviceFamily::TallPhone, 0}};
  for (const auto& [family, drop] : drops) {
    SCOPED_TRACE(static_cast<int>(family));
    const MenuLayout slider = screens::menuLayout(family, true);
    const MenuLayout match = screens::menuLayout(family, false);
    // All three play groups move by the same drop and keep their x.
    const std::pair<base::Point, base::Point> groups[] = {
        {slider.play1, match.play1}, {slider.play2, match.play2}, {slider.play3, match.play3}};
    for (const auto& [s, m] : groups) {
      EXPECT_EQ(m.x, s.x);
      EXPECT_EQ(m.y, s.y + drop);
    }
    // The title and the lower buttons must match exactly between the games, with no drop added.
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
  // Each pair sets a family against its taller counterpart. Only the direction of the move is
  // tested, so the distances can be tuned freely as long as they do not shrink to zero.
  const std::pair<base::DeviceFamily, base::DeviceFamily> pairs[] = {
      {base::DeviceFamily::Tablet, base::DeviceFamily::Wide},
      {base::DeviceFamily::Phone, base::DeviceFamily::TallPhone}};
  for (const auto& [shorter, taller] : pairs) {
    for (bool slider : {true, false}) {
      const MenuLayout a = screens::menuLayout(shorter, slider);
      const MenuLayout b = screens::menuLayout(taller, slider);
      // A smaller y means the title is higher up.
      EXPECT_LT(b.title.y, a.title.y);
      EXPECT_GT(b.leaderboard.y, a.leaderboard.y);
      EXPECT_GT(b.options.y, a.options.y);
      EXPECT_GT(b.credits.y, a.credits.y);
    }
  }
}

}  // namespace
}  // namespace vantor::testing
