#include <gtest/gtest.h>

#include "CoreFixture.hpp"

namespace vantor::testing {
namespace {

class VantorSoakTest : public CoreFixture {
 protected:
  VantorSoakTest() : CoreFixture(12345) {}

  // A swap as the swap controller makes it: exchange, then test both cells.
  bool trySwap(CellIndex a, CellIndex b) {
    Cell& ca = core->cell(a);
    Cell& cb = core->cell(b);
    if (!ca.isReady() || !cb.isReady() || !core->swapPiecesOfCells(ca, cb)) return false;
    auto m1 = core->checkMatch(a, sideToward(a, b));
    auto m2 = core->checkMatch(b, sideToward(b, a));
    if (!m1 && !m2) {
      core->swapPiecesOfCells(ca, cb);
      return false;
    }
    for (auto* m : {&m1, &m2})
      if (*m && core->cell((*m)->index).value > 0) core->consumeMatch(**m);
    return true;
  }
};

TEST_F(VantorSoakTest, RandomLegalOperationsAlwaysSettle) {
  level->mode = GAME_MODE_ARCADE;
  core->enableGenStones(true);
  setPlayableBoard();
  eng::Random ops(99);
  int settled = 0;
  for (int i = 0; i < 1500; ++i) {
    const int kind = ops.range(1, 10);
    const CellIndex a(ops.range(0, 7), ops.range(0, 7));
    if (kind <= 7) {
      const CellIndex b =
          ops.range(0, 1) ? CellIndex(a.row, (a.col + 1) % 8) : CellIndex((a.row + 1) % 8, a.col);
      trySwap(a, b);
    } else if (kind == 8 && core->isBoardReady(true)) {
      core->cell(a).value = BOARD_ROTATE_PIECE_VALUE;
      core->rotateBoard(a);
    } else if (kind == 9 && core->cell(a).isReady()) {
      core->cell(a).destroy(*core);
      match3->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
    }
    run(ops.range(0, 40) / 60.0);
    if (i % 10 != 0) continue;
    ASSERT_TRUE(runUntilRest(60)) << "operation " << i << " state " << core->state;
    ++settled;
    EXPECT_FALSE(anyMatchAtRest()) << i;
    EXPECT_EQ(core->pendingCountsTotal(), 0) << i;
    EXPECT_FALSE(core->isSpawningPieces);
    EXPECT_TRUE(core->checkAvailableMoves()) << i;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        ASSERT_TRUE(core->cell(r, c).piece && core->cell(r, c).value > 0) << r << "," << c;
  }
  EXPECT_EQ(settled, 150);
}

}  // namespace
}  // namespace vantor::testing
