/*
 * Feeds outlines to process() and checks the triangles by count, total area and first corner, then
 * the failures and the log. The result is an optional list with three points to a triangle: no
 * value means failure, an empty list means nothing to draw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eng/core/Log.hpp"
#include "flx/util/Triangulation.hpp"

namespace {

using eng::Vec2;
using fl::Triangulation::process;

// Adds up half the absolute cross product of each triple, so the winding does not matter. Writing
// i + 2 < size() keeps an empty list from wrapping below zero.
double triangleArea(const std::vector<Vec2>& pts) {
  double sum = 0;
  for (size_t i = 0; i + 2 < pts.size(); i += 3) {
    const Vec2 a = pts[i], b = pts[i + 1], c = pts[i + 2];
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return sum;
}

struct Case {
  const char* name;
  std::vector<Vec2> outline;
  size_t triangles;
  double area;
};

// An outline of n corners gives n - 2 triangles: the L has 6 corners, so 4, and its area is 20 x
// 20 - 10 x 10 = 300.
TEST(FlxTriangulation, CutsSimpleOutlinesIntoTrianglesCoveringTheirArea) {
  const Case cases[] = {
      {"square counter-clockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, 100},
      {"square clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2, 100},
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 1, 6},
      {"concave L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 4, 300},
      {"concave arrow", {{0, 0}, {10, 5}, {20, 0}, {10, 20}}, 2, 150},
      {"hexagon", {{10, 0}, {20, 5}, {20, 15}, {10, 20}, {0, 15}, {0, 5}}, 4, 300},
  };
  for (const auto& c : cases) {
    auto tris = process(c.outline);
    ASSERT_TRUE(tris) << c.name;
    EXPECT_EQ(tris->size(), c.triangles * 3) << c.name;
    EXPECT_NEAR(triangleArea(*tris), c.area, 1e-9) << c.name;
  }
}

TEST(FlxTriangulation, FirstEarIsCutFromTheEndOfTheList) {
  // Counter-clockwise by the signed area: the list runs 1..n and the first ear is (n, 1, 2).
  auto tris = process({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  ASSERT_TRUE(tris);
  EXPECT_DOUBLE_EQ((*tris)[0].x, 0);
  EXPECT_DOUBLE_EQ((*tris)[0].y, 10);
  EXPECT_DOUBLE_EQ((*tris)[1].x, 0);
  EXPECT_DOUBLE_EQ((*tris)[1].y, 0);
}

TEST(FlxTriangulation, FewerThanThreePointsGiveNothingToDraw) {
  EXPECT_TRUE(process({})->empty());
  EXPECT_TRUE(process({{1, 1}, {2, 2}})->empty());
}

TEST(FlxTriangulation, DegenerateAndCrossingOutlinesFailWithTheErrorLogged) {
  // The signed area is 0 in each case; the two halves of the bow tie cancel out.
  const std::vector<std::vector<Vec2>> bad = {
      {{0, 0}, {5, 5}, {10, 10}},            // on one line
      {{0, 0}, {10, 10}, {10, 0}, {0, 10}},  // a bow tie
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}},      // one point four times
  };
  for (const auto& outline : bad) {
    // A fresh capture per outline keeps an earlier message from passing for this one.
    eng::LogCapture log;
    EXPECT_FALSE(process(outline));
    EXPECT_TRUE(log.contains("ERROR: Polygon is self-intersecting. Can't triangulate."));
  }
}

TEST(FlxTriangulation, LogsEachEdgeAndTheArea) {
  eng::LogCapture log;
  process({{0, 0}, {4, 0}, {0, 3}});
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.lines()[0], "n, p,q\t3\t3\t1");
  EXPECT_EQ(log.lines()[2], "n, p,q\t3\t2\t3");
  EXPECT_EQ(log.lines()[3], "A=\t6");
}

}  // namespace
