/*
 * Checks the arithmetic of a slide drag on plain numbers, with no board or pieces. A first
 * movement picks the line, wrapMove then carries a position along it and says what becomes of the
 * copy at the far edge, and SlideBack counts pieces home after a slide is undone. A separate check
 * covers the lines that tutorial steps let move. The tests share no state.
 */
#include "puzzle/input/SliderDrag.hpp"

#include <gtest/gtest.h>

#include "puzzle/rules/BoardGeometry.hpp"

namespace vantor {
namespace {

// The larger movement picks the line: (3, 1) gives the row. A tie such as (2, 2) picks none, just
// like no movement.
TEST(SliderDrag, LineFromTheFirstMovement) {
  struct Case {
    double dx, dy;
    SlideLine line;
  };
  const Case cases[] = {{3, 1, SlideLine::Row},
                        {1, 3, SlideLine::Column},
                        {2, 2, SlideLine::None},
                        {0, 0, SlideLine::None}};
  for (const Case& c : cases)
    EXPECT_EQ(chooseLine(c.dx, c.dy), c.line) << c.dx << "," << c.dy;
}

TEST(SliderDrag, WrapCopiesAtBothEdges) {
  const BoardGeometry g = geometryFor(DeviceParams{});
  const WrapAxis x{g.SLIDE_LEFT_MARGIN, g.SLIDE_RIGHT_MARGIN, g.SLIDE_BOARD_WIDTH,
                   g.BOARD_CELL_WIDTH};
  const double col7 = g.getPiecePos(0, 7).x, col0 = g.getPiecePos(0, 0).x;
  const double w = g.BOARD_CELL_WIDTH, W = g.SLIDE_BOARD_WIDTH;
  using C = WrapResult::Copy;
  struct Case {
    const char* name;
    double pos, delta;
    bool hasCopy;
    double wantPos;
    C copy;
    double copyPos;
  };
  // Each pos is the place before the move. Example: col7 + 0.9w moved by 0.2w reaches col7 + 1.1w,
  // past the right margin, so the piece itself jumps back by W and its copy goes.
  const Case cases[] = {
      {"inside, no copy", col0 + w, w / 4, false, col0 + w * 1.25, C::Unchanged, 0},
      {"past column 7's centre", col7, w / 4, false, col7 + w / 4, C::Place, col7 + w / 4 - W},
      {"past the right margin jumps", col7 + w * 0.9, w / 5, true, col7 + w * 1.1 - W, C::Remove,
       0},
      {"left of column 0 going right", col0 - w / 2, w / 4, true, col0 - w / 4, C::Place,
       col0 - w / 4 + W},
      {"back inside going right", col0 - w / 4, w / 2, true, col0 + w / 4, C::Remove, 0},
      {"past column 0's centre going left", col0, -w / 4, false, col0 - w / 4, C::Place,
       col0 - w / 4 + W},
      {"past the left margin jumps", col0 - w * 0.9, -w / 5, true, col0 - w * 1.1 + W, C::Remove,
       0},
      {"no movement", col7, 0, true, col7, C::Unchanged, 0},
  };
  for (const Case& c : cases) {
    WrapResult r = wrapMove(c.pos, c.delta, c.hasCopy, x);
    EXPECT_NEAR(r.pos, c.wantPos, 1e-9) << c.name;
    EXPECT_EQ(r.copy, c.copy) << c.name;
    // copyPos has a meaning for Place alone; the other rows hold a filler 0.
    if (c.copy == C::Place) {
      EXPECT_NEAR(r.copyPos, c.copyPos, 1e-9) << c.name;
    }
  }
}

TEST(SliderDrag, TutorialLines) {
  EXPECT_TRUE(tutorialLetsLineMove(false, 0, SlideLine::Row));
  EXPECT_TRUE(tutorialLetsLineMove(true, 1, SlideLine::Column));
  EXPECT_FALSE(tutorialLetsLineMove(true, 1, SlideLine::Row));
  EXPECT_TRUE(tutorialLetsLineMove(true, 2, SlideLine::Row));
  EXPECT_FALSE(tutorialLetsLineMove(true, 2, SlideLine::Column));
  EXPECT_FALSE(tutorialLetsLineMove(true, 3, SlideLine::Column));
}

// begin(3) needs three arrivals, and the third alone returns true, so the end is handled once.
TEST(SliderDrag, SlideBackEndsOnceAfterTheLastPiece) {
  SlideBack back;
  EXPECT_TRUE(back.begin(0));  // every piece already home
  EXPECT_FALSE(back.running());
  EXPECT_FALSE(back.arrive());  // a stray report ends nothing

  EXPECT_FALSE(back.begin(3));
  EXPECT_TRUE(back.running());
  EXPECT_FALSE(back.arrive());
  EXPECT_FALSE(back.arrive());
  EXPECT_TRUE(back.running());
  EXPECT_TRUE(back.arrive());
  EXPECT_FALSE(back.running());
  EXPECT_FALSE(back.arrive());  // no second end
}

}  // namespace
}  // namespace vantor
