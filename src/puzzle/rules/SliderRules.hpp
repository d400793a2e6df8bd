#pragma once
// The slider game's rules: locked lines, would-match tests, the slide candidate of a cell, the
// move test and hint search, the lock allowance, the one-cell shift of a dragged line and its
// step test, and the tutorial board.
#include <optional>

#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/TutorialInfo.hpp"

namespace vantor::slider {

constexpr int HINT_ARROW_DIRECT_DEGREE_LEFT = 90;
constexpr int HINT_ARROW_DIRECT_DEGREE_RIGHT = 270;
constexpr int HINT_ARROW_DIRECT_DEGREE_UP = 180;
constexpr int HINT_ARROW_DIRECT_DEGREE_DOWN = 0;

enum class SlideDirection { Horizontal, Vertical };

struct SlideHint {
  CellIndex index;     // the piece to move
  CellIndex desIndex;  // where it should arrive
  SlideDirection direction = SlideDirection::Horizontal;
  int distance = 0;
  int directArrow = 0;
};

// A locked piece stands in the row (isHorizontal) or column (isVertical) of index.
bool checkLockPiece(const BoardView& board, CellIndex index, bool isHorizontal, bool isVertical);

// Would a piece of `value` at `cell` complete a line of three across the row / along the column?
bool isHadHorizontalMatched(const BoardView& board, int value, CellIndex cell);
bool isHadVerticalMatched(const BoardView& board, int value, CellIndex cell);

std::optional<SlideHint> checkHint(const BoardView& board, CellIndex cell);
bool checkAvailableMoves(const BoardView& board);
// The hint search (the caller skips it while the automatic hint is off or the tutorial shows).
std::optional<SlideHint> showSlideModeHint(const BoardView& board);

// How many locked pieces the board may hold now (with the refill's limit and level step).
int lockedPieceAllowance(GameMode gameMode, int levelNo, double zenElapsedSeconds,
                         int lockedPieceLimit = 5, int lockedPieceIncreaseLevel = 5);
bool allowCreateLockedPieceInLevel(GameMode gameMode, int levelNo, double zenElapsedSeconds,
                                   int lockedPieceLimit, int lockedPieceIncreaseLevel,
                                   int currentNumbPiece);

// One-cell shifts of the dragged line, wrapping at the edge.
void sortHorizontalStepNext(BoardView& board, int row);  // right; column 7 comes to column 0
void sortHorizontalStepBack(BoardView& board, int row);  // left; column 0 comes to column 7
void sortVerticalStepDown(BoardView& board, int col);    // down; row 7 comes to row 0
void sortVerticalStepUp(BoardView& board, int col);      // up; row 0 comes to row 7

// Whether sliding the line that holds both cells, so that the piece at `from` arrives at `to`,
// makes a line along the slid row or column (false for a locked line or two cells in no line).
bool slideMakesLine(const BoardView& board, CellIndex from, CellIndex to, int matchMin = 3);

// The step test: the line shifts once its middle cell's piece stands more than half a cell
// from that cell's centre. Answers +1 (right/down), -1 (left/up) or 0.
int slideStep(double cellCentre, double pieceCoord, double cellSize, double movement);

const ValueGrid& tutorialGrid();
TutorialInfo tutorialInfo();

}  // namespace vantor::slider
