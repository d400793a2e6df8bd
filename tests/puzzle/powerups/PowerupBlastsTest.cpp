// The dispatcher and the power-ups that go off on the spot: bombs, multi-destroy, freeze time,
// nuke and board rotate.
#include "PowerupFixture.hpp"

namespace vantor::testing {
namespace {

class PowerupBlastsTest : public PowerupFixture {};

TEST_F(PowerupBlastsTest, BombTakesItselfAndItsReadyNeighboursAtOnce) {
  struct Case {
    CellIndex at;
    std::vector<CellIndex> busy;
    int count;
  };
  // A bomb takes the 3 by 3 block around it, cut off at the board's edge: 2 x 2 = 4 in a corner, 2
  // x 3 = 6 at an edge, 9 in the middle. Two busy neighbours bring 9 down to 7.
  const Case cases[] = {
      {{0, 0}, {}, 4},                // corner: itself and 3 neighbours
      {{0, 4}, {}, 6},                // edge
      {{4, 4}, {}, 9},                // middle
      {{4, 4}, {{3, 3}, {5, 5}}, 7},  // busy neighbours stay
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << int(k.at.row) << "," << int(k.at.col));
    setColourBoard();
    delegate->reports.clear();
    effects->calls.clear();
    put(k.at.row, k.at.col, BOMB_PIECE_VALUE);
    for (CellIndex b : k.busy)
      core->cell(b).isSpawning = true;
    fire(k.at.row, k.at.col);
    ASSERT_EQ(delegate->counts(), std::vector<int>{k.count});
    // No time is run after the fire, so this proves the report comes in the same moment.
    EXPECT_EQ(delegate->reports[0].at, now());
    EXPECT_EQ(destroyedCells().front(), k.at);
    for (int v : destroyEffectValues())
      EXPECT_EQ(v, BOMB_PIECE_VALUE);
    for (CellIndex b : k.busy)
      EXPECT_FALSE(core->cell(b).isEmpty());
  }
}

// The two blocks together cover rows 2 to 4 and columns 2 to 5, which is 12 cells. The first bomb
// has taken itself and the three above when it reaches (3, 4). The second then takes the 6 cells
// left in its own block, and the first finishes with (3, 2) and (4, 2), making 6 as well. A cell
// is counted once, by whichever bomb empties it.
TEST_F(PowerupBlastsTest, ChainedBombExplodesInsideTheFirstAndEachReportsItsOwn) {
  setColourBoard();
  put(3, 3, BOMB_PIECE_VALUE);
  put(3, 4, BOMB_PIECE_VALUE);
  fire(3, 3);
  // The second goes off when the first reaches it (to its right), before the first reports.
  EXPECT_EQ(delegate->counts(), (std::vector<int>{6, 6}));
  EXPECT_EQ(delegate->bombs, 2);
  EXPECT_EQ(sounds->played["bombExplode"], 2);
  const std::vector<CellIndex> order = destroyedCells();
  ASSERT_EQ(order.size(), 12u);
  EXPECT_EQ(order[0], CellIndex(3, 3));
  EXPECT_EQ(order[4], CellIndex(3, 4));  // after up-left, up and up-right of the first
  for (int r = 2; r <= 4; ++r)
    for (int c = 2; c <= 5; ++c)
      EXPECT_TRUE(core->cell(r, c).isEmpty());
}

// The colour board holds nine 3s. One is made busy, leaving 8 to mark; the power-up's own mark
// brings the sprites to 9. The report says 8, because the power-up is destroyed too but not
// counted.
TEST_F(PowerupBlastsTest, MultiDestroyMarksItsColourAndReportsWhenTheMarksEnd) {
  setColourBoard();
  put(0, 0, MULTI_DESTROY_PIECE_VALUE, 3);
  int colour3 = 0;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      colour3 += core->cell(r, c).value == 3;
  core->cell(0, 2).isSpawning = true;  // colour 3, but busy
  fire(0, 0);
  EXPECT_EQ(sounds->played["multiDestroy"], 1);
  EXPECT_EQ(spritesNamed("multiDestroyMark"), colour3);  // own mark and every ready one
  int beneath = 0;
  for (const auto& prop : layer->sortedProps())
    beneath += prop->priority() == PIECE_LAYER_LEVEL - 1;
  EXPECT_EQ(beneath, colour3 - 1);  // the marked cells' marks are drawn below the pieces
  EXPECT_FALSE(core->cell(0, 0).isReady());
  // The two runs bracket the end of the marks: nothing is reported after 0.78 s, and everything is
  // done by 0.82 s.
  run(0.78);
  EXPECT_TRUE(delegate->reports.empty());
  EXPECT_EQ(core->cell(0, 0).value, MULTI_DESTROY_PIECE_VALUE);
  run(0.04);
  ASSERT_EQ(delegate->counts(), std::vector<int>{colour3 - 1});
  EXPECT_TRUE(core->cell(0, 0).isEmpty());
  EXPECT_EQ(core->cell(0, 2).value, 3);
  EXPECT_EQ(destroyedCells().back(), CellIndex(0, 0));
  EXPECT_EQ(destroyEffectValues().front(), MULTI_DESTROY_PIECE_VALUE);
  EXPECT_EQ(spritesNamed("multiDestroyMark"), 0);
}

TEST_F(PowerupBlastsTest, MultiDestroyWithItsColourAbsentGoesAtOnceReportingNothing) {
  setColourBoard();
  // Recolours every 5 to 6 before the power-up is placed, so its colour has no cell left to mark.
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (core->cell(r, c).value == 5) put(r, c, 6);
  put(4, 4, MULTI_DESTROY_PIECE_VALUE, 5);
  fire(4, 4);
  // A report of 0 is still sent, and without any wait, since there are no marks to run out.
  EXPECT_EQ(delegate->counts(), std::vector<int>{0});
  EXPECT_TRUE(core->cell(4, 4).isEmpty());
}

TEST_F(PowerupBlastsTest, FreezeTimeDestroysOnePieceAndFreezesTheCountdown) {
  setColourBoard();
  put(2, 2, FREEZE_TIME_PIECE_VALUE);
  fire(2, 2);
  EXPECT_EQ(delegate->counts(), std::vector<int>{1});
  EXPECT_EQ(delegate->freezes, std::vector<double>{FREEZE_TIME_DURATION});
  EXPECT_EQ(sounds->played["crossDestroy"], 1);
  EXPECT_TRUE(core->cell(2, 2).isEmpty());
}

TEST_F(PowerupBlastsTest, NukeHoldsItsStateForOneSecondThenTakesEveryReadyCell) {
  setColourBoard();
  put(5, 5, NUKE_PIECE_VALUE);
  // A swapping cell is not ready, so the nuke passes it by: 64 - 1 = 63 in the report below.
  core->cell(0, 0).isSwapping = true;
  fire(5, 5);
  EXPECT_TRUE(core->isStateActivatingPowerup());
  EXPECT_EQ(effects->count("atomicBomb"), 1);
  // The effect plays at the middle of the board, not at the nuke's cell (5, 5).
  EXPECT_EQ(effects->calls.back().x, ctx->geometry.BOARD_MIDDLE_POS.x);
  run(0.98);
  EXPECT_TRUE(delegate->reports.empty());
  run(0.04);
  EXPECT_EQ(delegate->counts(), std::vector<int>{63});
  EXPECT_TRUE(core->isStateReady());
  EXPECT_TRUE(core->cell(5, 5).isEmpty());
  EXPECT_FALSE(core->cell(0, 0).isEmpty());
}

// The request comes halfway through the hold. When the blast lands it must not set the state back
// to READY, or the game over would be lost.
TEST_F(PowerupBlastsTest, NukeLeavesAGameOverAskedForMeanwhile) {
  setColourBoard();
  put(5, 5, NUKE_PIECE_VALUE);
  fire(5, 5);
  run(0.5);
  core->prepareGameOver();
  run(0.6);
  EXPECT_EQ(delegate->reports.size(), 1u);
  EXPECT_TRUE(core->isStatePreGameOver());
}

// Here the request comes before the fire, so the nuke never shows its own state, yet it still
// takes all 64 cells on time.
TEST_F(PowerupBlastsTest, NukeFiredAfterALevelUpWasAskedForKeepsIt) {
  setColourBoard();
  put(5, 5, NUKE_PIECE_VALUE);
  core->prepareLevelUp();
  fire(5, 5);
  EXPECT_TRUE(core->isStatePreLevelUp());
  run(1.1);
  EXPECT_EQ(delegate->counts(), std::vector<int>{64});
  EXPECT_TRUE(core->isStatePreLevelUp());
}

TEST_F(PowerupBlastsTest, BoardRotateTurnsOnlyAWhollyReadyBoard) {
  setColourBoard();
  put(2, 2, BOARD_ROTATE_PIECE_VALUE);  // the middle of its block: it stays where it stands
  // One busy cell in the far corner, outside the block around (2, 2), is enough to refuse the
  // turn. The piece is not used up, so the second fire can work.
  core->cell(7, 7).isSpawning = true;
  fire(2, 2);
  EXPECT_TRUE(core->rotatingList.empty());
  EXPECT_EQ(core->cell(2, 2).value, BOARD_ROTATE_PIECE_VALUE);
  EXPECT_EQ(sounds->played["spinning"], 0);

  core->cell(7, 7).isSpawning = false;
  // A quarter turn clockwise brings the block's lower left corner (4, 0) to its upper left (0, 0).
  // Cell (4, 0) holds 2 and (0, 0) holds 1, so the check below can tell a turned block from an
  // unturned one.
  const int corner = core->cell(4, 0).value;
  fire(2, 2);
  EXPECT_EQ(sounds->played["spinning"], 1);
  EXPECT_EQ(effects->count("largerBomb"), 1);
  run(2);
  EXPECT_EQ(delegate->counts(), std::vector<int>{1});
  EXPECT_TRUE(core->cell(2, 2).isEmpty());
  EXPECT_EQ(core->cell(0, 0).value, corner);
}

TEST_F(PowerupBlastsTest, BoardRotatePieceTurnsWithItsBlockAndGoesWhereItLands) {
  struct Case {
    CellIndex at, goesAt;
  };
  // Blocks are 5 by 5 and start at row and column 0 or 3. Inside one, (r, c) turns to (c, 4 - r):
  // (0, 0) goes to (0, 4), and (7, 7), which is (4, 4) in block (3, 3), goes to (4, 0), that is
  // (7, 3).
  const Case cases[] = {
      {{2, 2}, {2, 2}}, {{5, 5}, {5, 5}},  // block middles
      {{0, 0}, {0, 4}}, {{3, 4}, {1, 4}},  // block (0,3): (3,1) turns to (1,1)
      {{4, 3}, {6, 3}}, {{7, 7}, {7, 3}},  // block (3,0): (1,3) to (3,3); block (3,3)
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.at.row * 10 + k.at.col);
    setColourBoard();
    delegate->reports.clear();
    effects->calls.clear();
    put(k.at.row, k.at.col, BOARD_ROTATE_PIECE_VALUE);
    fire(k.at.row, k.at.col);
    // A piece on the move is busy until it lands, so readiness right after the fire tells whether
    // it turns.
    EXPECT_EQ(core->cell(k.at).isReady(), k.at == k.goesAt);  // the middle cell does not move
    run(2);
    // The first report must be the power-up's own, unmatched and of one piece. Later reports
    // within the two seconds are not checked.
    ASSERT_FALSE(delegate->reports.empty());
    EXPECT_FALSE(delegate->reports[0].matched);
    EXPECT_EQ(delegate->reports[0].count, 1);
    EXPECT_EQ(destroyedCells().front(), k.goesAt);
  }
}

TEST_F(PowerupBlastsTest, DispatcherIgnoresBusyCellsAndPlainPieces) {
  setColourBoard();
  put(3, 3, BOMB_PIECE_VALUE);
  core->cell(3, 3).isSwapping = true;
  fire(3, 3);
  fire(0, 0);                                          // a colour
  core->activateSpecialPieceAtIndex(CellIndex(8, 0));  // off the board
  put(1, 1, MULTI_COLOR_PIECE_VALUE);
  fire(1, 1);  // the wildcard has no activation
  run(2);
  EXPECT_TRUE(delegate->reports.empty());
  // All but the swapping bomb at (3, 3) are still ready, so none of the four calls destroyed or
  // moved a piece.
  EXPECT_EQ(readyCells(), 63);
}

class SliderPowerupTest : public PowerupFixture {
 protected:
  SliderPowerupTest() : PowerupFixture(EngineType::Slider) {}
};

// Unlike the swap board, where a bomb goes off beside busy neighbours, one busy cell anywhere
// holds it back here. The refused bomb stays in place and takes its full 9 once the board is
// ready.
TEST_F(SliderPowerupTest, FiresOnlyOnAWhollyReadyBoard) {
  setColourBoard();
  put(3, 3, BOMB_PIECE_VALUE);
  core->cell(7, 7).isSpawning = true;
  fire(3, 3);
  EXPECT_TRUE(delegate->reports.empty());
  core->cell(7, 7).isSpawning = false;
  fire(3, 3);
  EXPECT_EQ(delegate->counts(), std::vector<int>{9});
}

}  // namespace
}  // namespace vantor::testing
