#pragma once
// Dealing a new board without ready-made matches: the fill, the deal corner and orders, the deal
// timetable, and the level-change clear as data the timed core plays back.
#include <array>

#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/FixedList.hpp"
#include "puzzle/rules/RuleRandom.hpp"

namespace vantor {

constexpr int FILL_BOARD_TYPE_DROP = 0;
constexpr int FILL_BOARD_TYPE_DEAL = 1;

// One of the four corner cells (row and column 0 or 7).
struct DealCorner {
  int r = 0;
  int c = 0;
  friend bool operator==(DealCorner, DealCorner) = default;
};

using CellOrder = std::array<CellIndex, BoardView::kCells>;
using KeepMask =
    std::array<bool, BoardView::kCells>;  // row-major: carried over from the last board

// A colour that differs from the four neighbours (outside cells count as -1).
int getUniqueValueForCellIndex(const BoardView& board, CellIndex index, RuleRandom& random);
DealCorner getRandomDealLocation(RuleRandom& random);

// The new board: every cell not kept takes a random colour (row-major), then every colour cell
// that stands in a match takes a colour unlike its neighbours. Kept cells keep their content;
// only kept rocks and special pieces are never replaced.
void fillBoard(BoardView& board, RuleRandom& random, int matchMin = 3,
               const KeepMask* keep = nullptr);

// The fixed deal order of a corner: it snakes from the far side towards the corner, which comes
// last.
const CellOrder& dealOrder(DealCorner corner);
// The order for one deal: the corner's order, or on one deal in ten a permutation of it.
CellOrder dealOrderForDeal(DealCorner corner, RuleRandom& random);

struct DealStep {
  CellIndex cell;
  double delay = 0;          // when the piece leaves the corner
  double speed = 0;          // seconds per 400 design units
  bool grows = false;        // scales up from an eighth (all but the last three)
  bool landsAtOnce = false;  // the corner piece stands in place already
  double landing = 0;        // when its landing is reported
};
using DealSchedule = std::array<DealStep, BoardView::kCells>;

DealSchedule dealSchedule(DealCorner corner, const CellOrder& order, const BoardGeometry& geometry);
// When the 64th landing comes.
double dealFinishTime(const DealSchedule& schedule);

struct ClearStep {
  CellIndex cell;
  int delayMs = 0;
  double speed = 0;
};
using ClearSchedule = std::array<ClearStep, BoardView::kCells>;
// Rows 7 to 0, columns 7 to 0; each piece falls off the bottom after a growing random delay.
ClearSchedule clearSchedule(RuleRandom& random);
// Whether a piece that fell off at a level change is carried into the next board: rocks and
// special pieces always, everything in zen mode.
constexpr bool keepsOverLevelClear(int value, bool zenMode) {
  return zenMode || value > MAX_PIECES;
}

}  // namespace vantor
