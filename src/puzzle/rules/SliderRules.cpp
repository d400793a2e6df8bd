/*
 * Holds the slider game's rules: finding slides that make a line, choosing a hint, limiting locked
 * pieces and rotating rows or columns. Hints are found without moving anything, by testing a
 * piece's value against the neighbours of each cell it could reach. The check of a concrete slide
 * instead rotates a copy of the board and runs the match finder on it. One locked piece blocks its
 * whole row and column.
 */
#include "puzzle/rules/SliderRules.hpp"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "puzzle/rules/MatchFinder.hpp"

namespace vantor::slider {

namespace {

// Off-board cells never fit, so callers can probe past the edges. The wildcard fits beside any
// value.
bool fits(const BoardView& board, int value, int r, int c) {
  if (!isValidPieceIndex(r, c)) return false;
  const int v = board.value(r, c);
  return v == value || v == MULTI_COLOR_PIECE_VALUE;
}

// Three two-cell groups around (r, c) along (dr, dc): both sides, two before, two after.
bool wouldMatch(const BoardView& board, int value, CellIndex cell, int dr, int dc) {
  // Special pieces, the wildcard included, cannot start a line here; the wildcard helps only as a
  // neighbour.
  if (value > MAX_DESTROYABLE_VAL) return false;
  const int r = cell.row, c = cell.col;
  return (fits(board, value, r - dr, c - dc) && fits(board, value, r + dr, c + dc)) ||
         (fits(board, value, r - dr, c - dc) && fits(board, value, r - 2 * dr, c - 2 * dc)) ||
         (fits(board, value, r + dr, c + dc) && fits(board, value, r + 2 * dr, c + 2 * dc));
}

bool rowLocked(const BoardView& board, int row) {
  for (int c = 0; c < BOARD_COLS; ++c)
    if (board.at(row, c).locked) return true;
  return false;
}
bool colLocked(const BoardView& board, int col) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    if (board.at(r, col).locked) return true;
  return false;
}

}  // namespace

bool checkLockPiece(const BoardView& board, CellIndex index, bool isHorizontal, bool isVertical) {
  return (isHorizontal && rowLocked(board, index.row)) ||
         (isVertical && colLocked(board, index.col));
}

bool isHadHorizontalMatched(const BoardView& board, int value, CellIndex cell) {
  return wouldMatch(board, value, cell, 0, 1);
}
bool isHadVerticalMatched(const BoardView& board, int value, CellIndex cell) {
  return wouldMatch(board, value, cell, 1, 0);
}

// Returns the first slide found, not the shortest: targets are tried from index 0 upwards, the
// column slide before the row slide at each.
std::optional<SlideHint> checkHint(const BoardView& board, CellIndex cell) {
  const int v = board.value(cell);
  const int r = cell.row, c = cell.col;
  const bool rLocked = rowLocked(board, r), cLocked = colLocked(board, c);
  for (int i = 0; i < 8; ++i) {
    // A column slide is tested for a horizontal line only, because the neighbours in row i stay
    // put while the column moves. The row slide below mirrors this.
    if (!cLocked && isHadHorizontalMatched(board, v, CellIndex(i, c))) {
      const int d = std::abs(r - i);
      // A slide across the full length, such as row 0 to row 7, gives no hint and the search goes
      // on.
      if (d < 7)
        return SlideHint{cell, CellIndex(i, c), SlideDirection::Vertical, d,
                         r > i ? HINT_ARROW_DIRECT_DEGREE_UP : HINT_ARROW_DIRECT_DEGREE_DOWN};
    }
    if (!rLocked && isHadVerticalMatched(board, v, CellIndex(r, i))) {
      const int d = std::abs(c - i);
      if (d < 7)
        return SlideHint{cell, CellIndex(r, i), SlideDirection::Horizontal, d,
                         c > i ? HINT_ARROW_DIRECT_DEGREE_LEFT : HINT_ARROW_DIRECT_DEGREE_RIGHT};
    }
  }
  return std::nullopt;
}

bool checkAvailableMoves(const BoardView& board) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (checkHint(board, CellIndex(r, c))) return true;
  return false;
}

std::optional<SlideHint> showSlideModeHint(const BoardView& board) {
  std::optional<SlideHint> best;
  int bound = 7;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      auto h = checkHint(board, CellIndex(r, c));
      // Only a strictly shorter slide replaces the best, so ties keep the one found first.
      if (!h || h->distance >= bound) continue;
      best = h;
      bound = h->distance;
      // Reached only when the best has just improved. Distance 1 ends the search at once; from row
      // 3 on, anything under 4 is good enough.
      if (bound == 1 || (r > 2 && bound < 4)) return best;
    }
  return best;
}

// Endless mode allows one more piece per 300 s without a cap, so 700 s gives 2. Otherwise the
// level decides: with a step of 5 and a limit of 5, level 12 gives 2 and level 40 gives 8, cut to
// 5.
int lockedPieceAllowance(GameMode gameMode, int levelNo, double zenElapsedSeconds, int limit,
                         int increaseLevel) {
  if (gameMode == GAME_MODE_ENDLESS) return static_cast<int>(std::floor(zenElapsedSeconds / 300));
  // Refusing a step of zero or less also protects the division below.
  if (gameMode == GAME_MODE_SCORE_PANIC || increaseLevel <= 0) return 0;
  const int byLevel = levelNo / increaseLevel;
  return byLevel < limit ? byLevel : limit;
}

bool allowCreateLockedPieceInLevel(GameMode gameMode, int levelNo, double zenElapsedSeconds,
                                   int lockedPieceLimit, int lockedPieceIncreaseLevel,
                                   int currentNumbPiece) {
  if (engineControl != ENGINE_CONTROL_SLIDE) return false;
  return currentNumbPiece < lockedPieceAllowance(gameMode, levelNo, zenElapsedSeconds,
                                                 lockedPieceLimit, lockedPieceIncreaseLevel);
}

// Rotates the row right by one. Swapping from the right end carries the piece in column 7 all the
// way to column 0 while the others move up one. The other three steps work alike, and whole cells
// move, lock and busy flags included.
void sortHorizontalStepNext(BoardView& board, int row) {
  for (int c = 6; c >= 0; --c)
    std::swap(board.at(row, c), board.at(row, c + 1));
}
void sortHorizontalStepBack(BoardView& board, int row) {
  for (int c = 1; c <= 7; ++c)
    std::swap(board.at(row, c), board.at(row, c - 1));
}
void sortVerticalStepDown(BoardView& board, int col) {
  for (int r = 6; r >= 0; --r)
    std::swap(board.at(r, col), board.at(r + 1, col));
}
void sortVerticalStepUp(BoardView& board, int col) {
  for (int r = 1; r <= 7; ++r)
    std::swap(board.at(r, col), board.at(r - 1, col));
}

// Tries the slide on a copy, so the caller's board is unchanged. Diagonal pairs and locked lines
// are refused.
bool slideMakesLine(const BoardView& board, CellIndex from, CellIndex to, int matchMin) {
  const bool horizontal = from.row == to.row;
  if ((!horizontal && from.col != to.col) || checkLockPiece(board, from, horizontal, !horizontal))
    return false;
  BoardView slid = board;
  // Every cell of the copy counts as settled, even if its piece is still moving on the real board.
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      slid.at(r, c).busy = false;
  // The sign picks the direction and the size the number of steps: column 1 to column 4 is three
  // steps right.
  const int shift = horizontal ? to.col - from.col : to.row - from.row;
  for (int n = 0; n < std::abs(shift); ++n) {
    if (horizontal)
      shift > 0 ? sortHorizontalStepNext(slid, from.row) : sortHorizontalStepBack(slid, from.row);
    else
      shift > 0 ? sortVerticalStepDown(slid, from.col) : sortVerticalStepUp(slid, from.col);
  }
  // Only the slid line is checked, since a line created by the slide must contain a moved piece.
  for (int k = 0; k < BOARD_COLS; ++k) {
    const CellIndex at = horizontal ? CellIndex(from.row, k) : CellIndex(k, from.col);
    auto m = checkMatch(slid, at, matchMin);
    if (m && !m->indexList.empty()) return true;
  }
  return false;
}

// The piece must be more than half a cell off centre before a step counts. With a cell size of 40,
// an offset of 20 gives 0 and 21 gives a step, whose sign comes from the movement and not the
// offset.
int slideStep(double cellCentre, double pieceCoord, double cellSize, double movement) {
  if (std::fabs(cellCentre - pieceCoord) <= cellSize / 2 || movement == 0) return 0;
  return movement > 0 ? 1 : -1;
}

const ValueGrid& tutorialGrid() {
  static const ValueGrid grid = {{
      {2, 1, 2, 4, 7, 4, 6, 4},
      {2, 7, 2, 4, 7, 4, 4, 2},
      {7, 6, 6, 5, 6, 7, 6, 7},
      {2, 7, 4, 5, 4, 4, 2, 2},
      {7, 1, 5, 7, 2, 5, 7, 4},
      {4, 1, 5, 2, 1, 6, 7, 7},
      {7, 6, 6, 7, 1, 4, 1, 4},
      {6, 7, 4, 2, 5, 6, 7, 4},
  }};
  return grid;
}

// These cells match the tutorial grid and must change with it. Moving the 4 at (1, 3) down to (3,
// 3) joins the 4s in row 3; moving the 1 at (4, 1) to (4, 4) lines it up with the 1s below. The
// first line lies above row 4, so clearing it leaves the second move intact.
TutorialInfo tutorialInfo() {
  TutorialInfo t;
  t.index1 = {1, 3};
  t.desIndex1 = {3, 3};
  t.index2 = {4, 1};
  t.desIndex2 = {4, 4};
  t.indices = {{{1, 3}, {2, 3}, {3, 3}}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}};
  return t;
}

}  // namespace vantor::slider
