/*
 * Works out what each power-up hits by scanning the board view, and returns cells, laser sprites
 * and times for later playback. A ready cell is claimed by setting its busy flag, mostly through
 * one shared helper, so overlapping scans or a second power-up cannot claim it again. The bomb
 * differs: it empties cells while it runs and logs events in the order they happened. Drawing
 * seeker targets leaves the board untouched.
 */
#include "puzzle/rules/PowerupCells.hpp"

#include <utility>

namespace vantor {

namespace {

// The bounds test comes first because the board is indexed right after it. Callers may ignore the
// result: a refused cell is simply not listed.
bool take(BoardView& board, int r, int c, CellList& out) {
  if (!isValidPieceIndex(r, c) || !board.at(r, c).isReady()) return false;
  board.at(r, c).busy = true;
  out.push(CellIndex(r, c));
  return true;
}

void destroyAt(BoardView& board, CellIndex i) {
  board.at(i) = CellContent{};
}

// Goes clockwise round each ring from its top-left corner, outermost ring first. The loop bounds
// keep corners from being listed twice: ring 0 gives 8 + 7 + 7 + 6 = 28 cells and ring 1 gives 20.
// Columns use the row bound too, so the board must be square.
CellList makeOrder(int rings) {
  CellList order;
  for (int k = 0; k < rings; ++k) {
    const int lo = k, hi = BOARD_ROWS - 1 - k;
    for (int c = lo; c <= hi; ++c)
      order.push(CellIndex(lo, c));
    for (int r = lo + 1; r <= hi; ++r)
      order.push(CellIndex(r, hi));
    for (int c = hi - 1; c >= lo; --c)
      order.push(CellIndex(hi, c));
    for (int r = hi - 1; r >= lo + 1; --r)
      order.push(CellIndex(r, lo));
  }
  return order;
}

// Eight sprites from the bottom up. Both ends use the cap sprite, and the bottom one is turned by
// 180 degrees.
void addColumnLasers(LaserList& lasers, int col) {
  for (int r = BOARD_ROWS - 1; r >= 0; --r) {
    const bool end = r == 0 || r == BOARD_ROWS - 1;
    lasers.push(Laser{CellIndex(r, col), end ? LaserSprite::End : LaserSprite::Line,
                      r == BOARD_ROWS - 1 ? 180 : 0});
  }
}

void addRowLasers(LaserList& lasers, int row) {
  for (int c = BOARD_COLS - 1; c >= 0; --c) {
    if (c == 0)
      lasers.push(Laser{CellIndex(row, c), LaserSprite::End, 270});
    else if (c == BOARD_COLS - 1)
      lasers.push(Laser{CellIndex(row, c), LaserSprite::End, 90});
    else
      lasers.push(Laser{CellIndex(row, c), LaserSprite::Line, 90});
  }
}

}  // namespace

// A cell that is not ready leaves a gap but does not stop its arm, so cells beyond it are still
// taken. The same holds for the centre.
CellList getCrossCells(BoardView& board, CellIndex index, bool isGetLeft, bool isGetRight,
                       bool isGetUp, bool isGetBottom) {
  CellList out;
  if (!isValidPieceIndex(index)) return out;
  const int r0 = index.row, c0 = index.col;
  take(board, r0, c0, out);
  if (isGetUp)
    for (int r = r0 - 1; r >= 0; --r)
      take(board, r, c0, out);
  if (isGetBottom)
    for (int r = r0 + 1; r < BOARD_ROWS; ++r)
      take(board, r, c0, out);
  if (isGetLeft)
    for (int c = c0 - 1; c >= 0; --c)
      take(board, r0, c, out);
  if (isGetRight)
    for (int c = c0 + 1; c < BOARD_COLS; ++c)
      take(board, r0, c, out);
  return out;
}

// Events fit their list: each of at most 64 cells can explode, be destroyed and report once, which
// makes 192 of 200 places.
void explodeBomb(BoardView& board, CellIndex index, BombEvents& events, bool destroyCenter) {
  static constexpr int kAround[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                        {1, 1},   {1, 0},  {1, -1}, {0, -1}};
  events.push(BombEvent{BombEvent::Kind::Explode, index, 0});
  int count = 0;
  if (destroyCenter) {
    // The centre is emptied before the neighbours are visited; otherwise a chained bomb next door
    // would find this one still standing and set it off again.
    destroyAt(board, index);
    events.push(BombEvent{BombEvent::Kind::Destroy, index, 0});
    count = 1;
  }
  for (const auto& d : kAround) {
    const CellIndex n(index.row + d[0], index.col + d[1]);
    if (!isValidPieceIndex(n) || !board.at(n).isReady()) continue;
    // The chained bomb destroys and counts its own cell, so it is left out of this count. Its
    // whole event run, report included, lands before this bomb's report.
    if (board.value(n) == BOMB_PIECE_VALUE) {
      explodeBomb(board, n, events);
      continue;
    }
    destroyAt(board, n);
    events.push(BombEvent{BombEvent::Kind::Destroy, n, 0});
    ++count;
  }
  events.push(BombEvent{BombEvent::Kind::Report, index, count});
}

// Needs an index on the board, as the cell is read without a check. The lasers come to 8 + 8 + 1 =
// 17, exactly the capacity of their list.
LaserPlan planCrossDestroy(BoardView& board, CellIndex index) {
  LaserPlan plan;
  plan.destroyReversed = true;
  plan.destroyAt = CROSS_DESTROY_DELAY;
  // Must be read before the busy flag is set on the next line, or the piece's own cell would look
  // taken and drop out of the plan.
  const bool ownReady = board.at(index).isReady();
  board.at(index).busy = true;
  addColumnLasers(plan.lasers, index.col);
  for (int r = BOARD_ROWS - 1; r >= 0; --r)
    if (r != index.row) take(board, r, index.col, plan.taken);
  addRowLasers(plan.lasers, index.row);
  for (int c = BOARD_COLS - 1; c >= 0; --c)
    if (c != index.col) take(board, index.row, c, plan.taken);
  plan.lasers.push(Laser{index, LaserSprite::Centre, 0});
  // Added last so that, with destruction running backwards through the list, the piece's own cell
  // goes first.
  if (ownReady) plan.taken.push(index);
  return plan;
}

LaserPlan planLineBlow(BoardView& board, CellIndex index, bool horizontal) {
  LaserPlan plan;
  plan.destroyAt = LINE_BLOW_DELAY;
  // One flag drives all four directions: horizontal asks for left and right, otherwise up and down
  // are scanned.
  plan.taken = getCrossCells(board, index, horizontal, horizontal, !horizontal, !horizontal);
  if (horizontal)
    addRowLasers(plan.lasers, index.row);
  else
    addColumnLasers(plan.lasers, index.col);
  plan.lasers.push(Laser{index, LaserSprite::Centre, 0});
  return plan;
}

// The side lines begin one column ahead of the piece. On a fully ready board, a left blow from (4,
// 3) takes columns 3 to 0 of row 4 and columns 2 to 0 of rows 5 and 3: 4 + 3 + 3 = 10 cells. The
// report then comes at 0.68 + 0.25 = 0.93 s.
ThreeRowPlan planThreeRowBlow(BoardView& board, CellIndex index, bool towardLeft) {
  ThreeRowPlan plan;
  plan.lines[0].cells = getCrossCells(board, index, towardLeft, !towardLeft, false, false);
  const int sideCol = index.col + (towardLeft ? -1 : 1);
  // With the piece at the edge it blows towards, there is no column ahead and both side lines stay
  // empty.
  if (sideCol >= 0 && sideCol < BOARD_COLS) {
    const int rows[2] = {index.row + 1, index.row - 1};
    for (int k = 0; k < 2; ++k) {
      WaveLine& line = plan.lines[k + 1];
      line.start = SIDE_LINE_START;
      if (isValidPieceIndex(rows[k], sideCol))
        line.cells = getCrossCells(board, CellIndex(rows[k], sideCol), towardLeft, !towardLeft,
                                   false, false);
    }
  }
  for (const WaveLine& line : plan.lines)
    plan.count += static_cast<int>(line.cells.size());
  const int mainCells = static_cast<int>(plan.lines[0].cells.size());
  plan.reportAt = waveDelay(mainCells) + THREE_ROW_REPORT_AFTER;
  return plan;
}

// The orders are built on first use and kept, so the returned reference stays valid. They hold 16,
// 28 and 48 cells; a value other than 113 or 114 gets the third.
const CellList& boardBlastOrder(int value) {
  static const CellList order1 = [] {
    CellList o;
    for (int c = 0; c < BOARD_COLS; ++c)
      o.push(CellIndex(3, c));
    for (int c = BOARD_COLS - 1; c >= 0; --c)
      o.push(CellIndex(4, c));
    return o;
  }();
  static const CellList order2 = makeOrder(1);
  static const CellList order3 = makeOrder(2);
  if (value == BOARD_BLAST_1_PIECE_VALUE) return order1;
  if (value == BOARD_BLAST_2_PIECE_VALUE) return order2;
  return order3;
}

CellIndex boardBlastTarget(int value) {
  return value == BOARD_BLAST_1_PIECE_VALUE ? CellIndex(3, 0) : CellIndex(0, 0);
}

BoardBlastWalk walkBoardBlast(BoardView& board, int value) {
  BoardBlastWalk walk;
  double at = 0;
  for (CellIndex i : boardBlastOrder(value)) {
    // Skipped cells use up no time, so gaps do not slow the walk. With 16 ready cells the last
    // goes at 0.30 s and the walk completes at 0.32 s.
    if (!board.at(i).isReady()) continue;
    board.at(i).busy = true;
    walk.steps.push(TimedCell{i, at});
    at += BOARD_BLAST_STEP;
  }
  walk.completeAt = at;
  return walk;
}

CellList takeReadyCells(BoardView& board) {
  CellList out;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      take(board, r, c, out);
  return out;
}

// The piece's own cell is marked busy but left out of the list, so a caller that works from the
// list alone will not reach it.
CellList planMultiDestroy(BoardView& board, CellIndex index, int colorValue) {
  CellList out;
  board.at(index).busy = true;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (board.value(r, c) == colorValue && CellIndex(r, c) != index) take(board, r, c, out);
  return out;
}

CellList drawTargets(const BoardView& board, CellIndex own, int wanted, RuleRandom& random) {
  CellList pool, out;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (board.at(r, c).isReady() && CellIndex(r, c) != own) pool.push(CellIndex(r, c));
  while (static_cast<int>(out.size()) < wanted && !pool.empty()) {
    const int pick = random.range(0, static_cast<int>(pool.size()) - 1);
    out.push(pool[pick]);
    // The last entry fills the drawn slot and the list shrinks by one, so no cell is drawn twice
    // and the rest stay equally likely. Pool order does not matter.
    pool[pick] = pool.back();
    pool.pop();
  }
  return out;
}

int drawSeekerCount(RuleRandom& random) {
  return random.range(SEEKER_MIN, SEEKER_MAX);
}

}  // namespace vantor
