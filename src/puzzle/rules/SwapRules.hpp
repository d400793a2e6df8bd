#pragma once
// The swap game's rules: is any exchange of two neighbours a match, the hint for one, and the
// tutorial board.
#include <optional>
#include <utility>

#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/TutorialInfo.hpp"

namespace vantor::swap {

// Whether exchanging the two cells, once every piece in flight has landed, makes a line at
// either of them: the test the swap itself makes before it reverts.
bool exchangeMakesLine(const BoardView& board, CellIndex from, CellIndex to, int matchMin = 3);

// True when some exchange of two neighbours lines up matchMin pieces.
bool checkAvailableMoves(const BoardView& board, int matchMin = 3);

// The exchange to show: the two cells of the arrow (the piece to move first), one that, played,
// makes a line. Never names an empty cell.
std::optional<std::pair<CellIndex, CellIndex>> findHint(const BoardView& board, int matchMin = 3);

const ValueGrid& tutorialGrid();
TutorialInfo tutorialInfo();

}  // namespace vantor::swap
