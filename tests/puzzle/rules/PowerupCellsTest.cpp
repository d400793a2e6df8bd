/*
 * Checks which cells the power-ups take, in what order and at what times. The tests place a piece
 * on a mostly full board, run its planning or exploding function, and compare cells, counts and
 * delays. Busy and empty cells are passed over. Several plans mark the cells they take as busy, so
 * a second power-up on the same board cannot take them again.
 */
#include "puzzle/rules/PowerupCells.hpp"

#include <gtest/gtest.h>

#include <set>

#include "BoardTestSupport.hpp"

namespace vantor {
namespace {

using testing::board;
using testing::ScriptedRandom;

// A board without holes, so that a missing cell in a result comes from a border or from the busy
// marks a test sets.
BoardView fullBoard(int value = RED_PIECE) {
  BoardView b;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      b.at(r, c).value = static_cast<int16_t>(value);
  return b;
}

std::vector<CellIndex> cells(const CellList& l) {
  return {l.begin(), l.end()};
}

// Adds up the reports of a whole chain, since a bomb set off by another sends its own.
int reportsTotal(const BombEvents& ev) {
  int n = 0;
  for (const BombEvent& e : ev)
    if (e.kind == BombEvent::Kind::Report) n += e.count;
  return n;
}

TEST(Bomb, CountsByPlaceAndReadiness) {
  struct Case {
    CellIndex at;
    int busyRow;  // a row whose cells are busy, -1 none
    int count;
  };
  const Case cases[] = {
      {{0, 0}, -1, 4},  // corner: itself and three neighbours
      {{0, 4}, -1, 6},  // edge
      {{4, 4}, -1, 9},  // middle
      {{4, 4}, 3, 6},   // the row above is falling: left alone
  };
  for (const Case& c : cases) {
    BoardView b = fullBoard();
    b.at(c.at).value = BOMB_PIECE_VALUE;
    // Row 3 holds three of the nine cells around (4, 4), so 9 - 3 = 6 remain.
    if (c.busyRow >= 0)
      for (int col = 0; col < BOARD_COLS; ++col)
        b.at(c.busyRow, col).busy = true;
    BombEvents ev;
    explodeBomb(b, c.at, ev);
    // The casts print row and column as numbers, whichever integer type holds them.
    EXPECT_EQ(reportsTotal(ev), c.count) << int(c.at.row) << "," << int(c.at.col);
    EXPECT_TRUE(b.at(c.at).isEmpty());
  }
}

TEST(Bomb, NeighbourOrderAndChainReportsEach) {
  BoardView b = fullBoard();
  b.at(4, 4).value = BOMB_PIECE_VALUE;
  b.at(4, 5).value = BOMB_PIECE_VALUE;  // right of the first: the fourth neighbour
  BombEvents ev;
  explodeBomb(b, CellIndex(4, 4), ev);
  std::vector<BombEvent> e(ev.begin(), ev.end());
  ASSERT_EQ(e[0].kind, BombEvent::Kind::Explode);
  // The bomb's own cell goes before its neighbours, which then follow clockwise from the upper
  // left.
  EXPECT_EQ(e[1].cell, CellIndex(4, 4));
  EXPECT_EQ(e[2].cell, CellIndex(3, 3));  // up-left
  EXPECT_EQ(e[3].cell, CellIndex(3, 4));  // up
  EXPECT_EQ(e[4].cell, CellIndex(3, 5));  // up-right
  // The second bomb explodes inside the first, before the first goes on.
  EXPECT_EQ(e[5].kind, BombEvent::Kind::Explode);
  EXPECT_EQ(e[5].cell, CellIndex(4, 5));
  std::vector<int> reports;
  int explosions = 0;
  for (const BombEvent& x : e) {
    if (x.kind == BombEvent::Kind::Report) reports.push_back(x.count);
    if (x.kind == BombEvent::Kind::Explode) ++explosions;
  }
  EXPECT_EQ(explosions, 2);
  // Second: itself and (3,6), (4,6), (5,6), (5,5), (5,4); the first's upper three are gone.
  // First: itself, its upper three, then (5,3) and (4,3); the second took the rest.
  ASSERT_EQ(reports.size(), 2u);
  // The inner bomb reports first because it finishes inside the outer one. Together they give 12,
  // the size of two 3 by 3 blocks sharing six cells: 9 + 9 - 6, with no cell counted twice.
  EXPECT_EQ(reports[0], 6);
  EXPECT_EQ(reports[1], 6);
}

TEST(Bomb, BomberOnBusyTargetBlastsOnlyReadyNeighbours) {
  BoardView b = fullBoard();
  b.at(4, 4).busy = true;  // falling into place
  BombEvents ev;
  // The last argument keeps the target itself out of the blast: 9 - 1 = 8, and the busy piece in
  // the centre is unchanged.
  explodeBomb(b, CellIndex(4, 4), ev, false);
  EXPECT_EQ(reportsTotal(ev), 8);
  EXPECT_EQ(b.value(4, 4), RED_PIECE);
  EXPECT_TRUE(b.at(4, 4).busy);
}

TEST(CrossCells, DirectionsOrderAndMarks) {
  BoardView b = fullBoard();
  b.at(2, 0).busy = true;
  // The last flag switches the downward arm, which is why row 3 and below are missing. The others
  // run outward from the centre, and the busy (2, 0) is left out without ending the list.
  CellList l = getCrossCells(b, CellIndex(2, 2), true, true, true, false);
  const std::vector<CellIndex> want = {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {2, 3},
                                       {2, 4}, {2, 5}, {2, 6}, {2, 7}};
  EXPECT_EQ(cells(l), want);
  // The marks reserve the cells until they are destroyed; without them an overlapping effect would
  // take them as well.
  for (CellIndex i : want)
    EXPECT_TRUE(b.at(i).busy);
  // Row 8 lies off the board, so the result is empty even with all directions on.
  EXPECT_TRUE(getCrossCells(b, CellIndex(8, 0), true, true, true, true).empty());
}

TEST(CrossDestroy, FifteenCellsLastTakenFirstAndFallingCellStays) {
  BoardView b = fullBoard();
  b.at(3, 5).value = CROSS_DESTROY_PIECE_VALUE;
  LaserPlan p = planCrossDestroy(b, CellIndex(3, 5));
  // Row and column have eight cells each and share the piece: 8 + 8 - 1 = 15.
  EXPECT_EQ(p.taken.size(), 15u);
  EXPECT_EQ(p.taken[0], CellIndex(7, 5));
  // The piece is stored last and the list is destroyed in reverse, so destruction starts at the
  // piece.
  EXPECT_EQ(p.taken.back(), CellIndex(3, 5));
  EXPECT_TRUE(p.destroyReversed);
  EXPECT_DOUBLE_EQ(p.destroyAt, 1.5);
  // Eight sprites for the column, eight for the row and one for the centre.
  ASSERT_EQ(p.lasers.size(), 17u);
  EXPECT_EQ(p.lasers[0].sprite, LaserSprite::End);
  EXPECT_EQ(p.lasers[0].rotation, 180);
  EXPECT_EQ(p.lasers[7].rotation, 0);     // row 0 end, unturned
  EXPECT_EQ(p.lasers[8].rotation, 90);    // column 7 end
  EXPECT_EQ(p.lasers[9].rotation, 90);    // a row line
  EXPECT_EQ(p.lasers[15].rotation, 270);  // column 0 end
  EXPECT_EQ(p.lasers[16].sprite, LaserSprite::Centre);

  BoardView f = fullBoard();
  f.at(3, 5).value = CROSS_DESTROY_PIECE_VALUE;
  f.at(3, 1).busy = true;  // falling at the double tap
  // The falling cell at (3, 1) is not taken, which leaves 15 - 1 = 14.
  EXPECT_EQ(planCrossDestroy(f, CellIndex(3, 5)).taken.size(), 14u);
}

TEST(LineBlow, RowOrColumnWithThePiece) {
  BoardView b = fullBoard();
  b.at(6, 0).busy = true;
  LaserPlan h = planLineBlow(b, CellIndex(6, 3), true);
  // Eight cells less the busy (6, 0). The laser sprites still cover the full row, eight plus one,
  // whatever was taken.
  EXPECT_EQ(h.taken.size(), 7u);
  EXPECT_EQ(h.taken[0], CellIndex(6, 3));
  EXPECT_DOUBLE_EQ(h.destroyAt, 1.0);
  EXPECT_EQ(h.lasers.size(), 9u);
  // The row blow's cells wait for their destruction: the column blow leaves (6, 2) alone.
  LaserPlan v = planLineBlow(b, CellIndex(2, 2), false);
  EXPECT_EQ(v.taken.size(), 7u);
}

// The main line starts at the piece and runs to the border. The lines beside it leave out the
// piece's own column, so they are one cell shorter: from (4, 4) to the left, 5 main cells and 4 on
// either side.
TEST(ThreeRowBlow, SideLinesAtTheEdges) {
  struct Case {
    CellIndex at;
    bool left;
    size_t main, below, above;
  };
  const Case cases[] = {
      {{4, 0}, true, 1, 0, 0},   // column 0: no side lines
      {{0, 3}, true, 4, 3, 0},   // row 0: only row 1
      {{7, 3}, false, 5, 0, 4},  // row 7 toward the right: only row 6
      {{4, 4}, true, 5, 4, 4},
  };
  for (const Case& c : cases) {
    BoardView b = fullBoard();
    ThreeRowPlan p = planThreeRowBlow(b, c.at, c.left);
    EXPECT_EQ(p.lines[0].cells.size(), c.main);
    EXPECT_EQ(p.lines[1].cells.size(), c.below);
    EXPECT_EQ(p.lines[2].cells.size(), c.above);
    EXPECT_EQ(p.count, int(c.main + c.below + c.above));
    // The report follows the main line, the longest of the three. With four main cells that is
    // 0.68 + 0.25 = 0.93.
    EXPECT_DOUBLE_EQ(p.reportAt, waveDelay(int(c.main)) + 0.25);
    if (c.below) {
      EXPECT_DOUBLE_EQ(p.lines[1].start, 0.2);
    }
  }
  // Running sums of shrinking steps: 0.2, then 0.18, 0.16 and so on down to 0.06, so the wave
  // speeds up as it travels.
  const double want[] = {0.2, 0.38, 0.54, 0.68, 0.80, 0.90, 0.98, 1.04};
  for (int k = 1; k <= 8; ++k)
    EXPECT_NEAR(waveDelay(k), want[k - 1], 1e-9);
}

TEST(BoardBlast, OrdersAndWalks) {
  EXPECT_EQ(boardBlastOrder(BOARD_BLAST_1_PIECE_VALUE).size(), 16u);
  EXPECT_EQ(boardBlastOrder(BOARD_BLAST_2_PIECE_VALUE).size(), 28u);
  const CellList& o3 = boardBlastOrder(BOARD_BLAST_3_PIECE_VALUE);
  // The order spirals inward: the outer ring has 28 cells, indices 0 to 27, and the next ring 20,
  // which makes 48.
  ASSERT_EQ(o3.size(), 48u);
  EXPECT_EQ(o3[0], CellIndex(0, 0));
  EXPECT_EQ(o3[7], CellIndex(0, 7));
  EXPECT_EQ(o3[14], CellIndex(7, 7));
  EXPECT_EQ(o3[27], CellIndex(1, 0));
  EXPECT_EQ(o3[28], CellIndex(1, 1));
  EXPECT_EQ(o3[47], CellIndex(2, 1));
  // Size and spot checks would miss a cell visited twice; the set proves that all 48 differ.
  std::set<std::pair<int, int>> distinct;
  for (CellIndex i : o3)
    distinct.insert({i.row, i.col});
  EXPECT_EQ(distinct.size(), 48u);
  // The first eight entries fill a row, so index 8 starts the way back along row 4 from column 7.
  EXPECT_EQ(boardBlastOrder(113)[8], CellIndex(4, 7));
  EXPECT_EQ(boardBlastTarget(113), CellIndex(3, 0));
  EXPECT_EQ(boardBlastTarget(115), CellIndex(0, 0));

  struct Case {
    CellIndex piece;
    size_t cells;
    double last, complete;
  };
  // Outside rows 3-4: 16 cells; in row 3 its own cell is empty on arrival: 15.
  const Case cases[] = {{{0, 0}, 16, 0.30, 0.32}, {{3, 2}, 15, 0.28, 0.30}};
  for (const Case& c : cases) {
    BoardView b = fullBoard();
    b.at(c.piece) = CellContent{};  // destroyed at the double tap
    BoardBlastWalk w = walkBoardBlast(b, BOARD_BLAST_1_PIECE_VALUE);
    ASSERT_EQ(w.steps.size(), c.cells);
    EXPECT_DOUBLE_EQ(w.steps[0].at, 0);
    // A cell takes 0.02, so 16 cells start their last step at 15 * 0.02 = 0.30 and complete at
    // 0.32. An empty cell costs no time: 15 cells end at 0.30.
    EXPECT_NEAR(w.steps.back().at, c.last, 1e-9);
    EXPECT_NEAR(w.completeAt, c.complete, 1e-9);
  }
  BoardView empty;
  EXPECT_DOUBLE_EQ(walkBoardBlast(empty, 114).completeAt, 0);
}

TEST(Sweeps, NukeAndMultiDestroy) {
  BoardView b = board({"RRBB", "B.RX"});
  b.at(0, 1).busy = true;
  // Seven pieces less the busy one; the bomb is taken like any other piece.
  EXPECT_EQ(takeReadyCells(b).size(), 6u);

  BoardView m = board({"RBR", "BRP"});
  // The drawing characters have no sign for this piece, so it is put in by hand.
  m.at(1, 2).value = MULTI_DESTROY_PIECE_VALUE;
  CellList l = planMultiDestroy(m, CellIndex(1, 2), RED_PIECE);
  const std::vector<CellIndex> want = {{0, 0}, {0, 2}, {1, 1}};
  EXPECT_EQ(cells(l), want);
  // The piece is reserved although it is not in the returned list, so the caller has to remove it
  // separately.
  EXPECT_TRUE(m.at(1, 2).busy);
  BoardView none = board({"BBB", "..P"});
  EXPECT_TRUE(planMultiDestroy(none, CellIndex(1, 2), RED_PIECE).empty());
}

TEST(Targets, DistinctReadyAndBoundedByWhatQualifies) {
  eng::Random source(7);
  StreamRandom rng(source);
  BoardView b = fullBoard();
  CellList t = drawTargets(b, CellIndex(0, 0), 18, rng);
  // Asking for 18 from 63 candidates must give exactly 18; the set below shows that none is drawn
  // twice.
  EXPECT_EQ(t.size(), 18u);
  std::set<std::pair<int, int>> seen;
  for (CellIndex i : t) {
    EXPECT_NE(i, CellIndex(0, 0));
    seen.insert({i.row, i.col});
  }
  EXPECT_EQ(seen.size(), 18u);

  // Few ready cells: every one of them, and the draw ends.
  BoardView few = board({"R.R", "..X"});
  // Of the three pieces one is now busy and one is the origin, so a single candidate is left
  // however many are requested.
  few.at(0, 2).busy = true;
  CellList f = drawTargets(few, CellIndex(1, 2), 18, rng);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0], CellIndex(0, 0));
  BoardView none = board({"X"});
  EXPECT_TRUE(drawTargets(none, CellIndex(0, 0), 3, rng).empty());

  ScriptedRandom script{15};
  EXPECT_EQ(drawSeekerCount(script), 15);
  // The count comes from one draw between 12 and 18, both included; checking the recorded bounds
  // pins the range, which the answer 15 alone would not.
  EXPECT_EQ(script.calls[0], std::make_pair(12, 18));
}

}  // namespace
}  // namespace vantor
