/*
 * Checks the small helpers for maths, arrays, maps and logging, each by plain calls on literal
 * values. The log tests capture the engine's log first, then read back what the helpers wrote.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eng/core/Log.hpp"
#include "fl/lang/Math.hpp"
#include "fl/lang/Table.hpp"
#include "fl/util/Logger.hpp"

namespace {

TEST(FlMath, Operations) {
  EXPECT_DOUBLE_EQ(fl::math::distance(3, 4), 5);
  EXPECT_DOUBLE_EQ(fl::math::distance(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(fl::math::sum(1, 2, 3.5), 6.5);
  EXPECT_DOUBLE_EQ(fl::math::average(1, 2, 6), 3);
  auto n = fl::math::normalize(3, 4);
  EXPECT_DOUBLE_EQ(n.x, 0.6);
  EXPECT_DOUBLE_EQ(n.y, 0.8);
  EXPECT_DOUBLE_EQ(fl::math::getAngle({0, 0}, {0, 2}), 90);
  // With three points the result is in radians, not degrees as above. It is the signed difference
  // of the directions from the outer points to the middle one, here 45 - 135 = -90 degrees.
  EXPECT_NEAR(fl::math::getAngle({0, 0}, {1, 1}, {2, 0}), std::atan2(1, 1) - std::atan2(1, -1),
              1e-12);
  EXPECT_DOUBLE_EQ(fl::math::clamp(5, 0, 3), 3);
  EXPECT_DOUBLE_EQ(fl::math::clamp(-1, 0, 3), 0);
  EXPECT_DOUBLE_EQ(fl::math::clamp(2, 0, 3), 2);
}

// Positions count from 1 and 0 means not found, so 6 in {5, 6, 7} is at 2. Inserting a value
// already present changes nothing and returns false.
TEST(FlTable, ArrayHelpers) {
  std::vector<int> a{5, 6, 7};
  EXPECT_EQ(fl::table::indexOf(a, 6), 2);
  EXPECT_EQ(fl::table::indexOf(a, 9), 0);
  EXPECT_EQ(fl::table::removeElement(a, 9), 0);
  EXPECT_FALSE(fl::table::insertElement(a, 5));
  EXPECT_EQ(a, (std::vector<int>{5, 6, 7}));
  EXPECT_TRUE(fl::table::insertElement(a, 8));
  EXPECT_EQ(fl::table::removeElement(a, 6), 2);
  EXPECT_EQ(a, (std::vector<int>{5, 7, 8}));
}

// extend fills in missing keys and keeps b at 9. override with true replaces only keys the target
// already has, so a is not added.
TEST(FlTable, MapHelpers) {
  using M = std::map<std::string, int>;
  M src{{"a", 1}, {"b", 2}}, dest{{"b", 9}};
  fl::table::extend(src, dest);
  EXPECT_EQ(dest, (M{{"a", 1}, {"b", 9}}));
  M only{{"b", 0}};
  fl::table::override(src, only, true);
  EXPECT_EQ(only, (M{{"b", 2}}));
  M fresh;
  EXPECT_EQ(fl::table::copy(src, fresh), src);
  EXPECT_EQ(fl::table::keyOf(src, 2), "b");
  EXPECT_FALSE(fl::table::keyOf(src, 3));

  eng::LogCapture log;
  M base{{"x", 1}};
  // The clash on x is logged and x keeps 1, but y from the same call is still added.
  fl::table::decorate(base, M{{"x", 2}, {"y", 3}});
  fl::table::decorate(base, std::string("z"), 4);
  EXPECT_EQ(base, (M{{"x", 1}, {"y", 3}, {"z", 4}}));
  EXPECT_TRUE(log.contains("ERROR (table.decorate): Extension failed because key x exists."));
}

TEST(Logger, LevelsTagsAndTarget) {
  eng::LogCapture log;
  fl::Logger::warn("SceneManager", "openScene()", "Scene transitioning!");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "[warn]\tSceneManager\topenScene()\tScene transitioning!");

  std::vector<std::vector<std::string>> seen;
  fl::Logger::logTarget() = [&](const std::vector<std::string>& parts) { seen.push_back(parts); };
  // With debug switched off, two of the three calls reach the target. It gets the parts as
  // separate strings, the number 3 as "3", with no tabs joining them.
  fl::Logger::selector()[fl::Logger::LEVEL_DEBUG] = false;
  fl::Logger::debug("hidden");
  fl::Logger::info("n", 3);
  fl::Logger::error("e");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<std::string>{"[info]", "n", "3"}));
  EXPECT_EQ(seen[1], (std::vector<std::string>{"[error]", "e"}));
}

}  // namespace
