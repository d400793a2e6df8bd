// Power-ups against the rest of the board's life: several at once, a game ended or paused
// while they run, and the refill their reports start.
#include "PowerupFixture.hpp"
#include "shell/app/EnginePause.hpp"

namespace vantor::testing {
namespace {

// Each test lays a resting board, fires power-ups on it, steps the engine and then reads the
// delegate's reports and the sprites left in the core. The cases of a looping test share one core
// and one delegate, so each case lays the board afresh. Nothing refills on this fixture, so
// destroyed cells stay empty and can be counted. The refill test at the end uses another fixture,
// where points and a full board show the result.
class PowerupLifecycleTest : public PowerupFixture {};

TEST_F(PowerupLifecycleTest, EndGameDuringAPowerupLeavesNothingPending) {
  struct Case {
    int value;
    double after;  // seconds after the double tap
  };
  const Case cases[] = {
      {MULTI_DESTROY_PIECE_VALUE, 0.3},
      {CROSS_DESTROY_PIECE_VALUE, 0.5},
      {LEFT_BLOWING_PIECE_VALUE, 0.3},
      {RIGHT_BLOWING_PIECE_VALUE, 0.1},
      {HORIZONTAL_BLOWING_PIECE_VALUE, 0.5},
      {VERTICAL_BLOWING_PIECE_VALUE, 0.9},
      {SEEKER_PIECE_VALUE, 0.1},
      {LARGER_BOMB_PIECE_VALUE, 0.1},
      {NUKE_PIECE_VALUE, 0.5},
      {BOARD_BLAST_1_PIECE_VALUE, 0.1},
      {BOARD_BLAST_3_PIECE_VALUE, 0.6},
      {BOARD_ROTATE_PIECE_VALUE, 0.1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    setColourBoard();
    delegate->reports.clear();
    put(6, 4, k.value, 2);
    fire(6, 4);
    // Without pending work here, the zero after endGame would prove nothing.
    EXPECT_GT(core->scope().pendingCount(), 0u);
    run(k.after);
    // Whether or not the power-up has reported by now, the later check compares with this count,
    // so only a report made after endGame fails it.
    const size_t reportsAtEnd = delegate->reports.size();
    core->endGame();
    EXPECT_EQ(core->scope().pendingCount(), 0u);
    EXPECT_EQ(core->powerupSprites().size(), 0u);
    EXPECT_EQ(layer->propCount(), 0u);
    EXPECT_TRUE(core->isStateInit());
    // Gives a callback that outlived endGame the time to fire and add a report.
    run(5);
    EXPECT_EQ(delegate->reports.size(), reportsAtEnd);
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        EXPECT_TRUE(core->cell(r, c).isEmpty());
  }
}

TEST_F(PowerupLifecycleTest, WholeGamePauseFreezesAPowerupUntilResume) {
  setColourBoard();
  put(3, 3, CROSS_DESTROY_PIECE_VALUE);
  put(6, 6, SEEKER_PIECE_VALUE);
  fire(3, 3);
  fire(6, 6);
  run(0.5);
  shell::pauseEngine();
  run(5);
  EXPECT_TRUE(delegate->reports.empty());
  EXPECT_GT(core->powerupSprites().size(), 0u);
  shell::resumeEngine();
  // The cross destroys its cells 1.5 s after it is fired. It ran for 0.5 s before the pause, so
  // this brings it to 2.0 s; the 5 s stepped while paused must not count.
  run(1.5);
  EXPECT_EQ(delegate->reports.size(), 2u);
  EXPECT_EQ(core->powerupSprites().size(), 0u);
}

TEST_F(PowerupLifecycleTest, CrossingPowerupsTakeNoCellTwiceAndReportOnceEach) {
  setColourBoard();
  put(3, 3, CROSS_DESTROY_PIECE_VALUE);
  put(5, 5, CROSS_DESTROY_PIECE_VALUE);
  put(0, 7, VERTICAL_BLOWING_PIECE_VALUE);
  fire(3, 3);
  fire(5, 5);  // (3,5) and (5,3) are the first one's already
  fire(0, 7);  // column 7 less (3,7) and (5,7)
  run(3);
  // Reports come in order of finishing, not of firing: the vertical blow ends after 1 s with 8 - 2
  // = 6 cells, the crosses after 1.5 s with 8 + 8 - 1 = 15 and 15 - 2 = 13. Together they make the
  // 34 effects checked next.
  EXPECT_EQ(delegate->counts(), (std::vector<int>{6, 15, 13}));
  const std::vector<CellIndex> order = destroyedCells();
  EXPECT_EQ(order.size(), 34u);
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t j = i + 1; j < order.size(); ++j)
      EXPECT_FALSE(order[i] == order[j]);
}

// The game-facing controller refills after a power-up's report, as after a match.
class PowerupRefillTest : public CoreFixture {};

TEST_F(PowerupRefillTest, ReportOfEachPowerupStartsTheRefill) {
  for (int value : {BOMB_PIECE_VALUE, SEEKER_PIECE_VALUE, LARGER_BOMB_PIECE_VALUE,
                    LEFT_BLOWING_PIECE_VALUE, BOARD_BLAST_2_PIECE_VALUE, NUKE_PIECE_VALUE}) {
    SCOPED_TRACE(value);
    setPlayableBoard();
    Cell& c = core->cell(4, 4);
    c.reset();
    core->genNewPiece(value, false, CellIndex(4, 4), 0);
    // Read again for each value, so every power-up has to add points of its own.
    const int before = points->levelPoints;
    core->activateSpecialPieceAtIndex(CellIndex(4, 4));
    ASSERT_TRUE(runUntilRest());
    EXPECT_GT(points->levelPoints, before);
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int col = 0; col < BOARD_COLS; ++col)
        EXPECT_FALSE(core->cell(r, col).isEmpty());
    EXPECT_EQ(core->powerupSprites().size(), 0u);
  }
}

}  // namespace
}  // namespace vantor::testing
