/*
 * Builds a new board and the timetables that bring it in and take the old one away. fillBoard
 * settles the colours; a deal then picks a corner, gets a cell order for it and turns that order
 * into delays, speeds and landing times. The clear has a schedule of its own. Chance comes from
 * the RuleRandom passed in, so the number and order of draws are part of the result for a seed.
 */
#include "puzzle/rules/BoardFill.hpp"

#include <algorithm>
#include <cmath>

#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {

// The loop ends because four neighbours rule out at most four of the seven colours. The -1 of an
// outside cell equals no draw.
int getUniqueValueForCellIndex(const BoardView& board, CellIndex i, RuleRandom& random) {
  auto neighbour = [&](int r, int c) { return isValidPieceIndex(r, c) ? board.value(r, c) : -1; };
  const int n[4] = {neighbour(i.row - 1, i.col), neighbour(i.row + 1, i.col),
                    neighbour(i.row, i.col - 1), neighbour(i.row, i.col + 1)};
  for (;;) {
    const int v = random.range(1, MAX_PIECES);
    if (v != n[0] && v != n[1] && v != n[2] && v != n[3]) return v;
  }
}

DealCorner getRandomDealLocation(RuleRandom& random) {
  DealCorner d;
  d.r = random.range(1, 100) <= 50 ? 7 : 0;
  d.c = random.range(1, 100) <= 50 ? 7 : 0;
  return d;
}

// One checking pass is enough: a replaced colour differs from all four neighbours, so it cannot
// join or start a match.
void fillBoard(BoardView& board, RuleRandom& random, int matchMin, const KeepMask* keep) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      if (keep && (*keep)[r * BOARD_COLS + c]) continue;
      // The whole content is reset first, so nothing but the new colour remains in the cell.
      board.at(r, c) = CellContent{};
      board.at(r, c).value = static_cast<int16_t>(random.range(1, MAX_PIECES));
    }
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      // Carried-over colours (zen mode) are tested too; rocks and special pieces never.
      if (!isColor(board.value(r, c))) continue;
      if (findMatch(board, CellIndex(r, c), matchMin))
        board.at(r, c).value =
            static_cast<int16_t>(getUniqueValueForCellIndex(board, CellIndex(r, c), random));
    }
}

namespace {

// Goes through L-shaped shells, from k = 7 down to 0, of 2k + 1 cells each: 15 + 13 + ... + 1 =
// 64. Odd and even shells run in opposite directions, so each starts beside the end of the one
// before: (7,0) is followed by (6,0). The last cell is (0,0).
CellOrder buildBaseOrder() {
  CellOrder order{};
  int n = 0;
  for (int k = 7; k >= 0; --k) {
    if (k % 2 == 1) {
      for (int r = 0; r <= k; ++r)
        order[n++] = CellIndex(r, k);
      for (int c = k - 1; c >= 0; --c)
        order[n++] = CellIndex(k, c);
    } else {
      for (int c = 0; c <= k; ++c)
        order[n++] = CellIndex(k, c);
      for (int r = k - 1; r >= 0; --r)
        order[n++] = CellIndex(r, k);
    }
  }
  return order;
}

CellOrder mirrored(const CellOrder& base, bool rows, bool cols) {
  CellOrder o = base;
  for (CellIndex& i : o)
    i = CellIndex(rows ? 7 - i.row : i.row, cols ? 7 - i.col : i.col);
  return o;
}

}  // namespace

const CellOrder& dealOrder(DealCorner corner) {
  static const CellOrder base = buildBaseOrder();
  static const std::array<CellOrder, 4> orders = {
      base, mirrored(base, false, true), mirrored(base, true, false), mirrored(base, true, true)};
  // Row 7 adds 2 and column 7 adds 1, matching the order of the table: corner (7,0) gives entry 2,
  // the one with its rows mirrored.
  return orders[(corner.r == 7 ? 2 : 0) + (corner.c == 7 ? 1 : 0)];
}

// Shuffles a copy, as the table behind dealOrder is shared. After a shuffle the corner need not
// come last.
CellOrder dealOrderForDeal(DealCorner corner, RuleRandom& random) {
  CellOrder order = dealOrder(corner);
  if (random.range(1, 100) <= 10) {
    // Fisher-Yates with the rules' own draws, so a seed gives the same deal everywhere.
    for (int i = BoardView::kCells - 1; i > 0; --i)
      std::swap(order[i], order[random.range(0, i)]);
  }
  return order;
}

DealSchedule dealSchedule(DealCorner corner, const CellOrder& order, const BoardGeometry& g) {
  DealSchedule s{};
  const Point from = g.getPiecePos(corner.r, corner.c);
  double d = 0;
  for (int i = 0; i < BoardView::kCells; ++i) {
    DealStep& step = s[i];
    step.cell = order[i];
    step.delay = d;
    // Cells further down and right take longer per distance: 0.05 for (0,0), 0.33 for (7,7).
    step.speed = 0.05 + 0.02 * step.cell.row + 0.02 * step.cell.col;
    step.grows = i + 1 <= 61;
    step.landsAtOnce = step.cell.row == corner.r && step.cell.col == corner.c;
    if (step.landsAtOnce) {
      step.landing = 0;
    } else {
      const Point to = g.getPiecePos(step.cell.row, step.cell.col);
      step.landing = d + g.moveDuration(std::hypot(to.x - from.x, to.y - from.y), step.speed);
    }
    // Pieces leave 0.03 apart, so the 64th leaves at 1.89.
    d += 0.03;
  }
  return s;
}

// Takes the largest landing rather than the last step's, since a near piece that leaves later can
// land before a far one.
double dealFinishTime(const DealSchedule& schedule) {
  double t = 0;
  for (const DealStep& s : schedule)
    t = std::max(t, s.landing);
  return t;
}

ClearSchedule clearSchedule(RuleRandom& random) {
  ClearSchedule s{};
  int m = 0, n = 0;
  for (int r = 7; r >= 0; --r)
    for (int c = 7; c >= 0; --c) {
      ClearStep& step = s[n++];
      step.cell = CellIndex(r, c);
      step.delayMs = m;
      step.speed = c % 2 == 0 ? 0.35 + 0.03 * r + 0.03 * c : 0.32 + 0.03 * r + 0.01 * c;
      // The first piece, at (7,7), falls at 0 and the last after 63 draws, between 630 and 1890
      // ms. A draw follows the last cell too and moves the generator on.
      m += random.range(10, 30);
    }
  return s;
}

}  // namespace vantor
