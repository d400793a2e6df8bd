/*
 * Builds a geometry with geometryFor from a layout family, two scales and a view height, and
 * compares its positions and limits with worked figures. Positions are centred on cells and y
 * grows with the row, so row 0 has the smallest y. A cell measures 76 units on the tablet and wide
 * layouts and 38 on the phone. The touch tests then turn points back into cells through the same
 * limits.
 */
#include "puzzle/rules/BoardGeometry.hpp"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// The rows are filled by position and nearly all fields are doubles, so two swapped numbers still
// compile; keep the order of the declarations.
struct FamilyCase {
  LayoutFamily family;
  double scale, viewHeight;
  // The figures hang together. On the tablet, column 7 is centred at -305 + 7.5 * 76 = 265, and
  // the right slide margin lies one cell further on, at 341.
  double col7x, row7y, middleX, middleY, newTop, offRow0, slideL, slideR, slideT, slideB;
  Point touchMin, touchMax;
  Rect scissor;
};

TEST(BoardGeometry, EveryFamily) {
  const FamilyCase cases[] = {
      {LayoutFamily::Tablet4x3,
       1,
       1024,
       265,
       386,
       -1.286,
       119.714,
       -242,
       -850,
       -343,
       341,
       -222,
       462,
       {-305, -184},
       {303, 424},
       {-322, -201, 320, 441}},
      {LayoutFamily::Phone,
       1,
       480,
       132,
       193,
       -1.143,
       59.857,
       -121,
       -425,
       -172,
       170,
       -111,
       231,
       {-153, -92},
       {151, 212},
       {-157, -96, 155, 216}},
      {LayoutFamily::Wide,
       1,
       1280,
       265,
       407,
       -1.286,
       140.714,
       -221,
       -829,
       -343,
       341,
       -201,
       483,
       {-305, -163},
       {303, 445},
       {-322, -180, 320, 462}},
  };
  for (const FamilyCase& c : cases) {
    BoardGeometry g = geometryFor({c.family, c.scale, c.scale, c.viewHeight});
    EXPECT_DOUBLE_EQ(g.getPiecePos(0, 7).x, c.col7x);
    EXPECT_DOUBLE_EQ(g.getPiecePos(7, 0).y, c.row7y);
    // The expected middles are rounded to three decimals, hence the tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(g.BOARD_MIDDLE_POS.x, c.middleX, 1e-3);
    EXPECT_NEAR(g.BOARD_MIDDLE_POS.y, c.middleY, 1e-3);
    EXPECT_DOUBLE_EQ(g.NEW_PIECE_TOP_POS, c.newTop);
    EXPECT_DOUBLE_EQ(g.getOffScreenPiecePos(0, 0).y, c.offRow0);
    EXPECT_DOUBLE_EQ(g.SLIDE_LEFT_MARGIN, c.slideL);
    EXPECT_DOUBLE_EQ(g.SLIDE_RIGHT_MARGIN, c.slideR);
    EXPECT_DOUBLE_EQ(g.SLIDE_TOP_MARGIN, c.slideT);
    EXPECT_DOUBLE_EQ(g.SLIDE_BOTTOM_MARGIN, c.slideB);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.x, c.touchMin.x);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.y, c.touchMin.y);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MAX.x, c.touchMax.x);
    EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MAX.y, c.touchMax.y);
    EXPECT_DOUBLE_EQ(g.BOARD_SCISSOR.x1, c.scissor.x1);
    EXPECT_DOUBLE_EQ(g.BOARD_SCISSOR.y1, c.scissor.y1);
    EXPECT_DOUBLE_EQ(g.BOARD_SCISSOR.x2, c.scissor.x2);
    EXPECT_DOUBLE_EQ(g.BOARD_SCISSOR.y2, c.scissor.y2);
  }
  EXPECT_DOUBLE_EQ(
      geometryFor({LayoutFamily::Tablet4x3, 1, 1, 1024}).PIECE_OFF_SCREEN_BOTTOM_TARGET_Y, 586);
}

TEST(BoardGeometry, TouchLimitsMapToCells) {
  BoardGeometry g = geometryFor({LayoutFamily::Tablet4x3, 1, 1, 1024});
  Point min = g.BOARD_TOUCH_AREA_LIMIT_MIN, max = g.BOARD_TOUCH_AREA_LIMIT_MAX;
  EXPECT_TRUE(g.isOnBoardTouchArea(min));
  EXPECT_TRUE(g.isOnBoardTouchArea(max));
  // The limits themselves count as inside. Here y is well within range, so x alone causes the
  // refusal.
  EXPECT_FALSE(g.isOnBoardTouchArea({max.x + 0.01, 0}));
  EXPECT_EQ(g.getPieceIndex(min), CellIndex(0, 0));
  CellIndex edge = g.getPieceIndex(max);  // inside the area, yet column and row 8
  EXPECT_EQ(edge, CellIndex(8, 8));
  EXPECT_FALSE(isValidPieceIndex(edge));
  EXPECT_EQ(g.getPieceIndex({265, 386}), CellIndex(7, 7));
  EXPECT_EQ(g.getPieceIndex({-1e9, 0}).col, 100);  // far off: still invalid, never wraps
}

TEST(BoardGeometry, HalfScalePhoneTouchUnits) {
  BoardGeometry g = geometryFor({LayoutFamily::Phone, 0.5, 0.5, 480});
  // Touch limits are divided by the scale: the phone's -153 becomes -306 at scale 0.5, and its
  // 38-unit cell becomes 76.
  EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.x, -306);
  EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MIN.y, -184);
  EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MAX.x, 302);
  EXPECT_DOUBLE_EQ(g.BOARD_TOUCH_AREA_LIMIT_MAX.y, 424);
  // A point on the border between two cells belongs to the higher one: 76 / 76 gives column 1,
  // while 75.9 / 76 stays in column 0.
  EXPECT_EQ(g.getPieceIndex({-306 + 76, -184}), CellIndex(0, 1));  // cells of 76 touch units
  EXPECT_EQ(g.getPieceIndex({-306 + 75.9, -184}), CellIndex(0, 0));
}

TEST(BoardGeometry, MoveDurationsDoNotDependOnTheFamily) {
  BoardGeometry tablet = geometryFor({LayoutFamily::Tablet4x3, 1, 1, 1024});
  BoardGeometry phone = geometryFor({LayoutFamily::Phone, 1, 1, 480});
  // Both distances span the same number of cells, 400 / 76 and 200 / 38, so the two layouts must
  // take equally long.
  EXPECT_DOUBLE_EQ(tablet.moveDuration(400, SWAP_SPEED), 0.5);
  EXPECT_DOUBLE_EQ(phone.moveDuration(200, SWAP_SPEED), 0.5);
  EXPECT_DOUBLE_EQ(tablet.moveDuration(76, 0.07), 0.01);
}

}  // namespace
}  // namespace vantor
