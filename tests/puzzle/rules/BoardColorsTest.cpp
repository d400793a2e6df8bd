/*
 * Compares the colour lookups for a piece value with a table of expected colours, and checks the
 * order in which a list of cells is sorted. The values 1 to 7 have their own rows, while 0 and 102
 * share one set: black blend, white shadow and bright red text.
 */
#include "puzzle/rules/BoardColors.hpp"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(BoardColors, LookupsPerValue) {
  struct Case {
    int val;
    eng::Color blend, shadow, text;
  };
  const Case cases[] = {
      {1, {1, 0.94, 0.01, 1}, WHITE_COLOR, BLUE_COLOR},
      {2, {0, 0.96, 1, 1}, WHITE_COLOR, BRIGHT_RED_COLOR},
      {3, {0.11, 1, 0, 1}, WHITE_COLOR, PURPLE_COLOR},
      {4, {1, 0, 0, 1}, BLACK_COLOR, ORANGE2_COLOR},
      {5, {0, 0, 1, 1}, BLACK_COLOR, GOLD_COLOR},
      {6, {0.95, 0, 1, 1}, WHITE_COLOR, GREEN_COLOR},
      {7, {1, 0.41, 0, 1}, BLACK_COLOR, CYAN_COLOR},
      {0, BLACK_COLOR, WHITE_COLOR, BRIGHT_RED_COLOR},
      {102, BLACK_COLOR, WHITE_COLOR, BRIGHT_RED_COLOR},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.val);
    EXPECT_EQ(getPieceBlendColor(k.val), k.blend);
    EXPECT_EQ(getComboTextShadowColor(k.val), k.shadow);
    EXPECT_EQ(getComboTextColor(k.val), k.text);
  }
}

TEST(BoardColors, SortSimSetOrdersByTheComparator) {
  std::vector<CellIndex> list = {{5, 1}, {2, 7}, {7, 0}, {2, 3}, {0, 4}};
  sortSimSet(list, dropPiecesIndexSortComparator);
  // Not stable: the two of row 2 trade places on the way.
  const std::vector<CellIndex> sorted = {{0, 4}, {2, 3}, {2, 7}, {5, 1}, {7, 0}};
  EXPECT_EQ(list, sorted);
  // The result is the difference of the rows, 6 - 2 = 4; the columns 0 and 7 play no part, so
  // cells of one row compare as equal.
  EXPECT_EQ(dropPiecesIndexSortComparator({6, 0}, {2, 7}), 4);
}

}  // namespace
}  // namespace vantor
