#include <gtest/gtest.h>

#include "CoreFixture.hpp"
#include "SoakLength.hpp"

namespace vantor::testing {
namespace {

class CoreSoak : public CoreFixture {
 public:
  CoreSoak(uint64_t seed, uint64_t opSeed) : CoreFixture(seed), ops(opSeed) {
    level->mode = GAME_MODE_ARCADE;
    core->enableGenStones(true);
    setPlayableBoard();
  }
  void TestBody() override {}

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

  // One random legal operation: a swap, a board rotation or a single destruction.
  // The controllers act only while the state is READY. `duringShuffles` also acts while a shuffle
  // is due or under way (harsher than play: the board is then not at rest when it shuffles).
  void operate() {
    const int kind = ops.range(1, 10);
    const CellIndex a(ops.range(0, 7), ops.range(0, 7));
    const bool acts =
        core->isStateReady() || (duringShuffles && (core->state == VANTOR_STATE_PRE_SHUFFLE_BOARD ||
                                                    core->isStateShuffleBoard()));
    if (!acts) {
      ops.range(0, 1);
    } else if (kind <= 7) {
      // A neighbour: the last column or row pairs with the one before it (a pair across the edge
      // is no swap, and the side ignored toward it would hide a line).
      auto next = [](int i) { return i < 7 ? i + 1 : i - 1; };
      const CellIndex b =
          ops.range(0, 1) ? CellIndex(a.row, next(a.col)) : CellIndex(next(a.row), a.col);
      trySwap(a, b);
    } else if (kind == 8 && core->isBoardReady(true)) {
      core->cell(a).value = BOARD_ROTATE_PIECE_VALUE;
      core->rotateBoard(a);
    } else if (kind == 9 && core->cell(a).isReady()) {
      core->cell(a).destroy(*core);
      match3->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
    }
    run(ops.range(0, 40) / 60.0);
  }

  // Every tenth operation the board must come to rest clean.
  void run(int operations) {
    int settled = 0;
    for (int i = 0; i < operations; ++i) {
      operate();
      if (i % 10 != 0) continue;
      SCOPED_TRACE(::testing::Message() << "operation " << i);
      ASSERT_TRUE(runUntilRest(60)) << "state " << core->state;
      ++settled;
      EXPECT_FALSE(anyMatchAtRest());
      EXPECT_EQ(core->pendingCountsTotal(), 0);
      EXPECT_FALSE(core->isSpawningPieces);
      EXPECT_TRUE(core->checkAvailableMoves());
      for (int r = 0; r < BOARD_ROWS; ++r)
        for (int c = 0; c < BOARD_COLS; ++c)
          ASSERT_TRUE(core->cell(r, c).piece && core->cell(r, c).value > 0) << r << "," << c;
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(settled, (operations + 9) / 10);
  }
  using CoreFixture::run;

  eng::Random ops;
  bool duringShuffles = false;
};

TEST(VantorSoak, RandomLegalOperationsAlwaysSettle) {
  for (const auto [seed, operations] : soakRuns({12345}, 1500)) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    CoreSoak soak(seed, seed == 12345 ? 99 : seed);
    soak.run(operations);
  }
}

// Seeds 1 and 2 stuck for good (a cell that sent its piece in a shuffle and never got one back).
TEST(VantorSoak, OperationsWhileTheBoardShufflesStillSettle) {
  for (const auto [seed, operations] : soakRuns({1, 2}, 2500)) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    CoreSoak soak(seed, seed);
    soak.duringShuffles = true;
    soak.run(operations);
  }
}

}  // namespace
}  // namespace vantor::testing
