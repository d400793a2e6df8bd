/*
 * Exercises the rules of the game in which whole rows and columns slide. The step functions change
 * a board by one cell at a time, and the match finder then tells whether a line came about. The
 * hint and move searches answer the same question for whole slides, subject to locks and distance
 * limits. Most cases start from noSlideBoard, which has no move, and add a few pieces so that the
 * expected slide is the one they create.
 */
#include "puzzle/rules/SliderRules.hpp"

#include <gtest/gtest.h>

#include "BoardTestSupport.hpp"
#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {
namespace {

using namespace slider;

BoardView noSlideBoard() {
  // Colours never repeat within two cells along any line or across any column pair.
  return testing::board({"12345671", "34567123", "56712345", "71234567", "12345671", "34567123",
                         "56712345", "71234567"});
}

TEST(SliderRules, TutorialBoard) {
  BoardView b = BoardView::fromValues(slider::tutorialGrid());
  // The tutorial board must start without a match, so that the four reds found below come from the
  // slide alone.
  EXPECT_FALSE(hasAnyMatch(b, 3));
  // Column 3 down by two: the red of (1, 3) arrives at (3, 3) and lines up four reds.
  sortVerticalStepDown(b, 3);
  sortVerticalStepDown(b, 3);
  EXPECT_EQ(b.value(3, 3), RED_PIECE);
  auto m = checkMatch(b, {3, 2}, 3);
  ASSERT_TRUE(m);
  // Entry 0 counts the run along the row, here the four reds of row 3.
  EXPECT_EQ(m->directionCount[0], 4);
  TutorialInfo t = slider::tutorialInfo();
  EXPECT_EQ(t.desIndex1, CellIndex(3, 3));
  EXPECT_EQ(t.indices[1].size(), 4u);
}

TEST(SliderRules, WouldMatchTests) {
  auto b = testing::board({"R.R", ".W", "YY"});
  // The tested cell is empty: the question is whether a red put at (0, 1) would join the reds on
  // both sides.
  EXPECT_TRUE(isHadHorizontalMatched(b, RED_PIECE, {0, 1}));
  EXPECT_FALSE(isHadHorizontalMatched(b, BLUE_PIECE, {0, 1}));
  EXPECT_TRUE(isHadHorizontalMatched(b, YELLOW_PIECE, {2, 2}));
  // A wildcard as the piece to be placed makes no match here, although wildcards already on the
  // board do count, as the vertical case below shows.
  EXPECT_FALSE(isHadHorizontalMatched(b, MULTI_COLOR_PIECE_VALUE, {0, 1}));
  EXPECT_TRUE(isHadVerticalMatched(testing::board({".", "W", "W"}), BLUE_PIECE, {0, 0}));
}

TEST(SliderRules, NoSlideAndLocks) {
  BoardView b = noSlideBoard();
  EXPECT_FALSE(hasAnyMatch(b, 3));
  EXPECT_FALSE(checkAvailableMoves(b));
  // The move test and the hint search must agree: no available move means no hint.
  EXPECT_FALSE(showSlideModeHint(b));
  // Two pinks in row 4 right of column 0: the pink of (6, 0) slides up two rows.
  b.at(4, 1).value = 6;
  b.at(4, 2).value = 6;
  b.at(6, 0).value = 6;
  // Sliding column 0 up by two takes (6, 0) to (4, 0), next to the pinks at (4, 1) and (4, 2).
  auto hint = checkHint(b, {6, 0});
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->direction, SlideDirection::Vertical);
  EXPECT_EQ(hint->directArrow, HINT_ARROW_DIRECT_DEGREE_UP);
  EXPECT_TRUE(checkAvailableMoves(b));
  // The lock is neither on the moved piece nor between it and its target; one locked piece
  // anywhere in the column holds the whole column.
  b.at(1, 0).locked = true;  // the column cannot slide
  // The last flag asks about the column and the one before it about the row, so only this call
  // sees the lock in column 0.
  EXPECT_TRUE(checkLockPiece(b, {6, 0}, false, true));
  EXPECT_FALSE(checkLockPiece(b, {6, 0}, true, false));
  EXPECT_FALSE(checkHint(b, {6, 0})) << "the column is locked and no row slide fits";
  // A fitting row slide is still proposed: pinks above and below (6, 3).
  b.at(5, 3).value = b.at(7, 3).value = 6;
  const auto h2 = checkHint(b, {6, 0});
  ASSERT_TRUE(h2);
  EXPECT_EQ(h2->direction, SlideDirection::Horizontal);
  EXPECT_EQ(h2->desIndex, CellIndex(6, 3));
  EXPECT_EQ(h2->distance, 3);
  EXPECT_EQ(h2->directArrow, HINT_ARROW_DIRECT_DEGREE_RIGHT);
}

// Grey rocks (which the board holds nowhere else) make the only candidates of each case.
TEST(SliderRules, HintSearchStopRules) {
  // rocks are the cells turned grey, and from, to and distance describe the hint expected on that
  // board.
  struct Case {
    const char* name;
    std::vector<CellIndex> rocks;
    CellIndex from, to;
    int distance;
  };
  // Whether a candidate ends the search depends on its row as well as its distance: distance 3
  // ends it when found in row 3 but not in row 1, where a shorter slide further down can still
  // replace it.
  const Case cases[] = {
      {"distance 1 in row 0 ends the search at once", {{0, 0}, {1, 1}, {1, 2}}, {0, 0}, {1, 0}, 1},
      {"the first candidate, distance 3 in row 3, ends it before a distance 1 further down",
       {{3, 0}, {0, 1}, {0, 2}, {6, 7}, {7, 6}, {7, 5}},
       {3, 0},
       {0, 0},
       3},
      {"distance 3 in row 1 goes on; distance 2 in row 4 wins and ends it",
       {{1, 7}, {4, 6}, {4, 5}, {4, 0}, {5, 2}, {6, 2}},
       {4, 0},
       {4, 2},
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BoardView b = noSlideBoard();
    for (CellIndex i : k.rocks)
      b.at(i).value = STONE_GREY_PIECE;
    const auto h = showSlideModeHint(b);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->index, k.from);
    EXPECT_EQ(h->desIndex, k.to);
    EXPECT_EQ(h->distance, k.distance);
  }
}

TEST(SliderRules, ACellProposesItsFirstTargetAndNeverTheFarEnd) {
  // Row 5's rock: targets in rows 0 (distance 5) and 4 (distance 1); the index order picks row 0.
  BoardView b = noSlideBoard();
  // Row 0 needs (0, 3) beside (0, 4) and (0, 5); row 4 needs (4, 3) beside (4, 4) and (4, 5).
  for (CellIndex i :
       {CellIndex(5, 3), CellIndex(0, 4), CellIndex(0, 5), CellIndex(4, 4), CellIndex(4, 5)})
    b.at(i).value = STONE_GREY_PIECE;
  const auto h = checkHint(b, {5, 3});
  ASSERT_TRUE(h);
  EXPECT_EQ(h->desIndex, CellIndex(0, 3));
  EXPECT_EQ(h->distance, 5);
  EXPECT_EQ(h->directArrow, HINT_ARROW_DIRECT_DEGREE_UP);
  // The only target lies at the far end of the column (distance 7): no move.
  BoardView far = noSlideBoard();
  // One wrapping step up would also bring (0, 0) to (7, 0), but the searches do not propose it.
  for (CellIndex i : {CellIndex(0, 0), CellIndex(7, 1), CellIndex(7, 2)})
    far.at(i).value = STONE_GREY_PIECE;
  EXPECT_FALSE(checkHint(far, {0, 0}));
  EXPECT_FALSE(checkAvailableMoves(far));
  EXPECT_FALSE(showSlideModeHint(far));
}

TEST(SliderRules, LockAllowancePerMode) {
  struct {
    base::GameMode mode;
    int level;
    double elapsed;
    // The arcade results fit one lock per five full levels with a ceiling of five: level 19 gives
    // 3, level 90 gives 5. The endless ones fit one per 300 of elapsed time, so 299 gives 0 and
    // 3000 gives 10.
    int allowed;
  } cases[] = {{GAME_MODE_ARCADE, 4, 0, 0},     {GAME_MODE_ARCADE, 5, 0, 1},
               {GAME_MODE_ARCADE, 19, 0, 3},    {GAME_MODE_ARCADE, 25, 0, 5},
               {GAME_MODE_ARCADE, 90, 0, 5},    {GAME_MODE_SCORE_PANIC, 40, 0, 0},
               {GAME_MODE_ENDLESS, 1, 299, 0},  {GAME_MODE_ENDLESS, 1, 300, 1},
               {GAME_MODE_ENDLESS, 1, 3000, 10}};
  for (auto& c : cases) {
    EXPECT_EQ(lockedPieceAllowance(c.mode, c.level, c.elapsed), c.allowed)
        << base::gameModeNumber(c.mode) << c.level;
    EXPECT_EQ(allowCreateLockedPieceInLevel(c.mode, c.level, c.elapsed, 5, 5, 0), c.allowed > 0);
  }
}

TEST(SliderRules, ASlideMakesALineWhenItsLineSlidBringsOneAbout) {
  struct Case {
    const char* name;
    CellIndex from, to;
    bool locked, line;
  };
  const Case cases[] = {
      {"the tutorial's column 3 down by two", {1, 3}, {3, 3}, false, true},
      {"the tutorial's row 4 right by three", {4, 1}, {4, 4}, false, true},
      {"row 4 left by three, wrapping", {4, 4}, {4, 1}, false, false},
      {"column 3 up by two, wrapping", {3, 3}, {1, 3}, false, false},
      {"a locked row", {4, 1}, {4, 4}, true, false},
      {"two cells in no one line", {1, 3}, {4, 4}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardView b = BoardView::fromValues(slider::tutorialGrid());
    // The lock sits at (4, 6), outside the span from (4, 1) to (4, 4), and still blocks the slide
    // because the whole row moves.
    b.at(4, 6).locked = c.locked;
    EXPECT_EQ(slideMakesLine(b, c.from, c.to), c.line);
  }
}

TEST(SliderRules, LineShiftsWrapAndStepTest) {
  auto b = testing::board({"12345670"});
  sortHorizontalStepNext(b, 0);
  // The empty last cell wraps round to column 0 and the other pieces move one column right.
  EXPECT_EQ(b.value(0, 0), 0);
  EXPECT_EQ(b.value(0, 1), 1);
  sortHorizontalStepBack(b, 0);
  EXPECT_EQ(b.value(0, 0), 1);
  EXPECT_EQ(b.value(0, 7), 0);
  auto col = testing::board({"1", "2", "3", "4", "5", "6", "7", "1"});
  sortVerticalStepUp(col, 0);
  EXPECT_EQ(col.value(7, 0), 1);
  EXPECT_EQ(col.value(0, 0), 2);
  // A step needs more than half a cell: half of 76 is 38, so 38 gives no step and 38.5 gives one.
  // With 0 as the last argument even -39 gives none.
  EXPECT_EQ(slideStep(0, 38, 76, 5), 0);
  EXPECT_EQ(slideStep(0, 38.5, 76, 5), 1);
  EXPECT_EQ(slideStep(0, -39, 76, -5), -1);
  EXPECT_EQ(slideStep(0, -39, 76, 0), 0);
}

}  // namespace
}  // namespace vantor
