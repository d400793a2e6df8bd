/*
 * Looks up colours by piece value and sorts cell lists with a caller's comparator.
 */
#include "puzzle/rules/BoardColors.hpp"

#include <utility>

#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

eng::Color getPieceBlendColor(int val) {
  static constexpr eng::Color blends[MAX_PIECES] = {
      {1, 0.94, 0.01, 1}, {0, 0.96, 1, 1}, {0.11, 1, 0, 1}, {1, 0, 0, 1},
      {0, 0, 1, 1},       {0.95, 0, 1, 1}, {1, 0.41, 0, 1}};
  // Values start at 1 and the table at 0; the isColor test keeps rocks, special pieces and empty
  // cells from indexing outside it.
  return isColor(val) ? blends[val - 1] : BLACK_COLOR;
}

eng::Color getComboTextShadowColor(int val) {
  return val == 4 || val == 5 || val == 7 ? BLACK_COLOR : WHITE_COLOR;
}

eng::Color getComboTextColor(int val) {
  static constexpr eng::Color colors[MAX_PIECES] = {BLUE_COLOR,    BRIGHT_RED_COLOR, PURPLE_COLOR,
                                                    ORANGE2_COLOR, GOLD_COLOR,       GREEN_COLOR,
                                                    CYAN_COLOR};
  return isColor(val) ? colors[val - 1] : BRIGHT_RED_COLOR;
}

// Sorts in place, comparing every pair, so it suits short lists. With the row comparator, rows 5,
// 2, 7 become 2, 5, 7, as 5 - 2 is above 0 and swaps the first two.
void sortSimSet(std::vector<CellIndex>& list,
                const std::function<int(CellIndex, CellIndex)>& comparator) {
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (comparator(list[i], list[j]) > 0) std::swap(list[i], list[j]);
}

int dropPiecesIndexSortComparator(CellIndex index1, CellIndex index2) {
  return index1.row - index2.row;
}

}  // namespace vantor
