#include "puzzle/rules/SwapRules.hpp"

#include <gtest/gtest.h>

#include "BoardTestSupport.hpp"
#include "eng/core/Random.hpp"
#include "puzzle/rules/InstantPlay.hpp"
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

// Whether the exchange, played once every piece has landed, lines up a match (the swap
// controller's test): the swap then does not revert.
bool playsALine(BoardView b, CellIndex a, CellIndex n) {
  landAll(b);
  std::swap(b.at(a), b.at(n));
  return checkMatch(b, a, 3, sideToward(a, n)) || checkMatch(b, n, 3, sideToward(n, a));
}

// The T patterns around (4, 4) with A (3, 4), B (5, 4) and the mover M (4, 5): the hint shows a T
// only when moving M in makes a line, and the move test counts exactly those.
TEST(SwapRules, ATIsAMoveAndAHintExactlyWhenItMakesALine) {
  struct Case {
    const char* name;
    int a, b, m;
    bool line;
  };
  const int W = MULTI_COLOR_PIECE_VALUE, X = BOMB_PIECE_VALUE, F = FREEZE_TIME_PIECE_VALUE;
  const Case cases[] = {
      {"three equal colours", 6, 6, 6, true},
      {"three equal stones", STONE_GREY_PIECE, STONE_GREY_PIECE, STONE_GREY_PIECE, true},
      {"three equal power-ups", X, X, X, false},
      {"three equal freeze pieces", F, F, F, false},
      {"the wildcard moved between two equal colours", 6, 6, W, true},
      {"the wildcard as A", W, 6, 6, true},
      {"the wildcard as B", 6, W, 6, true},
      {"the wildcard moved between two power-ups", X, X, W, false},
      {"the wildcard beside a power-up and its twin", W, X, X, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // No two equal pieces within two cells of one line: no move but the T's.
    BoardView b;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        b.at(r, c).value = static_cast<int16_t>((c + 3 * r) % 7 + 1);
    b.at(3, 4).value = static_cast<int16_t>(k.a);
    b.at(5, 4).value = static_cast<int16_t>(k.b);
    b.at(4, 5).value = static_cast<int16_t>(k.m);
    // Still falling into place: they make no pairs of their own, yet the T reads them.
    for (CellIndex i : {CellIndex(3, 4), CellIndex(5, 4), CellIndex(4, 5)})
      b.at(i).busy = true;
    ASSERT_FALSE(hasAnyMatch(b, 3));
    ASSERT_EQ(playsALine(b, {4, 5}, {4, 4}), k.line);
    EXPECT_EQ(swap::checkAvailableMoves(b), k.line);
    const auto hint = swap::findHint(b);
    EXPECT_EQ(hint.has_value(), k.line);
    if (hint) {
      EXPECT_EQ(*hint, Hint(CellIndex(4, 4), CellIndex(4, 5)));
    }
  }
}

// Boards at rest strewn with power-ups and wildcards: every hint, played, makes a line, and the
// move test answers whether there is one.
TEST(SwapRules, EveryHintPlayedMakesALine) {
  eng::Random source(24);
  StreamRandom random(source);
  const int codes[] = {1,
                       2,
                       3,
                       4,
                       MULTI_COLOR_PIECE_VALUE,
                       BOMB_PIECE_VALUE,
                       CROSS_DESTROY_PIECE_VALUE,
                       STONE_GREY_PIECE};
  int boards = 0, hints = 0;
  while (boards < 400) {
    BoardView b;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        b.at(r, c).value = static_cast<int16_t>(codes[random.range(0, 7)]);
    if (hasAnyMatch(b, 3)) continue;
    ++boards;
    const auto hint = swap::findHint(b);
    EXPECT_EQ(swap::checkAvailableMoves(b), hint.has_value());
    if (!hint) continue;
    ++hints;
    EXPECT_TRUE(playsALine(b, hint->first, hint->second))
        << int(hint->first.row) << "," << int(hint->first.col) << " to " << int(hint->second.row)
        << "," << int(hint->second.col);
  }
  EXPECT_GT(hints, 100);
}

// The first pattern found is shown: sides left, right, up, down, each side's candidates in
// order; and a T whose A is the wildcard (M and B equal) is a hint and a move.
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
       true},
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
