/*
 * Checks how the theme manager answers lookups by component name and how it reacts to a theme
 * given as a table or as a file path. Both tests reach the manager through ThemeManager::get(),
 * and the first expects that no other theme has been set before it.
 */
#include "fl/manager/ThemeManager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fl/gui/Theme.hpp"

namespace {

using fl::ThemeManager;

class ThemeManagerTest : public ::testing::Test {};

TEST_F(ThemeManagerTest, TheDefaultThemeStylesOnlyTheTextWidgets) {
  auto& tm = ThemeManager::get();
  for (const char* name : {"Button", "Joystick", "Panel", "MessageBox"})
    EXPECT_TRUE(tm.getComponentTheme(name)) << name;
  EXPECT_FALSE(tm.getComponentTheme("Component"));
  EXPECT_FALSE(tm.getComponentTheme("Scroller"));
}

TEST_F(ThemeManagerTest, ANewThemeIsAnnouncedOnceAndAnUnreadableFileChangesNothing) {
  auto& tm = ThemeManager::get();
  int changes = 0;
  tm.addEventListener("themeChanged", fl::Delegate([&](fl::Event&) { ++changes; }));
  eng::TValue theme = eng::TValue::table();
  eng::TValue comp = eng::TValue::table();
  comp.set("normal", eng::TValue::table());
  theme.set("Component", comp);
  tm.setTheme(theme);
  tm.setTheme(theme);
  // The second call passes an equal theme, so it counts as no change and fires no event.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(tm.getComponentTheme("Component"));

  const auto dir = std::filesystem::temp_directory_path();
  tm.setTheme((dir / "no-such-theme-file").string());
  std::ofstream(dir / "bad-theme.txt") << "os.exit()";
  tm.setTheme((dir / "bad-theme.txt").string());
  EXPECT_EQ(tm.getTheme(), theme);
  std::ofstream(dir / "good-theme.txt") << "return { Scroller = { normal = { gap = 3 } } }";
  tm.setTheme((dir / "good-theme.txt").string());
  EXPECT_EQ((*tm.getComponentTheme("Scroller"))["normal"]["gap"].number(), 3);
  // One event comes from the table and one from the good file; the two failed loads added none.
  EXPECT_EQ(changes, 2);
}

}  // namespace
