// The projectile power-ups: seekers, the large bomb's bombers and the board blasts.
#include "PowerupFixture.hpp"

namespace vantor::testing {
namespace {

class PowerupProjectilesTest : public PowerupFixture {
 protected:
  void setSpawning(bool busy) {
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        core->cell(r, c).isSpawning = busy;
  }
  // Every cell busy but the listed ones.
  void onlyReady(std::initializer_list<CellIndex> ready) {
    setSpawning(true);
    for (CellIndex i : ready)
      core->cell(i).isSpawning = false;
  }
  double flight(CellIndex from, CellIndex to) const {
    const Point a = ctx->geometry.getPiecePos(from.row, from.col);
    const Point b = ctx->geometry.getPiecePos(to.row, to.col);
    return ctx->geometry.moveDuration(std::hypot(b.x - a.x, b.y - a.y), SEEKER_SPEED);
  }
};

TEST_F(PowerupProjectilesTest, SeekersDestroyTheirTargetsAndReportOnceAtTheLastLanding) {
  setColourBoard();
  put(0, 0, SEEKER_PIECE_VALUE);
  fire(0, 0);
  EXPECT_TRUE(core->cell(0, 0).isEmpty());
  const int seekers = spritesNamed("PROGRESS-BAR-POINT-1.png");
  EXPECT_GE(seekers, SEEKER_MIN);
  EXPECT_LE(seekers, SEEKER_MAX);
  EXPECT_EQ(sounds->played["shootBolt"], seekers);
  for (double gate : sounds->shootBoltGates) {
    EXPECT_GE(gate, 0.1);
    EXPECT_LE(gate, 1.0);
  }
  // The farthest cell is (7,7): no seeker lands later than that flight.
  run(flight({0, 0}, {7, 7}) + 0.05);
  ASSERT_EQ(delegate->counts(), std::vector<int>{seekers});
  EXPECT_EQ(readyCells(), 63 - seekers);
  EXPECT_EQ(spritesNamed("PROGRESS-BAR-POINT-1.png"), 0);
}

TEST_F(PowerupProjectilesTest, SeekersWithFewOrNoTargetsStillReport) {
  struct Case {
    std::initializer_list<CellIndex> ready;
    int count;
  };
  const Case cases[] = {{{{2, 2}, {5, 1}, {7, 7}}, 3}, {{}, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    setColourBoard();
    delegate->reports.clear();
    put(4, 4, SEEKER_PIECE_VALUE);
    onlyReady(k.ready);
    core->cell(4, 4).isSpawning = false;
    fire(4, 4);
    run(1.5);
    EXPECT_EQ(delegate->counts(), std::vector<int>{k.count});
    for (CellIndex i : k.ready)
      EXPECT_TRUE(core->cell(i).isEmpty());
  }
}

TEST_F(PowerupProjectilesTest, TwoSeekerActivationsAtOnceReportOnceEach) {
  setColourBoard();
  put(0, 0, SEEKER_PIECE_VALUE);
  put(7, 7, SEEKER_PIECE_VALUE);
  onlyReady({{0, 0}, {7, 7}, {0, 1}, {0, 2}, {7, 6}, {7, 5}, {6, 7}});
  // Fewer targets than seekers: the first takes all six others (the second piece among them),
  // the second the five left; targets are not marked, so both aim at the same cells.
  fire(0, 0);
  const int first = spritesNamed("PROGRESS-BAR-POINT-1.png");
  fire(7, 7);
  const int second = spritesNamed("PROGRESS-BAR-POINT-1.png") - first;
  EXPECT_EQ(first, 6);
  EXPECT_EQ(second, 5);
  run(3);
  // Each activation counts its own seekers: two reports, whatever order they land in.
  ASSERT_EQ(delegate->reports.size(), 2u);
  std::vector<int> counts = delegate->counts();
  std::sort(counts.begin(), counts.end());
  std::vector<int> launched{first, second};
  std::sort(launched.begin(), launched.end());
  EXPECT_EQ(counts, launched);
  run(3);
  EXPECT_EQ(delegate->reports.size(), 2u);
}

TEST_F(PowerupProjectilesTest, LargeBombSendsThreeBombersThatExplodeWhereTheyLand) {
  setColourBoard();
  put(0, 0, LARGER_BOMB_PIECE_VALUE);
  onlyReady({{0, 0}, {2, 5}, {6, 2}, {6, 6}});
  // Their neighbours become ready once the bombers are on their way.
  fire(0, 0);
  EXPECT_TRUE(core->cell(0, 0).isEmpty());
  EXPECT_EQ(spritesNamed("BOMB.png"), 3);
  EXPECT_EQ(sounds->played["zap"], 3);
  setSpawning(false);
  run(flight({0, 0}, {6, 6}) + 0.05);
  // Each bomber's bomb reports itself and its 8 neighbours; (6,6) and (6,2) share none.
  EXPECT_EQ(delegate->counts(), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(delegate->bombs, 3);
  EXPECT_EQ(sounds->played["bombExplode"], 1 + 3);
  EXPECT_EQ(spritesNamed("BOMB.png"), 0);
  EXPECT_TRUE(core->cell(6, 6).isEmpty());
}

TEST_F(PowerupProjectilesTest, BomberLandingOnABusyCellBlastsOnlyTheReadyCellsAround) {
  setColourBoard();
  put(0, 0, LARGER_BOMB_PIECE_VALUE);
  onlyReady({{0, 0}, {5, 5}});
  fire(0, 0);
  setSpawning(false);
  core->cell(5, 5).isSwapping = true;  // the target is on the move when the bomber lands
  core->cell(4, 4).isSpawning = true;
  run(flight({0, 0}, {5, 5}) + 0.05);
  EXPECT_EQ(delegate->counts(), std::vector<int>{7});
  EXPECT_EQ(core->cell(5, 5).value, (2 * 5 + 5) % 7 + 1);
  EXPECT_FALSE(core->cell(4, 4).isEmpty());
  EXPECT_TRUE(core->cell(6, 6).isEmpty());
}

TEST_F(PowerupProjectilesTest, BomberTargetIsNotCountedAsARockButStonesAroundItAre) {
  auto arcade = std::make_shared<ArcadeManagerDouble>();
  ctx->arcadeManagerService = arcade;
  core->enableGenStones(true);
  setColourBoard();
  put(0, 0, LARGER_BOMB_PIECE_VALUE);
  put(5, 5, STONE_GREY_PIECE);
  put(5, 6, STONE_GREY_PIECE);
  onlyReady({{0, 0}, {5, 5}});
  fire(0, 0);
  setSpawning(false);
  run(flight({0, 0}, {5, 5}) + 0.05);
  EXPECT_EQ(delegate->counts(), std::vector<int>{9});
  EXPECT_EQ(arcade->rocks, 1);  // (5,6) only: the target was a bomb when it went
}

TEST_F(PowerupProjectilesTest, LargeBombWithNoTargetReportsNothingAtOnce) {
  setColourBoard();
  put(3, 3, LARGER_BOMB_PIECE_VALUE);
  onlyReady({{3, 3}});
  fire(3, 3);
  EXPECT_EQ(delegate->counts(), std::vector<int>{0});
  EXPECT_EQ(spritesNamed("BOMB.png"), 0);
}

TEST_F(PowerupProjectilesTest, BoardBlastsWalkTheirOrderAfterTheBlasterLands) {
  struct Case {
    int value;
    CellIndex at;
    int count;
  };
  const Case cases[] = {
      {BOARD_BLAST_1_PIECE_VALUE, {6, 5}, 16},  // outside rows 3 and 4
      {BOARD_BLAST_1_PIECE_VALUE, {3, 6}, 15},  // its own cell is still empty on arrival
      {BOARD_BLAST_1_PIECE_VALUE, {4, 0}, 15},
      {BOARD_BLAST_1_PIECE_VALUE, {3, 0}, 15},  // at its destination: no flight
      {BOARD_BLAST_1_PIECE_VALUE,
       {3, 0},
       15},  // at its destination: no flight {BOARD_BLAST_2_PIECE_VALUE, {3, 3}, 28},
      {BOARD_BLAST_2_PIECE_VALUE, {0, 7}, 27},
      {BOARD_BLAST_3_PIECE_VALUE, {3, 4}, 48},
      {BOARD_BLAST_3_PIECE_VALUE, {1, 1}, 47},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value * 100 + k.at.row * 10 + k.at.col);
    setColourBoard();
    delegate->reports.clear();
    effects->calls.clear();
    put(k.at.row, k.at.col, k.value);
    const double t0 = now();
    fire(k.at.row, k.at.col);
    EXPECT_TRUE(core->isStateActivatingPowerup());
    EXPECT_TRUE(core->cell(k.at).isEmpty());
    const double arrive = flight(k.at, boardBlastTarget(k.value));
    runTo(t0 + arrive + 1.0 / 60);
    const std::vector<CellIndex> first = destroyedCells();
    ASSERT_EQ(first.size(), 2u);  // the piece, then the order's first ready cell at once
    const CellList& order = boardBlastOrder(k.value);
    EXPECT_EQ(first[1], order[0] == k.at ? order[1] : order[0]);
    runTo(t0 + arrive + 0.02 * (k.count - 1) - 0.02);
    EXPECT_TRUE(delegate->reports.empty());
    EXPECT_TRUE(core->isStateActivatingPowerup());
    runTo(t0 + arrive + 0.02 * k.count + 2.0 / 60);
    EXPECT_EQ(delegate->counts(), std::vector<int>{k.count});
    EXPECT_NEAR(delegate->reports[0].at - t0, arrive + 0.02 * k.count, 1.5 / 60);
    EXPECT_TRUE(core->isStateReady());
    EXPECT_EQ(static_cast<int>(destroyedCells().size()), 1 + k.count);
  }
  EXPECT_EQ(sounds->played["boardBlast"], 8);
  EXPECT_EQ(sounds->played["shootBolt"], 8);
}

TEST_F(PowerupProjectilesTest, BoardBlastPassesBusyCellsWithoutUsingAStep) {
  setColourBoard();
  put(7, 7, BOARD_BLAST_1_PIECE_VALUE);
  for (int c = 0; c < BOARD_COLS; ++c)
    core->cell(3, c).isSpawning = true;
  const double t0 = now();
  fire(7, 7);
  runTo(t0 + 3);
  ASSERT_EQ(delegate->counts(), std::vector<int>{8});
  EXPECT_NEAR(delegate->reports[0].at - t0, flight({7, 7}, {3, 0}) + 8 * 0.02, 1.5 / 60);
  EXPECT_FALSE(core->cell(3, 3).isEmpty());
}

TEST_F(PowerupProjectilesTest, BoardBlastLeavesAGameOverAskedForMeanwhile) {
  setColourBoard();
  put(7, 7, BOARD_BLAST_3_PIECE_VALUE);
  fire(7, 7);
  run(0.3);
  core->prepareGameOver();
  run(3);
  EXPECT_EQ(delegate->counts(), std::vector<int>{47});
  EXPECT_TRUE(core->isStatePreGameOver());
}

}  // namespace
}  // namespace vantor::testing
