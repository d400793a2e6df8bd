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

// The first pattern found is shown: sides left, right, up, down, each side's candidates in
// order; and a T whose A is the wildcard (M and B equal) is a hint but no move.
TEST(SwapRules, HintPairOrderAndTheWildcardAsA) {
  struct Case {
    const char* name;
    std::vector<std::pair<CellIndex, int>> cells;
    Hint hint;
    bool move;
  };
  const int W = MULTI_COLOR_PIECE_VALUE;
  const Case cases[] = {
      {"the candidate above the gap before the one beyond",
       {{{7, 3}, 5}, {{7, 4}, 5}, {{6, 5}, 5}, {{7, 6}, 5}},
       {CellIndex(6, 5), CellIndex(7, 5)},
       true},
      {"the left side before the up side",
       {{{7, 2}, 5}, {{7, 3}, 5}, {{7, 0}, 5}, {{6, 3}, 5}, {{5, 2}, 5}},
       {CellIndex(7, 0), CellIndex(7, 1)},
       true},
      {"T with the wildcard as A",
       {{{3, 4}, W}, {{5, 4}, 6}, {{4, 5}, 6}},
       {CellIndex(4, 4), CellIndex(4, 5)},
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BoardView b = noMoveBoard();
    for (const auto& [at, v] : k.cells)
      b.at(at).value = static_cast<int16_t>(v);
    b.at(3, 4).busy = b.at(3, 4).value == W;  // the wildcard makes no pairs of its own
    const auto hint = swap::findHint(b);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(*hint, k.hint);
    EXPECT_EQ(swap::checkAvailableMoves(b), k.move);
  }
}

TEST(SwapRules, HintNeverPointsAtAnEmptyCell) {
  // Mid-refill boards where an empty cell would fit a pattern: the gap of a pair, three empty
  // cells around a scanned cell (T), and a colourless pair of wildcards (ray colour 0, which an
  // empty candidate equals). Each still has a real move, which the hint shows instead.
  struct Case {
    const char* name;
    std::vector<std::pair<CellIndex, int>> cells;
    Hint hint;
  };
  const int W = MULTI_COLOR_PIECE_VALUE, X = BOMB_PIECE_VALUE;
  const Case cases[] = {
      {"pair with an empty gap",
       {{{7, 0}, 5}, {{7, 1}, 5}, {{7, 2}, 0}, {{6, 2}, 5}, {{4, 4}, 5}, {{4, 5}, 5}, {{3, 6}, 5}},
       {CellIndex(3, 6), CellIndex(4, 6)}},
      {"T of empty cells",
       {{{3, 4}, 0}, {{5, 4}, 0}, {{4, 5}, 0}, {{1, 1}, 6}, {{1, 2}, 6}, {{2, 3}, 6}},
       {CellIndex(2, 3), CellIndex(1, 3)}},
      {"colourless wildcard pair across",
       {{{7, 0}, W}, {{7, 1}, W}, {{7, 2}, X}, {{6, 2}, 0}},
       {CellIndex(4, 0), CellIndex(5, 0)}},
      {"colourless wildcard pair upward",
       {{{7, 7}, W}, {{6, 7}, W}, {{5, 7}, X}, {{5, 6}, 0}, {{4, 7}, W}},
       {CellIndex(4, 7), CellIndex(5, 7)}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BoardView b = noMoveBoard();
    for (const auto& [at, v] : k.cells)
      b.at(at).value = static_cast<int16_t>(v);
    const auto hint = swap::findHint(b);
    ASSERT_TRUE(hint.has_value());
    EXPECT_FALSE(b.at(hint->first).isEmpty());
    EXPECT_FALSE(b.at(hint->second).isEmpty());
    EXPECT_EQ(*hint, k.hint);
  }
  // Not-ready cells are not scanned, but their values are read as candidates.
  BoardView busy = noMoveBoard();
  busy.at(7, 0).value = busy.at(7, 1).value = busy.at(7, 3).value = 5;
  busy.at(7, 0).busy = busy.at(7, 1).busy = true;
  EXPECT_FALSE(swap::findHint(busy));
}

}  // namespace
}  // namespace vantor
