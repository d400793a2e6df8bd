#include "puzzle/rules/SwapRules.hpp"

#include <gtest/gtest.h>

#include "BoardTestSupport.hpp"
#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {
namespace {

using Hint = std::pair<CellIndex, CellIndex>;

// A checkerboard of 1/2 rows with no move: every cell differs from both neighbours' lines.
BoardView noMoveBoard() {
  return testing::board({"12341234", "34123412", "12341234", "34123412", "12341234", "34123412",
                         "12341234", "34123412"});
}

TEST(SwapRules, TutorialBoard) {
  BoardView b = BoardView::fromValues(swap::tutorialGrid());
  EXPECT_FALSE(hasAnyMatch(b, 3));
  EXPECT_TRUE(swap::checkAvailableMoves(b));
  auto hint = swap::findHint(b);
  ASSERT_TRUE(hint);
  EXPECT_EQ(*hint, Hint(CellIndex(4, 7), CellIndex(5, 7)));
  TutorialInfo t = swap::tutorialInfo();
  EXPECT_EQ(t.index1, CellIndex(1, 3));
  EXPECT_EQ(t.desIndex2, CellIndex(3, 3));
  ASSERT_EQ(t.indices.size(), 2u);
  // Step 1's exchange lines up five pink pieces in row 2.
  std::swap(b.at(1, 3), b.at(2, 3));
  auto m = checkMatch(b, {2, 3}, 3, sideToward({2, 3}, {1, 3}));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->directionCount[0], 5);
}

TEST(SwapRules, NoMoveBoard) {
  BoardView b = noMoveBoard();
  EXPECT_FALSE(hasAnyMatch(b, 3));
  EXPECT_FALSE(swap::checkAvailableMoves(b));
  EXPECT_FALSE(swap::findHint(b));
}

TEST(SwapRules, ScanOrderAndPatterns) {
  // A pair with its third piece beyond the gap, in the bottom row.
  BoardView b = noMoveBoard();
  b.at(7, 0).value = 5;
  b.at(7, 1).value = 5;
  b.at(7, 3).value = 5;
  EXPECT_TRUE(swap::checkAvailableMoves(b));
  EXPECT_EQ(*swap::findHint(b), Hint(CellIndex(7, 3), CellIndex(7, 2)));
  // The wildcard as the only third piece counts.
  BoardView w = noMoveBoard();
  w.at(0, 0).value = 5;
  w.at(0, 1).value = 5;
  w.at(1, 2).value = MULTI_COLOR_PIECE_VALUE;
  w.at(1, 2).busy = true;  // not scanned itself, yet read as the candidate
  EXPECT_TRUE(swap::checkAvailableMoves(w));
  EXPECT_TRUE(swap::findHint(w));
}

TEST(SwapRules, TPatternsDifferBetweenMoveTestAndHint) {
  // Equal neighbours on opposite sides of (4, 4) with the wildcard as mover on its right.
  BoardView b = noMoveBoard();
  b.at(3, 4).value = 6;
  b.at(5, 4).value = 6;
  b.at(4, 5).value = MULTI_COLOR_PIECE_VALUE;
  b.at(4, 5).busy = true;  // keeps the wildcard from making pairs of its own
  EXPECT_FALSE(swap::checkAvailableMoves(b));
  EXPECT_EQ(*swap::findHint(b), Hint(CellIndex(4, 4), CellIndex(4, 5)));
  // Three equal power-ups: shown by the hint only.
  BoardView p = noMoveBoard();
  p.at(3, 4).value = p.at(5, 4).value = p.at(4, 5).value = BOMB_PIECE_VALUE;
  EXPECT_FALSE(swap::checkAvailableMoves(p));
  EXPECT_TRUE(swap::findHint(p));
  // Equal stones are a move.
  BoardView s = noMoveBoard();
  s.at(3, 4).value = s.at(5, 4).value = s.at(4, 5).value = STONE_GREY_PIECE;
  EXPECT_TRUE(swap::checkAvailableMoves(s));
}

TEST(SwapRules, HintNeverPointsAtAnEmptyCell) {
  // Mid-refill: a pair whose gap is empty, and three empty cells around a scanned cell.
  BoardView b = noMoveBoard();
  b.at(7, 0).value = 5;
  b.at(7, 1).value = 5;
  b.at(7, 2).value = 0;
  b.at(6, 2).value = 5;
  b.at(3, 4).value = b.at(5, 4).value = b.at(4, 5).value = 0;
  auto hint = swap::findHint(b);
  if (hint) {
    EXPECT_FALSE(b.at(hint->first).isEmpty());
    EXPECT_FALSE(b.at(hint->second).isEmpty());
  }
  // Not-ready cells are not scanned, but their values are read as candidates.
  BoardView busy = noMoveBoard();
  busy.at(7, 0).value = busy.at(7, 1).value = busy.at(7, 3).value = 5;
  busy.at(7, 0).busy = busy.at(7, 1).busy = true;
  EXPECT_FALSE(swap::findHint(busy));
}

}  // namespace
}  // namespace vantor
