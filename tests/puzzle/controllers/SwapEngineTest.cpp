// The swap controller on the timed core: selection, exchanges, swap-back, double taps, the
// automatic hint and the tutorial.
#include "ControllerFixture.hpp"

namespace vantor::testing {
namespace {

// Rows that hold no line: alternating patterns; each test edits a few cells.
const std::string A = "12341234", B = "34123412";

class SwapEngineTest : public ControllerFixture<SwapEngine> {
 public:
  SwapEngineTest() : ControllerFixture(EngineType::Swap) {}
  // Row 0 lines up three 1s when (0,2) and (1,2) exchange.
  void setMoveBoard() { setBoard({"11541234", B, A, B, A, B, A, B}); }
  void tap(int r, int c, int idx = 1) {
    engine_->processTouchesDown(touch(r, c, 1, idx));
    engine_->processTouchesUp(touch(r, c, 1, idx));
  }
};

TEST_F(SwapEngineTest, TapsDragsAndRetapsSelectAndExchange) {
  struct Case {
    const char* name;
    std::function<void(SwapEngineTest&)> act;
    bool exchanged;
    std::optional<CellIndex> selected;
  };
  const std::vector<Case> cases = {
      {"tap then tap the neighbour", [](SwapEngineTest& t) { t.tap(0, 2), t.tap(1, 2); }, true,
       std::nullopt},
      {"tap then tap a far cell moves the selection",
       [](SwapEngineTest& t) { t.tap(0, 2), t.tap(3, 5); }, false, CellIndex(3, 5)},
      {"tap the selection again lets it go", [](SwapEngineTest& t) { t.tap(0, 2), t.tap(0, 2); },
       false, std::nullopt},
      {"drag onto the neighbour exchanges before release",
       [](SwapEngineTest& t) {
         t.engine_->processTouchesDown(t.touch(0, 2));
         t.engine_->processTouchesMove(t.touch(1, 2));
       },
       true, std::nullopt},
      {"drag onto a diagonal does nothing",
       [](SwapEngineTest& t) {
         t.engine_->processTouchesDown(t.touch(0, 2));
         t.engine_->processTouchesMove(t.touch(1, 3));
       },
       false, CellIndex(0, 2)},
      {"a second finger does not select", [](SwapEngineTest& t) { t.tap(0, 2, 2); }, false,
       std::nullopt},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    setMoveBoard();
    engine_->resetTouch(true);
    cases[i].act(*this);
    EXPECT_EQ(engine_->pairSwappingList().size(), cases[i].exchanged ? 1u : 0u);
    EXPECT_EQ(engine_->touch().selectedIndex, cases[i].selected);
    if (cases[i].selected) {
      EXPECT_TRUE(core().cell(*cases[i].selected).piece->isBouncing());
    }
    ASSERT_TRUE(runUntilRest());
    EXPECT_EQ(points_awarded() > 0, cases[i].exchanged);
    level->points.clear();
  }
}

TEST_F(SwapEngineTest, AMatchingExchangeIsDestroyedAndRefilled) {
  setMoveBoard();
  tap(0, 2);
  tap(1, 2);
  EXPECT_TRUE(core().cell(0, 2).isSwapping);
  ASSERT_TRUE(runUntilRest());
  ASSERT_FALSE(level->points.empty());
  EXPECT_EQ(level->points[0], std::make_pair(30, 3));
  EXPECT_TRUE(engine_->pairSwappingList().empty());
  EXPECT_EQ(sounds->played["wrongMove"], 0);
  EXPECT_FALSE(anyMatch());
}

TEST_F(SwapEngineTest, AFailedExchangeMissesTheComboAndSwapsBackWithTheWrongMoveSound) {
  setMoveBoard();
  tap(0, 4);
  tap(0, 5);
  // The miss comes when the forward move ends, before the way back.
  for (int i = 0; i < 60 && combo->misses == 0; ++i)
    run(1.0 / 60);
  EXPECT_EQ(combo->misses, 1);
  EXPECT_EQ(sounds->played["wrongMove"], 0) << "the sound waits until both are home";
  EXPECT_TRUE(core().cell(0, 4).isSwapping);
  ASSERT_TRUE(runUntilRest());
  EXPECT_EQ(sounds->played["wrongMove"], 1);
  EXPECT_EQ(value(0, 4), 1);
  EXPECT_EQ(value(0, 5), 2);
  EXPECT_FALSE(core().cell(0, 4).isSwapping);
  EXPECT_TRUE(engine_->pairSwappingList().empty());
  EXPECT_TRUE(level->points.empty());
}

TEST_F(SwapEngineTest, TheSwapBackChecksTheBoardAgain) {
  // No move left after the failed exchange: the rest test runs and asks for a shuffle.
  setBoard({"12121212", "34343434", "12121212", "34343434", "56565656", "71717171", "56565656",
            "71717171"});
  ASSERT_FALSE(core().checkAvailableMoves());
  tap(0, 0);
  tap(0, 1);
  run(1);
  EXPECT_EQ(level->count("noMoves"), 1);
}

// On arrival each cell is tested with the side toward its partner ignored (and the partner still
// busy): the wildcard that arrives at (0, 2) would see the 5 and the rock beyond it (W 5 G, a
// line only the wildcard finds), so the exchange fails and swaps back.
TEST_F(SwapEngineTest, TheSideTowardThePartnerIsIgnoredOnArrival) {
  setBoard({"GW541234", B, A, B, A, B, A, B});
  tap(0, 1);
  tap(0, 2);
  ASSERT_TRUE(runUntilRest());
  EXPECT_EQ(combo->misses, 1);
  EXPECT_TRUE(level->points.empty());
  EXPECT_EQ(value(0, 1), MULTI_COLOR_PIECE_VALUE);
  EXPECT_EQ(value(0, 2), 5);
  EXPECT_EQ(sounds->played["wrongMove"], 1);
}

// The swap-back tests both cells again with no side ignored: the 5 that comes home to (4, 4)
// finds the two 5s that fell beside it while it was away.
TEST_F(SwapEngineTest, TheSwapBackTestsItsCellsAgainWhilePiecesFall) {
  setBoard({A, B, A, "34123552", "12345234", B, A, B});
  tap(4, 4);
  tap(4, 3);
  // (4, 5) and (4, 6) go; the 5s above them fall in during the exchange.
  core().cell(4, 5).reset();
  core().cell(4, 6).reset();
  core().dropPieces();
  for (int i = 0; i < 60 && combo->misses == 0; ++i)
    run(1.0 / 60);
  ASSERT_EQ(combo->misses, 1) << "the forward move found nothing";
  EXPECT_EQ(value(4, 5), 5) << "landed before the piece is home";
  EXPECT_TRUE(level->points.empty());
  ASSERT_TRUE(runUntilRest());
  ASSERT_FALSE(level->points.empty());
  EXPECT_EQ(level->points[0], std::make_pair(30, 3));
  EXPECT_EQ(sounds->played["wrongMove"], 1);
}

TEST_F(SwapEngineTest, BothCellsMatchingAreDestroyedTheSelectedCellFirst) {
  setBoard({"66541234", "55652341", A, B, A, B, A, B});
  tap(0, 2);
  tap(1, 2);
  run(0.3);
  ASSERT_EQ(level->points.size(), 2u);
  EXPECT_EQ(level->points[0], std::make_pair(30, 3));
  EXPECT_EQ(level->points[1], std::make_pair(40, 4));
  EXPECT_EQ(combo->misses, 0);
  ASSERT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatch());
}

TEST_F(SwapEngineTest, ADoubleTapFiresThePowerUpThenTheRefillAndTheHintFollow) {
  setBoard({"11541234", B, A, B, A, "34123X12", A, B});
  engine_->processTouchesDown(touch(5, 5));
  engine_->processTouchesUp(touch(5, 5));
  ASSERT_EQ(engine_->touch().selectedIndex, CellIndex(5, 5));
  engine_->processTouchesDown(touch(5, 5, 2));
  engine_->processTouchesUp(touch(5, 5, 2));
  // The bomb and its eight neighbours go at once: one power-up award, no match count.
  ASSERT_EQ(level->points.size(), 1u);
  EXPECT_EQ(level->points[0], std::make_pair(90, 0));
  EXPECT_EQ(sounds->played["bombExplode"], 1);
  EXPECT_EQ(level->count("shakeScreen"), 1);
  EXPECT_FALSE(engine_->touch().selectedIndex);
  EXPECT_TRUE(engine_->autoHintPending());
  for (int r = 4; r <= 6; ++r)
    for (int c = 4; c <= 6; ++c)
      EXPECT_EQ(value(r, c), 0) << r << "," << c;
  // The refill starts half a second after the report.
  run(0.45);
  EXPECT_EQ(value(6, 5), 0);
  run(0.1);
  EXPECT_TRUE(core().cell(6, 5).piece) << "a piece is on its way in";
  run(4.3);
  EXPECT_FALSE(engine_->hintShown());
  run(0.2);
  EXPECT_TRUE(engine_->hintShown()) << "5 s after the double tap";
  ASSERT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatch());
  // A plain piece fires nothing and the board stays as it is.
  const size_t awards = level->points.size();
  engine_->processTouchesDown(touch(7, 0, 2));
  EXPECT_EQ(level->points.size(), awards);
  EXPECT_TRUE(core().cell(7, 0).isReady());
}

// Records what a double tap would set off.
class FiringSwapEngine : public SwapEngine {
 public:
  using SwapEngine::SwapEngine;
  std::vector<CellIndex> fired;

 protected:
  void firePowerup(CellIndex index) override { fired.push_back(index); }
};

class SwapDoubleTapTest : public ControllerFixture<FiringSwapEngine> {
 protected:
  SwapDoubleTapTest() : ControllerFixture(EngineType::Swap) {}
};

TEST_F(SwapDoubleTapTest, DoubleTapRules) {
  setBoard({"11P41234", B, A, B, A, B, A, B});
  // A tap count of 3 is ignored.
  engine_->processTouchesDown(touch(0, 2, 3));
  EXPECT_TRUE(engine_->fired.empty());
  EXPECT_FALSE(engine_->autoHintPending());
  // First tap selects, the second fires and lets the selection go.
  engine_->processTouchesDown(touch(0, 2));
  engine_->processTouchesUp(touch(0, 2));
  engine_->processTouchesDown(touch(0, 2, 2));
  ASSERT_EQ(engine_->fired.size(), 1u);
  EXPECT_EQ(engine_->fired[0], CellIndex(0, 2));
  EXPECT_FALSE(engine_->touch().selectedIndex);
  EXPECT_FALSE(core().cell(0, 2).piece->isBouncing());
  EXPECT_TRUE(engine_->autoHintPending());
  // Not while the board engine is busy.
  core().state = VANTOR_STATE_SHUFFLE_BOARD;
  engine_->processTouchesDown(touch(0, 2, 2));
  EXPECT_EQ(engine_->fired.size(), 1u);
  core().state = VANTOR_STATE_READY;
  // A selected neighbour exchanges at the first tap; the second finds it moving.
  engine_->processTouchesDown(touch(1, 2));
  engine_->processTouchesUp(touch(1, 2));
  engine_->processTouchesDown(touch(0, 2));
  EXPECT_EQ(engine_->pairSwappingList().size(), 1u);
  engine_->processTouchesUp(touch(0, 2));
  engine_->processTouchesDown(touch(0, 2, 2));
  EXPECT_EQ(engine_->fired.size(), 2u) << "the core refuses a moving cell, not the controller";
}

TEST_F(SwapEngineTest, TheHintShowsFiveSecondsAfterTheLastTouchUpAndTouchDownCancelsIt) {
  setMoveBoard();
  tap(3, 3);
  run(4.9);
  EXPECT_FALSE(engine_->hintShown());
  run(0.2);
  ASSERT_TRUE(engine_->hintShown());
  const auto& arrow = *engine_->hintArrow().arrow;
  const std::optional<std::pair<CellIndex, CellIndex>> hint = swap::findHint(core().view());
  ASSERT_TRUE(hint);
  const Point a = at(hint->first.row, hint->first.col), b = at(hint->second.row, hint->second.col);
  EXPECT_DOUBLE_EQ(arrow.loc().x, (a.x + b.x) / 2);
  EXPECT_DOUBLE_EQ(arrow.loc().y, (a.y + b.y) / 2);
  // A touch-down hides it and cancels the timer; the touch-up starts a new one.
  engine_->processTouchesDown(touch(3, 3));
  EXPECT_FALSE(engine_->hintShown());
  EXPECT_FALSE(engine_->autoHintPending());
  engine_->processTouchesUp(touch(3, 3));
  run(4.5);
  engine_->processTouchesDown(touch(5, 5));
  run(1);
  EXPECT_FALSE(engine_->hintShown());
  // The option off: the timer runs and ends without a hint.
  handler->hintOn = false;
  engine_->processTouchesUp(touch(5, 5));
  run(5.1);
  EXPECT_FALSE(engine_->hintShown());
  EXPECT_FALSE(engine_->autoHintPending());
}

TEST_F(SwapEngineTest, TouchesWhileTheBoardIsBusyAndStrayArrivalsDoNothing) {
  setMoveBoard();
  core().state = VANTOR_STATE_SETUP_BOARD;
  tap(0, 2);
  EXPECT_FALSE(engine_->touch().selectedIndex);
  EXPECT_FALSE(engine_->autoHintPending());
  core().state = VANTOR_STATE_READY;
  // An arrival that belongs to no exchange under way.
  core().cell(0, 2).piece->swapId = 99;
  engine_->swapped(core().cell(0, 2).piece, false);
  engine_->swapped(core().cell(0, 2).piece, true);
  EXPECT_EQ(value(0, 2), 5);
  EXPECT_EQ(sounds->played["wrongMove"], 0);
  EXPECT_EQ(combo->misses, 0);
}

TEST_F(SwapEngineTest, EndingTheGameForgetsExchangesUnderWay) {
  setMoveBoard();
  tap(0, 4);
  tap(0, 5);
  engine_->endGame();
  run(2);
  EXPECT_TRUE(engine_->pairSwappingList().empty());
  EXPECT_EQ(core().scope().pendingCount(), 0u);
}

class FiringTutorialTest : public ControllerFixture<FiringSwapEngine> {
 protected:
  FiringTutorialTest() : ControllerFixture(EngineType::Swap) {}
  void tap(int r, int c) {
    engine_->processTouchesDown(touch(r, c));
    engine_->processTouchesUp(touch(r, c));
  }
};

TEST_F(FiringTutorialTest, TheTutorialGuidesTwoExchangesAndFiresThePowerUpWhereItStands) {
  startTutorialGame();
  // Step 1 takes only its two cells.
  tap(4, 4);
  EXPECT_FALSE(engine_->touch().selectedIndex);
  tap(1, 3);
  tap(2, 3);
  ASSERT_EQ(engine_->pairSwappingList().size(), 1u);
  ASSERT_TRUE(runUntilRest());
  ASSERT_EQ(tut->step, 2);
  tap(3, 2);
  tap(3, 3);
  ASSERT_TRUE(runUntilRest());
  ASSERT_EQ(tut->step, 3);
  // The hand and the accepted tap agree on where the earned piece stands now.
  const std::optional<CellIndex> powerup = engine_->getPowerupIndexForTutorial();
  ASSERT_TRUE(powerup);
  ASSERT_EQ(tut->info.indices.size(), 3u);
  EXPECT_EQ(tut->info.indices[2][0], *powerup);
  EXPECT_GT(value(powerup->row, powerup->col), MAX_DESTROYABLE_VAL);
  // Single taps do nothing in step 3; a double tap elsewhere neither.
  tap(powerup->row, powerup->col);
  EXPECT_FALSE(engine_->touch().selectedIndex);
  engine_->processTouchesDown(touch(7, 7, 2));
  EXPECT_TRUE(engine_->fired.empty());
  engine_->processTouchesDown(touch(powerup->row, powerup->col, 2));
  ASSERT_EQ(engine_->fired.size(), 1u);
  EXPECT_EQ(engine_->fired[0], *powerup);
  EXPECT_TRUE(tut->destroyed);
  EXPECT_FALSE(engine_->showingFirstTutorial);
  EXPECT_TRUE(handler->tutorialShown);
  EXPECT_EQ(level->count("resumeLevel"), 1);
}

// Step 2 exchanges (3,2) and (3,3): a 5 comes between the 5s below it in column 2 and a 4 before
// the 4s of row 3. A cascade that takes the 5s and the 4 beside (3,3) leaves that exchange with
// no line, whether it comes before step 2 shows or while it does. The guided moves still lead to
// the power-up and the tutorial's end.
TEST_F(FiringTutorialTest, TheGuidedMovesReachTheLastStepWhenACascadeTakesStepTwosPieces) {
  auto takeStepTwosPieces = [this] {
    core().genNewPiece(3, false, CellIndex(4, 2), 0);
    core().genNewPiece(6, false, CellIndex(5, 2), 0);
    core().genNewPiece(3, false, CellIndex(3, 4), 0);
  };
  for (bool whileStepTwoShows : {false, true}) {
    SCOPED_TRACE(whileStepTwoShows ? "while step 2 shows" : "before step 2 shows");
    startTutorialGame();
    tap(1, 3);
    tap(2, 3);
    ASSERT_TRUE(tut->waiting) << "step 1's line is destroyed";
    settleStepOne(whileStepTwoShows, takeStepTwosPieces);
    if (HasFatalFailure()) return;
    if (tut->step == 2) {
      tap(3, 2);
      tap(3, 3);
      ASSERT_TRUE(runUntilRest());
    }
    ASSERT_EQ(tut->step, 3);
    EXPECT_FALSE(tut->waiting);
    const std::optional<CellIndex> powerup = engine_->getPowerupIndexForTutorial();
    ASSERT_TRUE(powerup);
    ASSERT_EQ(tut->info.indices.size(), 3u);
    EXPECT_EQ(tut->info.indices[2][0], *powerup);
    engine_->processTouchesDown(touch(powerup->row, powerup->col, 2));
    EXPECT_FALSE(engine_->showingFirstTutorial);
    EXPECT_TRUE(handler->tutorialShown);
    engine_->endGame();
  }
}

}  // namespace
}  // namespace vantor::testing
