/*
 * Checks how matches are found around a centre cell, merged, and consumed across a board.
 * findMatch reports the rays that leave the centre, while checkMatch turns them into a cell list
 * and four slots of count and value. A coloured centre puts its total in slot 0; a wildcard centre
 * keeps its upward, downward and leftward rays apart in slots 0, 1 and 2. Merging empties the
 * second match it takes in. The board sweep leaves clearing to its callback, so the callback
 * decides what later cells see.
 */
#include "puzzle/rules/MatchFinder.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "BoardTestSupport.hpp"
#include "eng/core/Random.hpp"

namespace vantor {
namespace {

using testing::board;

// Expected counts and values, slot by slot; an unused slot holds 0 in both arrays.
struct Slots {
  int count[4];
  int val[4];
};

void expectSlots(const MatchedObject& m, Slots s) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.directionCount[i], s.count[i]) << "slot " << i;
    EXPECT_EQ(m.directionVal[i], s.val[i]) << "slot " << i;
  }
}

constexpr int R = RED_PIECE, B = BLUE_PIECE, G = STONE_GREY_PIECE;

TEST(MatchFinder, RowEndingAtTheCentre) {
  auto v = board({"RRR"});
  auto m = checkMatch(v, {0, 2}, 3);
  ASSERT_TRUE(m);
  // The list includes the centre, so two red neighbours give three entries and a count of 3.
  EXPECT_EQ(m->indexList.size(), 3u);
  expectSlots(*m, {{3, 0, 0, 0}, {R, 0, 0, 0}});
  EXPECT_EQ(m->colorValue, R);
  auto f = findMatch(v, {0, 2}, 3);
  EXPECT_TRUE(f->left);
  EXPECT_FALSE(f->right);
}

TEST(MatchFinder, WildcardJoinsTwoColours) {
  // R R W B B in column 0, the wildcard at row 2.
  auto v = board({"R", "R", "W", "B", "B"});
  auto m = checkMatch(v, {2, 0}, 3);
  ASSERT_TRUE(m);
  // The wildcard is listed once but counts in both slots: 3 red plus 3 blue for five cells.
  EXPECT_EQ(m->indexList.size(), 5u);
  expectSlots(*m, {{3, 3, 0, 0}, {R, B, 0, 0}});
  EXPECT_EQ(m->colorValue, B);
}

// The same three cells fill different slots depending on the centre. From the red end the total
// goes to slot 0; from the wildcard the leftward ray fills slot 2.
TEST(MatchFinder, WildcardAtTheFarEnd) {
  auto v = board({"RRW"});
  auto fromRed = checkMatch(v, {0, 0}, 3);
  ASSERT_TRUE(fromRed);
  expectSlots(*fromRed, {{3, 0, 0, 0}, {R, 0, 0, 0}});
  auto fromWild = checkMatch(v, {0, 2}, 3);
  ASSERT_TRUE(fromWild);
  expectSlots(*fromWild, {{0, 0, 3, 0}, {0, 0, R, 0}});
}

TEST(MatchFinder, WildcardColumnWithNothingBelow) {
  auto m = checkMatch(board({"R", "R", "W"}), {2, 0}, 3);
  ASSERT_TRUE(m);
  expectSlots(*m, {{3, 0, 0, 0}, {R, 0, 0, 0}});
}

TEST(MatchFinder, BorrowingTheNearWildcardAbove) {
  // R W W(C) B: the upper ray lends its wildcard to the lower one.
  auto v = board({"R", "W", "W", "B"});
  auto m = checkMatch(v, {2, 0}, 3);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->indexList.size(), 5u);  // the shared wildcard twice
  // The upper ray counts centre, wildcard and red. The lower has only centre and blue, and reaches
  // 3 with the borrowed wildcard.
  expectSlots(*m, {{3, 3, 0, 0}, {R, B, 0, 0}});
  int shared = 0;
  for (CellIndex i : m->indexList)
    shared += i == CellIndex(1, 0);
  EXPECT_EQ(shared, 2);
}

// The mirror image of the case above does not borrow: the lower ray matched already, so it
// lends nothing upwards and the blue piece above stays.
TEST(MatchFinder, BorrowingIsNotMirrorSymmetric) {
  auto v = board({"B", "W", "W", "R"});
  auto m = checkMatch(v, {1, 0}, 3);
  ASSERT_TRUE(m);
  // These are the centre, the wildcard below it and the red piece. The blue piece has just the
  // centre beside it, which makes two, so it is left out.
  EXPECT_EQ(m->indexList.size(), 3u);
  expectSlots(*m, {{0, 3, 0, 0}, {0, R, 0, 0}});
  for (CellIndex i : m->indexList)
    EXPECT_NE(i, CellIndex(0, 0));
  auto f = findMatch(v, {1, 0}, 3);
  EXPECT_FALSE(f->up);
  EXPECT_TRUE(f->down);
}

TEST(MatchFinder, WildcardPairWithOneColour) {
  auto v = board({"W", "W", "B"});
  auto m = checkMatch(v, {1, 0}, 3);
  ASSERT_TRUE(m);
  // Three pieces give four entries, so one cell is listed twice. Code that goes through the list
  // must cope with repeats.
  EXPECT_EQ(m->indexList.size(), 4u);
  expectSlots(*m, {{0, 3, 0, 0}, {0, B, 0, 0}});
  EXPECT_EQ(m->colorValue, B);
}

TEST(MatchFinder, PowerupCentreTakesWildcardsOnly) {
  auto m = checkMatch(board({"XWW"}), {0, 0}, 3);
  ASSERT_TRUE(m);
  expectSlots(*m, {{3, 0, 0, 0}, {BOMB_PIECE_VALUE, 0, 0, 0}});
  auto f = findMatch(board({"WXW"}), {0, 1}, 3);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->left && f->right);
  // The match depends on the centre: the bomb accepts wildcards on both sides, but seen from the
  // left wildcard the bomb closes the ray.
  EXPECT_FALSE(findMatch(board({"WXW"}), {0, 0}, 3));
}

TEST(MatchFinder, StonesAfterTheWildcard) {
  auto v = board({"WRG"});
  auto f = findMatch(v, {0, 0}, 3);
  ASSERT_TRUE(f);
  // From a wildcard, a colour followed by a stone still matches and the ray takes the stone's
  // value. With the stone first, the colour behind it no longer fits.
  EXPECT_EQ(f->rVal, G);
  EXPECT_EQ(f->r.size(), 2u);
  auto closed = findMatch(board({"WGR"}), {0, 0}, 3);
  EXPECT_FALSE(closed);
  auto stones = checkMatch(board({"GGW"}), {0, 0}, 3);
  ASSERT_TRUE(stones);
  expectSlots(*stones, {{3, 0, 0, 0}, {G, 0, 0, 0}});
  EXPECT_FALSE(findMatch(board({"GGR"}), {0, 0}, 3));
}

TEST(MatchFinder, PairSearchWithMatchMinTwo) {
  auto one = findMatch(board({"RRB"}), {0, 1}, 2);
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->left);
  EXPECT_FALSE(one->right);
  // hCount leaves the centre out: one matching neighbour gives 1, and one on either side gives 2.
  EXPECT_EQ(one->hCount, 1);
  auto two = findMatch(board({"RRR"}), {0, 1}, 2);
  EXPECT_TRUE(two->left && two->right);
  EXPECT_EQ(two->hCount, 2);
}

TEST(MatchFinder, BusyNeighbourClosesTheRay) {
  auto v = board({"RRR"});
  v.at(0, 1).busy = true;
  // The red piece behind the busy cell cannot be reached, so the ray ends with no cells at all.
  EXPECT_FALSE(findMatch(v, {0, 2}, 3));
  // The centre itself may be busy (it was just swapped).
  auto w = board({"RRR"});
  w.at(0, 2).busy = true;
  EXPECT_TRUE(findMatch(w, {0, 2}, 3));
  EXPECT_FALSE(findMatch(board({"R.R"}), {0, 1}, 3));
}

// Wildcards alone do match, yet with no colour to count for, the slots stay at 0. A match
// therefore cannot be recognised by a positive count.
TEST(MatchFinder, ThreeWildcardsCountNothing) {
  auto v = board({"WWW"});
  for (int c = 0; c < 3; ++c) {
    auto m = checkMatch(v, {0, c}, 3);
    ASSERT_TRUE(m) << c;
    expectSlots(*m, {{0, 0, 0, 0}, {0, 0, 0, 0}});
  }
}

TEST(MatchFinder, CrossThroughTheCentreIsOneSlotOfFive) {
  auto v = board({"R..", "R..", "RRR"});
  auto m = checkMatch(v, {2, 0}, 3);
  ASSERT_TRUE(m);
  // The arms of three share the centre, hence 3 + 3 - 1 = 5.
  expectSlots(*m, {{5, 0, 0, 0}, {R, 0, 0, 0}});
  // From the top of the column only its own line is seen. The search does not turn the corner at
  // (2, 0), so the count is 3.
  auto arm = checkMatch(v, {0, 0}, 3);
  EXPECT_EQ(arm->directionCount[0], 3);
}

TEST(MatchFinder, IgnoredSides) {
  auto v = board({"RRR"});
  // The two reds both lie to the left, so ignoring that side leaves nothing to match.
  auto f = findMatch(v, {0, 2}, 3, IgnoreRays{.left = true});
  EXPECT_FALSE(f);
  auto g = findMatch(board({"RRRB"}), {0, 1}, 2, IgnoreRays{.left = true});
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->l.empty());
  EXPECT_EQ(g->lVal, 0);
  // The side that faces the second cell is the one marked to be ignored.
  IgnoreRays s = sideToward({3, 3}, {3, 4});
  EXPECT_TRUE(s.right && !s.left && !s.up && !s.down);
  s = sideToward({3, 3}, {2, 3});
  EXPECT_TRUE(s.up && !s.down);
}

TEST(MatchFinder, Merging) {
  auto v = board({"RRR", "R", "R"});
  std::optional<MatchedObject> none;
  auto row = checkMatch(v, {0, 1}, 3);
  auto fresh = mergeMatchedObjects(v, none, row);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->indexList.size(), 3u);
  EXPECT_EQ(fresh->directionCount[0], 3);
  // The cells were moved, not copied, so the second match is spent after a merge.
  EXPECT_TRUE(row->indexList.empty());

  auto m = checkMatch(v, {0, 1}, 3);
  std::optional<MatchedObject> nothing;
  auto kept = *m;
  // With nothing to add the result is empty and the first match keeps its cells, so callers must
  // go on using the first match.
  EXPECT_FALSE(mergeMatchedObjects(v, m, nothing));
  EXPECT_EQ(m->indexList.size(), kept.indexList.size());

  auto col = checkMatch(v, {2, 0}, 3);  // (0,0) is shared
  auto merged = mergeMatchedObjects(v, m, col);
  // Row and column have three cells each and share the corner: 3 + 3 - 1 = 5, listed and counted
  // once.
  EXPECT_EQ(merged->indexList.size(), 5u);
  EXPECT_EQ(merged->directionCount[0], 5);
  EXPECT_EQ(merged->directionVal[0], R);

  auto blue = board({"BBB"});
  auto b = checkMatch(blue, {0, 0}, 3);
  auto mixed = mergeMatchedObjects(v, checkMatch(v, {2, 0}, 3), b);  // counted by the red board
  // Values are read again from the board that is passed in, so the blue match's cells count as red
  // here. Merge while the board still holds the matched pieces.
  EXPECT_EQ(mixed->directionCount[0], 5);
}

// Merging first drops from obj2 the cells that obj1 lists, then moves every remaining entry: a
// wildcard that obj2 lists twice moves and counts twice.
TEST(MatchFinder, MergingMovesAWildcardListedTwiceTwice) {
  auto v = board({"R", "W", "W", "BBB"});
  auto row = checkMatch(v, {3, 2}, 3);
  auto column = checkMatch(v, {2, 0}, 3);  // R W W(C) B: (1, 0) listed twice, (3, 0) shared
  ASSERT_TRUE(row && column);
  auto merged = mergeMatchedObjects(v, row, column);
  ASSERT_TRUE(merged);
  // The row brings 3 entries. The column has 5 and loses the shared (3, 0), so 4 more move over.
  EXPECT_EQ(merged->indexList.size(), 7u);
  int wildcardEntries = 0, shared = 0;
  for (CellIndex i : merged->indexList) {
    wildcardEntries += i == CellIndex(1, 0);
    shared += i == CellIndex(3, 0);
  }
  EXPECT_EQ(wildcardEntries, 2);
  EXPECT_EQ(shared, 1);
  int wildcards = 0, reds = 0, blues = 0;
  // Sums by value over the four slots, so the test does not depend on which slot a colour lands
  // in.
  for (int i = 0; i < 4; ++i) {
    const int n = merged->directionCount[i], val = merged->directionVal[i];
    wildcards += val == MULTI_COLOR_PIECE_VALUE ? n : 0;
    reds += val == R ? n : 0;
    blues += val == B ? n : 0;
  }
  EXPECT_EQ(wildcards, 3);  // the centre and the twice-listed one
  EXPECT_EQ(reds, 1);
  EXPECT_EQ(blues, 3);
  EXPECT_TRUE(column->indexList.empty());
}

// The sweep's run pre-scan skips only cells that cannot centre a match: over many random boards
// (colours, wildcards, rocks, power-ups, holes and busy cells) it consumes exactly the matches
// of the plain sweep that searches every cell, in the same order, and agrees on hasAnyMatch.
TEST(MatchFinder, TheFastSweepEqualsThePlainOne) {
  eng::Random dice(2024);
  auto randomValue = [&] {
    const int k = dice.range(1, 100);
    if (k <= 60) return dice.range(1, 3);  // few colours, so lines are common
    if (k <= 72) return dice.range(4, 7);
    if (k <= 82) return MULTI_COLOR_PIECE_VALUE;
    if (k <= 90) return dice.range(STONE_GREY_PIECE, STONE_BROWN_PIECE);
    if (k <= 95) return dice.range(BOMB_PIECE_VALUE, BOARD_ROTATE_PIECE_VALUE);
    return 0;
  };
  // Empties the match's cells and, now and then, leaves a wildcard at its centre (as the slider
  // game places what a match earned).
  auto consumeInto = [](std::vector<MatchedObject>& log) {
    return [&log](BoardView& b, const MatchedObject& m) {
      log.push_back(m);
      for (CellIndex i : m.indexList)
        b.at(i) = {};
      // Set after the cells are emptied, or it would be wiped at once. The new wildcard can
      // complete lines that were not there when the sweep began, which a run scan must notice.
      if (log.size() % 3 == 0) b.at(m.index).value = MULTI_COLOR_PIECE_VALUE;
    };
  };
  int boardsWithMatches = 0;
  for (int n = 0; n < 20000; ++n) {
    BoardView b;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c) {
        b.at(r, c).value = static_cast<int16_t>(randomValue());
        b.at(r, c).busy = dice.range(1, 20) == 1;
      }
    for (int matchMin : {2, 3}) {
      bool plainAny = false;
      for (int r = 0; r < BOARD_ROWS; ++r)
        for (int c = 0; c < BOARD_COLS; ++c)
          plainAny |= findMatch(b, CellIndex(r, c), matchMin).has_value();
      ASSERT_EQ(hasAnyMatch(b, matchMin), plainAny) << "board " << n;
    }
    std::vector<MatchedObject> fast, plain;
    // The sweeps change the board they work on, so either one needs its own copy.
    BoardView fastBoard = b, plainBoard = b;
    checkMatches(fastBoard, 3, consumeInto(fast));
    auto consumePlain = consumeInto(plain);
    // Row by row on the changing board: a cell emptied by an earlier match is skipped, just as the
    // sweep under test must do.
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        if (!plainBoard.at(r, c).isEmpty())
          if (auto m = checkMatch(plainBoard, CellIndex(r, c), 3)) consumePlain(plainBoard, *m);
    ASSERT_EQ(fast.size(), plain.size()) << "board " << n;
    for (std::size_t i = 0; i < fast.size(); ++i) {
      ASSERT_EQ(fast[i].index, plain[i].index) << "board " << n;
      ASSERT_EQ(fast[i].colorValue, plain[i].colorValue);
      for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(fast[i].directionCount[k], plain[i].directionCount[k]);
        ASSERT_EQ(fast[i].directionVal[k], plain[i].directionVal[k]);
      }
    }
    ASSERT_TRUE(fastBoard == plainBoard) << "board " << n;
    boardsWithMatches += !fast.empty();
  }
  // Guards the random mix itself: too few boards with matches, or none without, would make the
  // comparison say little.
  EXPECT_GT(boardsWithMatches, 1000);
  EXPECT_LT(boardsWithMatches, 20000);
}

TEST(MatchFinder, SweepConsumesEachMatchOnce) {
  auto v = board({"RRRB", "...B", "...B"});
  int consumed = 0;
  bool found = checkMatches(v, 3, [&](BoardView& b, const MatchedObject& m) {
    ++consumed;
    // Clearing is the callback's task. If the cells stayed, the second and third red would find
    // the same row again.
    for (CellIndex i : m.indexList)
      b.at(i) = {};
  });
  EXPECT_TRUE(found);
  EXPECT_EQ(consumed, 2);
  auto settled = board({"RBR", "BRB"});
  auto copy = settled;
  // Without a match the sweep returns false and leaves the board untouched.
  EXPECT_FALSE(checkMatches(settled, 3, [](BoardView&, const MatchedObject&) {}));
  EXPECT_EQ(settled, copy);
}

}  // namespace
}  // namespace vantor
