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
  EXPECT_FALSE(hasAnyMatch(b, 3));
  // Column 3 down by two: the red of (1, 3) arrives at (3, 3) and lines up four reds.
  sortVerticalStepDown(b, 3);
  sortVerticalStepDown(b, 3);
  EXPECT_EQ(b.value(3, 3), RED_PIECE);
  auto m = checkMatch(b, {3, 2}, 3);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->directionCount[0], 4);
  TutorialInfo t = slider::tutorialInfo();
  EXPECT_EQ(t.desIndex1, CellIndex(3, 3));
  EXPECT_EQ(t.indices[1].size(), 4u);
}

TEST(SliderRules, WouldMatchTests) {
  auto b = testing::board({"R.R", ".W", "YY"});
  EXPECT_TRUE(isHadHorizontalMatched(b, RED_PIECE, {0, 1}));
  EXPECT_FALSE(isHadHorizontalMatched(b, BLUE_PIECE, {0, 1}));
  EXPECT_TRUE(isHadHorizontalMatched(b, YELLOW_PIECE, {2, 2}));
  EXPECT_FALSE(isHadHorizontalMatched(b, MULTI_COLOR_PIECE_VALUE, {0, 1}));
  EXPECT_TRUE(isHadVerticalMatched(testing::board({".", "W", "W"}), BLUE_PIECE, {0, 0}));
}

TEST(SliderRules, NoSlideAndLocks) {
  BoardView b = noSlideBoard();
  EXPECT_FALSE(hasAnyMatch(b, 3));
  EXPECT_FALSE(checkAvailableMoves(b));
  EXPECT_FALSE(showSlideModeHint(b));
  // Two pinks in row 4 right of column 0: the pink of (6, 0) slides up two rows.
  b.at(4, 1).value = 6;
  b.at(4, 2).value = 6;
  b.at(6, 0).value = 6;
  auto hint = checkHint(b, {6, 0});
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->direction, SlideDirection::Vertical);
  EXPECT_EQ(hint->directArrow, HINT_ARROW_DIRECT_DEGREE_UP);
  EXPECT_TRUE(checkAvailableMoves(b));
  b.at(1, 0).locked = true;  // the column cannot slide
  EXPECT_TRUE(checkLockPiece(b, {6, 0}, false, true));
  EXPECT_FALSE(checkLockPiece(b, {6, 0}, true, false));
  auto h2 = checkHint(b, {6, 0});
  EXPECT_TRUE(!h2 || h2->direction == SlideDirection::Horizontal);
}

TEST(SliderRules, HintSearchStopRules) {
  // Distance 1 in row 0 ends the search at once.
  BoardView b = noSlideBoard();
  b.at(1, 1).value = b.at(1, 2).value = 6;
  b.at(0, 0).value = 6;  // (0, 0) down one to (1, 0)
  auto h = showSlideModeHint(b);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->distance, 1);
  EXPECT_EQ(h->index.row, 0);
}

TEST(SliderRules, LockAllowancePerMode) {
  struct {
    int mode, level;
    double elapsed;
    int allowed;
  } cases[] = {{GAME_MODE_ARCADE, 4, 0, 0},     {GAME_MODE_ARCADE, 5, 0, 1},
               {GAME_MODE_ARCADE, 19, 0, 3},    {GAME_MODE_ARCADE, 25, 0, 5},
               {GAME_MODE_ARCADE, 90, 0, 5},    {GAME_MODE_SCORE_PANIC, 40, 0, 0},
               {GAME_MODE_ENDLESS, 1, 299, 0},  {GAME_MODE_ENDLESS, 1, 300, 1},
               {GAME_MODE_ENDLESS, 1, 3000, 10}};
  for (auto& c : cases) {
    EXPECT_EQ(lockedPieceAllowance(c.mode, c.level, c.elapsed), c.allowed) << c.mode << c.level;
    EXPECT_EQ(allowCreateLockedPieceInLevel(c.mode, c.level, c.elapsed, 5, 5, 0), c.allowed > 0);
  }
}

TEST(SliderRules, LineShiftsWrapAndStepTest) {
  auto b = testing::board({"12345670"});
  sortHorizontalStepNext(b, 0);
  EXPECT_EQ(b.value(0, 0), 0);
  EXPECT_EQ(b.value(0, 1), 1);
  sortHorizontalStepBack(b, 0);
  EXPECT_EQ(b.value(0, 0), 1);
  EXPECT_EQ(b.value(0, 7), 0);
  auto col = testing::board({"1", "2", "3", "4", "5", "6", "7", "1"});
  sortVerticalStepUp(col, 0);
  EXPECT_EQ(col.value(7, 0), 1);
  EXPECT_EQ(col.value(0, 0), 2);
  EXPECT_EQ(slideStep(0, 38, 76, 5), 0);
  EXPECT_EQ(slideStep(0, 38.5, 76, 5), 1);
  EXPECT_EQ(slideStep(0, -39, 76, -5), -1);
  EXPECT_EQ(slideStep(0, -39, 76, 0), 0);
}

}  // namespace
}  // namespace vantor
