#pragma once
// The board's colour constants (red, green, blue, alpha as fractions) and the colour lookups of
// the piece values. The head-up display reads gold, silver and bronze; the lookups are kept for
// the effects and messages that may want them.
#include <functional>
#include <vector>

#include "eng/gfx/Color.hpp"
#include "puzzle/rules/BoardView.hpp"

namespace vantor {

inline constexpr eng::Color BLACK_COLOR{0, 0, 0, 1};
inline constexpr eng::Color WHITE_COLOR{1, 1, 1, 1};
inline constexpr eng::Color BLUE_COLOR{0, 0, 1, 1};
inline constexpr eng::Color GREEN_COLOR{0, 0.5, 0, 1};
inline constexpr eng::Color LIME_GREEN_COLOR{0, 1, 0, 1};
inline constexpr eng::Color CYAN_COLOR{0, 1, 1, 1};
inline constexpr eng::Color PURPLE_COLOR{0.61, 0.19, 1, 1};
inline constexpr eng::Color MAROON_COLOR{0.5, 0, 0, 1};
inline constexpr eng::Color CHOCOLATE_COLOR{0.42, 0.26, 0.15, 1};
inline constexpr eng::Color RED_COLOR{1, 0, 0, 1};
inline constexpr eng::Color BRIGHT_RED_COLOR{1, 0, 0.2, 1};
inline constexpr eng::Color ORANGE2_COLOR{0.93, 0.6, 0, 1};
inline constexpr eng::Color YELLOW_COLOR{1, 1, 0, 1};
inline constexpr eng::Color GOLD_COLOR{1, 0.84, 0, 1};
inline constexpr eng::Color SILVER_COLOR{0.75, 0.75, 0.75, 1};
inline constexpr eng::Color BRONZE_COLOR{0.55, 0.47, 0.33, 1};
inline constexpr eng::Color GREY_COLOR{0.5, 0.5, 0.5, 1};
inline constexpr eng::Color STRAWBERRY_COLOR{0.75, 0.15, 0.15, 1};

// The tint of a colour piece's blend (1-7); black for anything else.
eng::Color getPieceBlendColor(int val);
// White for colours 1, 2, 3 and 6, black for 4, 5 and 7, white otherwise.
eng::Color getComboTextShadowColor(int val);
// Blue, bright red, purple, orange, gold, green and cyan for 1-7; bright red otherwise.
eng::Color getComboTextColor(int val);

// Exchanges the row and column of two entries whenever `comparator` answers more than 0,
// comparing every entry with each later one.
void sortSimSet(std::vector<CellIndex>& list,
                const std::function<int(CellIndex, CellIndex)>& comparator);
// Row of the first minus row of the second.
int dropPiecesIndexSortComparator(CellIndex index1, CellIndex index2);

}  // namespace vantor
