/*
 * Checks the arithmetic that turns an atlas frame into a quad: corner positions around the centre
 * of the untrimmed source picture, and the texture coordinate paired with each corner. The frames
 * are built by hand, so no engine or texture is needed. The parameterised cases cover positions,
 * and the two single tests cover coordinates for upright and rotated frames.
 */
#include "shell/atlas/AtlasQuad.hpp"

#include <gtest/gtest.h>

#include "shell/atlas/AtlasData.hpp"

namespace {

// Derives the trimmed flag from the sizes: 266 by 216 in a 285 by 285 source is trimmed, 498 by
// 450 in its own size is not.
shell::AtlasFrame frame(double x, double y, double w, double h, shell::AtlasUVRect uv, double sw,
                        double sh, bool rotated = false) {
  return {"f", {x, y, w, h}, uv, {sw, sh}, w < sw || h < sh, rotated};
}

struct GeometryCase {
  const char* what;
  shell::AtlasFrame frame;
  double left, right, bottom, top;
};

class AtlasGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(AtlasGeometry, CentresTheUntrimmedSourceYUp) {
  const GeometryCase& c = GetParam();
  eng::Rect g = shell::atlasFrameGeometry(c.frame);
  EXPECT_DOUBLE_EQ(g.xMin, c.left);
  EXPECT_DOUBLE_EQ(g.xMax, c.right);
  EXPECT_DOUBLE_EQ(g.yMin, c.bottom);
  EXPECT_DOUBLE_EQ(g.yMax, c.top);
  shell::AtlasQuad q = atlasQuad(c.frame);
  // Upright corners: top-left, top-right, bottom-right, bottom-left (y up).
  EXPECT_DOUBLE_EQ(q.corners[0].x, c.left);
  EXPECT_DOUBLE_EQ(q.corners[0].y, c.top);
  EXPECT_DOUBLE_EQ(q.corners[2].x, c.right);
  EXPECT_DOUBLE_EQ(q.corners[2].y, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    TellingRows, AtlasGeometry,
    ::testing::Values(
        GeometryCase{"dialog board", frame(0, 0, 498, 450, {0, 0, 0.486328, 0.439453}, 498, 450),
                     -249, 249, -225, 225},
        GeometryCase{"dialog board @4x",
                     frame(0, 0, 996, 900, {0, 0, 0.486328, 0.439453}, 996, 900), -498, 498, -450,
                     450},
        GeometryCase{"arcade button (trimmed)",
                     frame(6, 34, 266, 216, {0, 0.439453, 0.259766, 0.544922}, 285, 285), -136.5,
                     129.5, -107.5, 108.5},
        GeometryCase{"comet (trimmed)",
                     frame(2, 0, 78, 140, {0.609375, 0.239258, 0.685547, 0.307617}, 81, 150), -38.5,
                     39.5, -65, 75},
        GeometryCase{"rotated keeps the upright geometry",
                     frame(0, 0, 42, 52, {0.1, 0.2, 0.3, 0.6}, 42, 52, true), -21, 21, -26, 26}));

// v grows downwards in the texture while y grows upwards, so the two top corners take v0.
TEST(AtlasQuad, UprightFrameMapsCornersStraight) {
  shell::AtlasQuad q =
      shell::atlasQuad(frame(0, 0, 76, 76, {0.246094, 0.830078, 0.320312, 0.904297}, 76, 76));
  const double expected[4][2] = {
      {0.246094, 0.830078}, {0.320312, 0.830078}, {0.320312, 0.904297}, {0.246094, 0.904297}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(q.uvs[i].x, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(q.uvs[i].y, expected[i][1]) << i;
  }
}

TEST(AtlasQuad, RotatedFrameReadsTheStoredPictureBackCounterClockwise) {
  // Rotation moves the coordinates one place round the corners and leaves the positions alone.
  // Along the upright top edge u stays at 0.3 while v runs from 0.2 to 0.6, so that edge is stored
  // down the right side.
  shell::AtlasQuad q = shell::atlasQuad(frame(0, 0, 42, 52, {0.1, 0.2, 0.3, 0.6}, 42, 52, true));
  // The stored texel at (u1, v0) shows in the upright top-left corner.
  const double expected[4][2] = {{0.3, 0.2}, {0.3, 0.6}, {0.1, 0.6}, {0.1, 0.2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(q.uvs[i].x, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(q.uvs[i].y, expected[i][1]) << i;
  }
}

}  // namespace
