#pragma once
// The board part of a saved game, and its checks on load: a saved file is outside data, so
// every value is checked and a bad one mended (or the whole record refused), never trusted.
#include <optional>
#include <vector>

#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/RuleRandom.hpp"

namespace vantor {

struct SaveCellData {
  std::optional<double> value;  // absent: empty, nothing on its way
  double colorValue = 0;        // colour of a multi-destroy piece, else 0
};

// Rows 0-7 of columns 0-7 as written; a file may hold fewer or more of either.
struct SaveBoardData {
  std::vector<std::vector<SaveCellData>> board;
};

// What the game saves: per cell the value (or that of the piece on its way in), absent when
// empty; the colour of a multi-destroy piece. `incoming` holds the pieces on their way into
// empty cells (value 0 where none).
SaveBoardData getSaveBoardData(const BoardView& board, const BoardView* incoming = nullptr);

// The piece code a saved value stands for: a whole number that is a known code; else nothing.
std::optional<int> savedPieceCode(double value);

// The board to deal from saved data, or nothing when there is no board to restore (no rows).
// Mending: a missing cell or absent value becomes a random colour; a value that is not a whole
// number, not positive or not a known piece code becomes a colour unlike its neighbours; a
// multi-destroy piece without a colour 1-7 gets a random one; other colours are dropped.
std::optional<BoardView> planLoadBoard(const SaveBoardData* data, RuleRandom& random);

}  // namespace vantor
