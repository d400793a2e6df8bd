// The line power-ups: cross destroy, line blows and the three-row blows with their wave.
#include "PowerupFixture.hpp"

namespace vantor::testing {
namespace {

class PowerupLinesTest : public PowerupFixture {};

TEST_F(PowerupLinesTest, CrossDestroyTakesRowAndColumnAndDestroysThemAfterOneAndAHalfSeconds) {
  setColourBoard();
  put(3, 5, CROSS_DESTROY_PIECE_VALUE);
  fire(3, 5);
  EXPECT_EQ(sounds->played["crossDestroy"], 1);
  EXPECT_EQ(spritesNamed("lineEnd"), 4);
  EXPECT_EQ(spritesNamed("lineFire"), 12);
  EXPECT_EQ(spritesNamed("hvCenter"), 1);
  EXPECT_EQ(readyCells(), 64 - 15);
  run(1.48);
  EXPECT_TRUE(delegate->reports.empty());
  EXPECT_EQ(spritesNamed("lineFire"), 0);  // the lasers have played out
  run(0.04);
  EXPECT_EQ(delegate->counts(), std::vector<int>{15});
  const std::vector<CellIndex> order = destroyedCells();
  ASSERT_EQ(order.size(), 15u);
  // Last taken first: the piece, then the row from column 0, then the column from row 0.
  EXPECT_EQ(order[0], CellIndex(3, 5));
  EXPECT_EQ(order[1], CellIndex(3, 0));
  EXPECT_EQ(order[8], CellIndex(0, 5));
  EXPECT_EQ(order[14], CellIndex(7, 5));
}

TEST_F(PowerupLinesTest, CrossDestroyLeavesACellThatFallsIntoItsRow) {
  setColourBoard();
  put(3, 0, CROSS_DESTROY_PIECE_VALUE);
  // (3,4) is empty and its piece falls in from (2,4) as the power-up goes off.
  core->cell(3, 4).reset();
  core->cell(2, 4).dropPieceToIndex(CellIndex(3, 4), core, DROP_SPEED, 0,
                                    MoveOp{MoveOp::Kind::Refill, 0});
  fire(3, 0);
  run(1.6);
  EXPECT_EQ(delegate->counts(), std::vector<int>{14});
  EXPECT_FALSE(core->cell(3, 4).isEmpty());
  EXPECT_TRUE(core->cell(3, 4).isReady());
}

TEST_F(PowerupLinesTest, LineBlowsTakeTheirLineAfterOneSecond) {
  struct Case {
    int value;
    CellIndex at;
    CellIndex busy;
    int count;
  };
  const Case cases[] = {
      {HORIZONTAL_BLOWING_PIECE_VALUE, {0, 0}, {7, 7}, 8},
      {HORIZONTAL_BLOWING_PIECE_VALUE, {5, 7}, {5, 2}, 7},
      {VERTICAL_BLOWING_PIECE_VALUE, {7, 3}, {0, 0}, 8},
      {VERTICAL_BLOWING_PIECE_VALUE, {2, 6}, {0, 6}, 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value * 100 + k.at.row * 10 + k.at.col);
    setColourBoard();
    delegate->reports.clear();
    put(k.at.row, k.at.col, k.value);
    core->cell(k.busy).isSpawning = true;
    fire(k.at.row, k.at.col);
    EXPECT_EQ(spritesNamed("lineEnd") + spritesNamed("lineFire"), 8);
    EXPECT_EQ(spritesNamed("hvCenter"), 1);
    run(0.98);
    EXPECT_TRUE(delegate->reports.empty());
    run(0.04);
    EXPECT_EQ(delegate->counts(), std::vector<int>{k.count});
    EXPECT_FALSE(core->cell(k.busy).isEmpty());
    run(1);
  }
  EXPECT_EQ(sounds->played["hvBlowing"], 4);
}

TEST_F(PowerupLinesTest, ThreeRowBlowsTakeTheirLinesAndReportAfterTheWave) {
  struct Case {
    int value;
    CellIndex at;
    int count;
    double reportAt;  // after the double tap
  };
  const Case cases[] = {
      {LEFT_BLOWING_PIECE_VALUE, {3, 0}, 1, 0.45},             // column 0: no side lines
      {LEFT_BLOWING_PIECE_VALUE, {0, 4}, 5 + 4, 0.80 + 0.25},  // row 0: one side line
      {RIGHT_BLOWING_PIECE_VALUE, {7, 7}, 1, 0.45},
      {RIGHT_BLOWING_PIECE_VALUE, {3, 3}, 5 + 4 + 4, 1.05},
      {LEFT_BLOWING_PIECE_VALUE, {4, 7}, 8 + 7 + 7, 1.04 + 0.25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value * 100 + k.at.row * 10 + k.at.col);
    setColourBoard();
    delegate->reports.clear();
    put(k.at.row, k.at.col, k.value);
    const double t0 = now();
    fire(k.at.row, k.at.col);
    EXPECT_EQ(spritesNamed("blow"), 1);
    EXPECT_EQ(readyCells(), 64 - k.count);
    // The piece goes first, 0.2 s in.
    run(0.19);
    EXPECT_FALSE(core->cell(k.at).isEmpty());
    run(0.02);
    EXPECT_TRUE(core->cell(k.at).isEmpty());
    run(2);
    ASSERT_EQ(delegate->counts(), std::vector<int>{k.count});
    EXPECT_NEAR(delegate->reports[0].at - t0, k.reportAt, 1.5 / 60);
    EXPECT_EQ(readyCells(), 64 - k.count);
    EXPECT_EQ(spritesNamed("blow"), 0);
  }
  EXPECT_EQ(sounds->played["blowing"], 5);
}

TEST_F(PowerupLinesTest, ThreeRowWaveGoesCellByCellOnItsSchedule) {
  setColourBoard();
  put(4, 7, LEFT_BLOWING_PIECE_VALUE);
  const double t0 = now();
  fire(4, 7);
  // The k-th cell of a line goes 0.2k - 0.01k(k-1) after the line starts; the main line (row 4,
  // from column 7) starts at once, the side lines (rows 5 and 3, from column 6) 0.2 s later.
  struct Event {
    CellIndex cell;
    double at;
  };
  std::vector<Event> events;
  for (int k = 1; k <= 8; ++k) {
    events.push_back({CellIndex(4, 8 - k), waveDelay(k)});
    if (k <= 7) {
      events.push_back({CellIndex(5, 7 - k), 0.2 + waveDelay(k)});
      events.push_back({CellIndex(3, 7 - k), 0.2 + waveDelay(k)});
    }
  }
  EXPECT_DOUBLE_EQ(waveDelay(8), 1.04);
  while (now() - t0 < 1.3) {
    eng::Engine::get().step();
    const double elapsed = now() - t0;
    for (const Event& e : events)
      if (std::abs(elapsed - e.at) > 1.5 / 60) {
        EXPECT_EQ(core->cell(e.cell).isEmpty(), elapsed > e.at)
            << int(e.cell.row) << "," << int(e.cell.col) << " at " << elapsed;
      }
  }
}

TEST_F(PowerupLinesTest, ThreeRowReportWaitsForSideLinesLongerThanTheMainLine) {
  setColourBoard();
  put(3, 0, RIGHT_BLOWING_PIECE_VALUE);
  for (int c = 1; c < BOARD_COLS; ++c)
    core->cell(3, c).isSpawning = true;  // the main line holds the piece alone
  fire(3, 0);
  run(3);
  ASSERT_EQ(delegate->counts(), std::vector<int>{1 + 7 + 7});
  // Not at 0.45 s: the side lines' last cells go 0.2 + 0.98 s in.
  EXPECT_NEAR(delegate->reports[0].at, 1.18, 1.5 / 60);
  EXPECT_TRUE(core->cell(2, 7).isEmpty());
  EXPECT_TRUE(core->cell(4, 7).isEmpty());
}

}  // namespace
}  // namespace vantor::testing
