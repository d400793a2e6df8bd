#pragma once
// Which cells each power-up takes, in which order and when, as plans over the board view. A plan
// marks the cells it takes busy at once (the timed core marks them destroying) and, for the
// blasts that go off at once, empties them; the timed core plays the plan back with its sprites,
// sounds and effects.
#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/FixedList.hpp"
#include "puzzle/rules/RuleRandom.hpp"

namespace vantor {

using CellList = FixedList<CellIndex, 64>;

// The piece's cell, then the cells above it going up, below going down, left going left and right
// going right, each direction only when asked; only ready cells are taken (the first included),
// each marked busy at once. An index outside the board gives an empty list.
CellList getCrossCells(BoardView& board, CellIndex index, bool isGetLeft, bool isGetRight,
                       bool isGetUp, bool isGetBottom);

// ---- bomb (101) and its chain ----
struct BombEvent {
  enum class Kind { Explode, Destroy, Report };
  Kind kind = Kind::Explode;
  CellIndex cell;  // Explode: the bomb; Destroy: the cell
  int count = 0;   // Report
};
using BombEvents = FixedList<BombEvent, 200>;

// The bomb at `index` goes off at once: its own cell, then its neighbours (up-left, up, up-right,
// right, down-right, down, down-left, left); a ready neighbouring bomb explodes in turn inside it
// and reports its own count. Every destruction has effect value 101. With `destroyCenter` false
// (a bomber that lands on a busy cell) the centre is left alone and not counted.
void explodeBomb(BoardView& board, CellIndex index, BombEvents& events, bool destroyCenter = true);

// ---- lasers ----
enum class LaserSprite { Line, End, Centre };
struct Laser {
  CellIndex cell;
  LaserSprite sprite = LaserSprite::Line;
  int rotation = 0;  // degrees
};
using LaserList = FixedList<Laser, 17>;

constexpr double CROSS_DESTROY_DELAY = 1.5;
constexpr double LINE_BLOW_DELAY = 1.0;

struct LaserPlan {
  LaserList lasers;  // in drawing order
  CellList taken;    // in take order
  // Cross destroy: destroyed last taken first; line blows: first taken first.
  bool destroyReversed = false;
  double destroyAt = 0;
};

// 104: the column (rows 7 to 0), the row (columns 7 to 0), the centre; the piece's cell last.
LaserPlan planCrossDestroy(BoardView& board, CellIndex index);
// 107 (horizontal) and 108: the piece and every ready cell of its row or column.
LaserPlan planLineBlow(BoardView& board, CellIndex index, bool horizontal);

// ---- three-row blow (105 left, 106 right) ----
// When the k-th cell of a wave line (k from 1) goes, after its line starts.
constexpr double waveDelay(int k) {
  return 0.2 * k - 0.01 * k * (k - 1);
}
constexpr double SIDE_LINE_START = 0.2;
constexpr double THREE_ROW_REPORT_AFTER = 0.25;

struct WaveLine {
  CellList cells;
  double start = 0;
};
struct ThreeRowPlan {
  WaveLine lines[3];  // main, then the side line below, then the one above
  int count = 0;
  double reportAt = 0;  // 0.25 s after the main line's last destruction
};
ThreeRowPlan planThreeRowBlow(BoardView& board, CellIndex index, bool towardLeft);

// ---- board blasts (113-115) ----
constexpr double BOARD_BLAST_STEP = 0.02;
// Order 1 (113): rows 3 and 4; order 2 (114): the outer ring; order 3 (115): two outer rings.
const CellList& boardBlastOrder(int value);
// The blaster's destination: (3, 0) for 113, (0, 0) for 114 and 115.
CellIndex boardBlastTarget(int value);
struct TimedCell {
  CellIndex cell;
  double at = 0;
};
struct BoardBlastWalk {
  FixedList<TimedCell, 64> steps;  // ready cells only, each 0.02 s after the one before
  double completeAt = 0;           // one step after the last; at once when none was ready
};
// Walks the order at the blaster's arrival, marking each ready cell busy.
BoardBlastWalk walkBoardBlast(BoardView& board, int value);

// ---- whole-board and colour sweeps ----
constexpr double NUKE_DELAY = 1.0;
// Every ready cell, row by row from the top (marked busy).
CellList takeReadyCells(BoardView& board);
// 103: every ready cell of the colour, row by row, other than the piece (marked busy).
CellList planMultiDestroy(BoardView& board, CellIndex index, int colorValue);

// ---- seekers (110) and bombers (111) ----
constexpr int SEEKER_MIN = 12;
constexpr int SEEKER_MAX = 18;
constexpr int BOMBER_COUNT = 3;
// Up to `wanted` distinct ready cells other than `own`, drawn uniformly without replacement; fewer
// (none) when fewer qualify. Targets are not marked.
CellList drawTargets(const BoardView& board, CellIndex own, int wanted, RuleRandom& random);
int drawSeekerCount(RuleRandom& random);

}  // namespace vantor
