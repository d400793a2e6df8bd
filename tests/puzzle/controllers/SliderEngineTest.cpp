// The slider controller on the timed core: line choice, wrap copies, steps, locks, release with
// and without a match, the slide-back, interrupts, the lock allowance, the hint and the tutorial.
#include "ControllerFixture.hpp"

namespace vantor::testing {
namespace {

const std::string A = "12341234", B = "34123412";

class SliderEngineTest : public ControllerFixture<SliderEngine> {
 public:
  SliderEngineTest() : ControllerFixture(EngineType::Slider) {}
  double cellW() const { return ctx->geometry.BOARD_CELL_WIDTH; }
  // Row 0 slid right by one cell lines up three 5s in column 0.
  void setMoveBoard() { setBoard({"12341235", "54123412", "52341234", B, A, B, A, B}); }
  void setPlainBoard() { setBoard({A, B, A, B, A, B, A, B}); }
  // Presses (r, c) and drags by (dx, dy) touch units in `steps` movements.
  void drag(int r, int c, double dx, double dy, int steps = 4) {
    Point p = at(r, c);
    engine_->processTouchesDown(touchAt(p));
    for (int i = 0; i < steps; ++i) {
      p.x += dx / steps;
      p.y += dy / steps;
      engine_->processTouchesMove(touchAt(p));
    }
    last = p;
  }
  void release() { engine_->processTouchesUp(touchAt(last)); }
  void lock(int r, int c) {
    PiecePtr p = core().cell(r, c).piece;
    p->isLocked = true;
    p->lockedIn = core().lockedPieces;
    core().lockedPieces->push_back(p);
  }
  Point last;
};

TEST_F(SliderEngineTest, TheFirstMovementChoosesTheLine) {
  struct Case {
    double dx, dy;
    bool sliding, horizontal;
  };
  const Case cases[] = {
      {10, 2, true, true}, {2, -10, true, false}, {5, 5, false, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
    setPlainBoard();
    engine_->resetTouch(false);
    drag(3, 3, c.dx, c.dy, 1);
    EXPECT_EQ(engine_->isSliding, c.sliding);
    EXPECT_EQ(engine_->isStateSliding(), c.sliding);
    if (c.sliding) {
      EXPECT_EQ(engine_->isHorizontalSliding, c.horizontal);
    }
    if (c.sliding) release();
    ASSERT_TRUE(runUntilRest());
  }
}

TEST_F(SliderEngineTest, TheDraggedRowWrapsWithACopyAndItsCellsStepEveryHalfCell) {
  setPlainBoard();
  drag(0, 3, cellW() / 4, 0, 1);
  const Piece& edge = *core().cell(0, 7).piece;
  ASSERT_TRUE(edge.fakePiece);
  EXPECT_DOUBLE_EQ(edge.fakePiece->getPosition().x,
                   edge.getPosition().x - ctx->geometry.SLIDE_BOARD_WIDTH);
  EXPECT_EQ(value(0, 0), 1) << "a quarter cell does not step";
  engine_->processTouchesMove(touchAt({last.x + cellW() / 2, last.y}));
  EXPECT_EQ(value(0, 0), 4) << "column 7 came to column 0";
  EXPECT_EQ(value(0, 1), 1);
  EXPECT_EQ(sounds->played["slide"], 1);
  // Outside the board area the line stays.
  const double x = core().cell(0, 1).piece->getPosition().x;
  engine_->processTouchesMove(touchAt({ctx->geometry.BOARD_TOUCH_AREA_LIMIT_MAX.x + 50, last.y}));
  EXPECT_DOUBLE_EQ(core().cell(0, 1).piece->getPosition().x, x);
}

TEST_F(SliderEngineTest, AReleaseThatMatchesDestroysAndAwards) {
  setMoveBoard();
  drag(0, 3, cellW(), 0);
  release();
  EXPECT_FALSE(engine_->isStateSliding());
  ASSERT_FALSE(level->points.empty());
  EXPECT_EQ(level->points[0], std::make_pair(30, 3));
  EXPECT_EQ(sounds->played["wrongMove"], 0);
  ASSERT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatch());
  EXPECT_EQ(combo->misses, 0);
}

TEST_F(SliderEngineTest, AReleaseWithoutAMatchSlidesBackOnceAndHoldsTheBoardUntilHome) {
  setPlainBoard();
  level->mode = GAME_MODE_ENDLESS;
  drag(0, 3, cellW() * 1.5, 0, 6);
  release();
  EXPECT_EQ(sounds->played["wrongMove"], 1);
  EXPECT_EQ(combo->misses, 1);
  EXPECT_TRUE(engine_->slideBackRunning());
  EXPECT_EQ(value(0, 0), 1) << "the cells are restored at once";
  EXPECT_FALSE(core().isBoardReady(false)) << "sliding pieces are not at rest";
  // A level change asked for now waits for the last piece.
  engine_->prepareLevelUp();
  EXPECT_EQ(level->count("newLevel"), 0);
  run(2);
  EXPECT_FALSE(engine_->slideBackRunning());
  EXPECT_EQ(level->count("newLevel"), 1);
  for (int c = 0; c < BOARD_COLS; ++c) {
    EXPECT_EQ(value(0, c), A[c] - '0');
    EXPECT_DOUBLE_EQ(core().cell(0, c).piece->getPosition().x, at(0, c).x);
    EXPECT_FALSE(core().cell(0, c).piece->fakePiece);
  }
}

TEST_F(SliderEngineTest, AReleaseWhereTheDragBeganEndsAtOnce) {
  setPlainBoard();
  drag(0, 3, cellW() / 8, 0, 1);
  engine_->processTouchesMove(touchAt(at(0, 3)));
  last = at(0, 3);
  release();
  EXPECT_FALSE(engine_->slideBackRunning());
  EXPECT_TRUE(core().isStateReady());
  EXPECT_EQ(sounds->played["wrongMove"], 1);
}

TEST_F(SliderEngineTest, ALockedLineRefusesWithOneSoundAndAShakeEachTime) {
  setPlainBoard();
  lock(0, 5);
  drag(0, 3, 10, 0, 1);
  EXPECT_FALSE(engine_->isSliding);
  EXPECT_TRUE(core().cell(0, 5).isShaking);
  EXPECT_EQ(sounds->played["lockedPiece"], 1);
  run(0.15);
  EXPECT_FALSE(core().cell(0, 5).isShaking);
  engine_->processTouchesMove(touchAt({last.x + 10, last.y}));
  EXPECT_TRUE(core().cell(0, 5).isShaking);
  EXPECT_EQ(sounds->played["lockedPiece"], 1);
  run(0.15);
  // The column of the same touch is free.
  engine_->processTouchesMove(touchAt({last.x + 10, last.y + 30}));
  EXPECT_TRUE(engine_->isSliding);
  EXPECT_FALSE(engine_->isHorizontalSliding);
}

TEST_F(SliderEngineTest, TheTimeOutActsOnALineOnlyWhileItIsDragged) {
  setPlainBoard();
  // Touched but not sliding: nothing moves, the game is over at once.
  engine_->processTouchesDown(touch(2, 2));
  engine_->timerElapsed();
  EXPECT_EQ(level->count("processGameOver"), 1);
  EXPECT_FALSE(engine_->slideBackRunning());
  // Dragging: the line stays on the cells it reached, unchecked, with no copies.
  setMoveBoard();
  drag(0, 3, cellW(), 0);
  engine_->timerElapsed();
  EXPECT_EQ(level->count("processGameOver"), 2);
  EXPECT_EQ(value(0, 0), 5);
  EXPECT_TRUE(level->points.empty());
  EXPECT_FALSE(engine_->isStateSliding());
  for (int c = 0; c < BOARD_COLS; ++c) {
    EXPECT_DOUBLE_EQ(core().cell(0, c).piece->getPosition().x, at(0, c).x);
    EXPECT_FALSE(core().cell(0, c).piece->fakePiece);
  }
}

TEST_F(SliderEngineTest, ALevelWonDuringADragPutsTheLineDownAndRestoresTheDimming) {
  setMoveBoard();
  drag(0, 3, cellW(), 0);
  EXPECT_GT(engine_->dimmedCount(), 0u);
  engine_->prepareLevelUp();
  EXPECT_EQ(engine_->dimmedCount(), 0u);
  EXPECT_FALSE(engine_->isSliding);
  EXPECT_EQ(level->count("completeLevel"), 1);
  EXPECT_TRUE(core().isStateLevelUp() || core().isStatePreLevelUp());
}

TEST_F(SliderEngineTest, TheLockAllowancePerMode) {
  struct Case {
    base::GameMode mode;
    int level, elapsed, locked;
    bool allowed;
  };
  const Case cases[] = {
      {GAME_MODE_ARCADE, 4, 0, 0, false},       {GAME_MODE_ARCADE, 5, 0, 0, true},
      {GAME_MODE_ARCADE, 24, 0, 3, true},       {GAME_MODE_ARCADE, 24, 0, 4, false},
      {GAME_MODE_ARCADE, 60, 0, 4, true},       {GAME_MODE_ARCADE, 60, 0, 5, false},
      {GAME_MODE_SCORE_PANIC, 60, 0, 0, false}, {GAME_MODE_ENDLESS, 1, 299, 0, false},
      {GAME_MODE_ENDLESS, 1, 300, 0, true},     {GAME_MODE_ENDLESS, 1, 3600, 11, true},
      {GAME_MODE_ENDLESS, 1, 3600, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << base::gameModeNumber(c.mode) << "/" << c.level << "/" << c.elapsed);
    level->mode = c.mode;
    level->level = c.level;
    endless->elapsed = c.elapsed;
    EXPECT_EQ(engine_->allowCreateLockedPieceInLevel(5, 5, c.locked), c.allowed);
  }
}

TEST_F(SliderEngineTest, ADoubleTapFiresThePowerUpOnlyOnABoardAtRest) {
  setBoard({A, B, A, B, A, "34123X12", A, B});
  // Not while a cell is busy, nor while a line is dragged.
  core().cell(0, 0).isShaking = true;
  engine_->processTouchesDown(touch(5, 5, 2));
  core().cell(0, 0).isShaking = false;
  drag(2, 2, 10, 0, 1);
  ASSERT_TRUE(engine_->isStateSliding());
  engine_->processTouchesDown(touch(5, 5, 2, 2));
  release();
  ASSERT_TRUE(runUntilRest());
  EXPECT_EQ(value(5, 5), BOMB_PIECE_VALUE);
  EXPECT_TRUE(level->points.empty());
  // On a board at rest: the first tap touches, the second fires and lets the touch go.
  engine_->processTouchesDown(touch(5, 5));
  engine_->processTouchesUp(touch(5, 5));
  engine_->processTouchesDown(touch(5, 5, 2));
  ASSERT_EQ(level->points.size(), 1u);
  EXPECT_EQ(level->points[0], std::make_pair(90, 0));
  EXPECT_FALSE(engine_->selectedIndex);
  EXPECT_TRUE(engine_->autoHintPending());
  EXPECT_FALSE(core().isBoardReady(true));
  run(0.45);
  EXPECT_EQ(value(6, 5), 0);
  run(0.1);
  EXPECT_TRUE(core().cell(6, 5).piece) << "the refill follows the report";
  run(4.3);
  EXPECT_FALSE(engine_->hintArrow().shown());
  run(0.2);
  EXPECT_TRUE(engine_->hintArrow().shown()) << "5 s after the double tap";
  ASSERT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatch());
}

TEST_F(SliderEngineTest, RefillsLockNewPiecesUpToTheAllowanceOfTheModeAndNoFurther) {
  struct Case {
    base::GameMode mode;
    int level, elapsed, allowance;
  };
  const Case cases[] = {
      {GAME_MODE_ARCADE, 4, 0, 0},       {GAME_MODE_ARCADE, 5, 0, 1},
      {GAME_MODE_ARCADE, 12, 0, 2},      {GAME_MODE_ARCADE, 60, 0, 5},
      {GAME_MODE_SCORE_PANIC, 60, 0, 0}, {GAME_MODE_ENDLESS, 1, 600, 2},
      {GAME_MODE_ENDLESS, 1, 3600, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << base::gameModeNumber(c.mode) << "/" << c.level << "/" << c.elapsed);
    level->mode = c.mode;
    level->level = c.level;
    endless->elapsed = c.elapsed;
    setPlainBoard();
    size_t most = 0;
    for (int round = 0; round < 25; ++round) {
      // Half the board empties; the locked pieces stay where they are.
      for (int r = 0; r < 4; ++r)
        for (int col = 0; col < BOARD_COLS; ++col)
          if (!core().cell(r, col).piece->isLocked) core().cell(r, col).reset(true);
      core().dropPieces();
      ASSERT_TRUE(runUntilRest(60)) << "round " << round;
      size_t onBoard = 0;
      for (int r = 0; r < BOARD_ROWS; ++r)
        for (int col = 0; col < BOARD_COLS; ++col)
          onBoard += core().cell(r, col).piece->isLocked;
      ASSERT_EQ(onBoard, core().lockedPieces->size());
      ASSERT_LE(onBoard, static_cast<size_t>(c.allowance)) << "round " << round;
      most = std::max(most, onBoard);
    }
    EXPECT_EQ(most, static_cast<size_t>(c.allowance)) << "the locks grow to the allowance";
  }
}

TEST_F(SliderEngineTest, ABoardLockedOutPastTheShuffleLimitIsDealtAfreshWithoutLocks) {
  // A long zen game: every piece may be locked, and every one is, so no line can slide.
  level->mode = GAME_MODE_ENDLESS;
  endless->elapsed = 64 * 300;
  setPlainBoard();
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      lock(r, c);
  ASSERT_FALSE(core().checkAvailableMoves());
  // Shuffles that leave every piece where it stands (a real one would mostly make a match, which
  // ends the episode on its own), up to the limit.
  for (int shuffle = 0; shuffle < SHUFFLE_LIMIT; ++shuffle)
    for (int r = 7; r >= 0; --r)
      for (int c = 7; c >= 0; --c) {
        random->script.push_back(r + 1);
        random->script.push_back(c + 1);
      }
  core().doubleCheckEngineState();
  ASSERT_TRUE(runUntilRest(60));
  EXPECT_TRUE(random->script.empty());
  EXPECT_EQ(level->count("noMoves"), SHUFFLE_LIMIT);
  EXPECT_EQ(level->count("doneNoMoves"), 1);
  EXPECT_TRUE(core().lockedPieces->empty());
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      EXPECT_FALSE(core().cell(r, c).piece->isLocked) << r << "," << c;
  EXPECT_FALSE(anyMatch());
  ASSERT_TRUE(core().checkAvailableMoves());
  // The move the board offers is playable through the controller.
  const std::optional<slider::SlideHint> hint = slider::showSlideModeHint(core().view());
  ASSERT_TRUE(hint);
  drag(hint->index.row, hint->index.col, (hint->desIndex.col - hint->index.col) * cellW(),
       (hint->desIndex.row - hint->index.row) * cellW(), 16);
  EXPECT_TRUE(engine_->isSliding);
  release();
  EXPECT_FALSE(level->points.empty());
  ASSERT_TRUE(runUntilRest(60));
  EXPECT_FALSE(anyMatch());
}

TEST_F(SliderEngineTest, ALockedOutZenBoardComesToRestWithAMoveThroughRealShuffles) {
  level->mode = GAME_MODE_ENDLESS;
  endless->elapsed = 64 * 300;
  for (size_t skip : {1u, 2u, 3u}) {
    SCOPED_TRACE(skip);
    random->script.assign(skip, 1);  // shifts the draws: each run shuffles differently
    setPlainBoard();
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        lock(r, c);
    core().doubleCheckEngineState();
    ASSERT_TRUE(runUntilRest(120));
    EXPECT_FALSE(anyMatch());
    EXPECT_TRUE(core().checkAvailableMoves());
    // The level paused by the last no-move report was resumed.
    std::string last;
    for (const std::string& call : level->calls)
      if (call == "noMoves" || call == "doneNoMoves") last = call;
    EXPECT_EQ(last, "doneNoMoves");
  }
}

TEST_F(SliderEngineTest, TheHintFollowsASlideAndStopsWhereTheBoardIsNotAtRest) {
  setMoveBoard();
  // A tap without movement leaves the hint cancelled.
  engine_->processTouchesDown(touch(5, 5));
  engine_->processTouchesUp(touch(5, 5));
  run(6);
  EXPECT_FALSE(engine_->hintArrow().shown());
  // After a slide that took hold: 5 s.
  drag(6, 3, cellW() / 8, 0, 1);
  engine_->processTouchesMove(touchAt(at(6, 3)));
  last = at(6, 3);
  release();
  run(4.9);
  EXPECT_FALSE(engine_->hintArrow().shown());
  run(0.2);
  ASSERT_TRUE(engine_->hintArrow().shown());
  const std::optional<slider::SlideHint> hint = slider::showSlideModeHint(core().view());
  ASSERT_TRUE(hint);
  EXPECT_DOUBLE_EQ(engine_->hintArrow().head->loc().x,
                   at(hint->desIndex.row, hint->desIndex.col).x);
  EXPECT_DOUBLE_EQ(engine_->hintArrow().tail->loc().x, at(hint->index.row, hint->index.col).x);
  // A touch-down hides it; while a line is dragged, or the option is off, no hint is drawn.
  drag(3, 3, 10, 0, 1);
  EXPECT_FALSE(engine_->hintArrow().shown());
  engine_->showHint();
  EXPECT_FALSE(engine_->hintArrow().shown());
  release();
  ASSERT_TRUE(runUntilRest());
  handler->hintOn = false;
  engine_->showHint();
  EXPECT_FALSE(engine_->hintArrow().shown());
}

TEST_F(SliderEngineTest, TheTutorialMovesOnlyItsLines) {
  startTutorialGame();
  // Step 1: a touch outside column 3 is let go at its first movement.
  drag(4, 5, 0, cellW(), 2);
  EXPECT_FALSE(engine_->isSliding);
  // A row drag begun in column 3 takes the row but does not move it; its release redraws.
  const double x = core().cell(1, 5).piece->getPosition().x;
  drag(1, 3, cellW(), 0, 2);
  EXPECT_TRUE(engine_->isSliding);
  EXPECT_DOUBLE_EQ(core().cell(1, 5).piece->getPosition().x, x);
  const int redraws = tut->redraws;
  release();
  ASSERT_TRUE(runUntilRest());
  EXPECT_EQ(tut->redraws, redraws + 1);
  EXPECT_EQ(tut->step, 1);
  // Column 3 down by two cells lines up four reds in row 3.
  drag(1, 3, 0, cellW() * 2, 8);
  release();
  EXPECT_FALSE(level->points.empty());
  ASSERT_TRUE(runUntilRest());
  EXPECT_EQ(tut->step, 2);
  // Step 2: row 4 right by three cells.
  drag(4, 1, cellW() * 3, 0, 12);
  release();
  ASSERT_TRUE(runUntilRest());
  EXPECT_EQ(tut->step, 3);
  // Step 3 takes no drag.
  drag(0, 0, cellW(), 0, 2);
  EXPECT_FALSE(engine_->isSliding);
  // Only the double tap on the earned power-up, which goes off and ends the tutorial.
  const std::optional<CellIndex> powerup = engine_->getPowerupIndexForTutorial();
  ASSERT_TRUE(powerup);
  ASSERT_EQ(tut->info.indices.size(), 3u);
  EXPECT_EQ(tut->info.indices[2][0], *powerup);
  EXPECT_EQ(value(powerup->row, powerup->col), CROSS_DESTROY_PIECE_VALUE);
  ASSERT_TRUE(runUntilRest());
  const size_t awards = level->points.size();
  const CellIndex other(powerup->row == 0 ? 7 : 0, powerup->col == 0 ? 7 : 0);
  engine_->processTouchesDown(touch(other.row, other.col, 2));
  EXPECT_TRUE(engine_->showingFirstTutorial);
  engine_->processTouchesDown(touch(powerup->row, powerup->col, 2));
  EXPECT_FALSE(engine_->showingFirstTutorial);
  EXPECT_TRUE(tut->destroyed);
  EXPECT_TRUE(core().cell(*powerup).isDestroying) << "the cross destroy took its cells";
  run(1.6);
  ASSERT_EQ(level->points.size(), awards + 1);
  EXPECT_EQ(level->points.back(), std::make_pair(150, 0));
  ASSERT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatch());
}

// Step 2 slides row 4 three cells right, which brings a 1 above the two 1s of column 4. A cascade
// that takes those two leaves the slide with no line, whether it comes before step 2 shows or
// while it does. The guided moves still lead to the power-up and the tutorial's end.
TEST_F(SliderEngineTest, TheGuidedMovesReachTheLastStepWhenACascadeTakesStepTwosPieces) {
  auto takeStepTwosPieces = [this] {
    core().genNewPiece(3, false, CellIndex(5, 4), 0);
    core().genNewPiece(2, false, CellIndex(6, 4), 0);
  };
  for (bool whileStepTwoShows : {false, true}) {
    SCOPED_TRACE(whileStepTwoShows ? "while step 2 shows" : "before step 2 shows");
    startTutorialGame();
    drag(1, 3, 0, cellW() * 2, 8);
    release();
    ASSERT_TRUE(tut->waiting) << "step 1's line is destroyed";
    settleStepOne(whileStepTwoShows, takeStepTwosPieces);
    if (HasFatalFailure()) return;
    if (tut->step == 2) {
      drag(4, 1, cellW() * 3, 0, 12);
      release();
      ASSERT_TRUE(runUntilRest());
    }
    ASSERT_EQ(tut->step, 3);
    EXPECT_FALSE(tut->waiting);
    const std::optional<CellIndex> powerup = engine_->getPowerupIndexForTutorial();
    ASSERT_TRUE(powerup);
    engine_->processTouchesDown(touch(powerup->row, powerup->col, 2));
    EXPECT_FALSE(engine_->showingFirstTutorial);
    EXPECT_TRUE(handler->tutorialShown);
    engine_->endGame();
  }
}

}  // namespace
}  // namespace vantor::testing

namespace vantor::testing {
namespace {

class EarnedWildcardTest : public ControllerFixture<SliderEngine> {
 public:
  EarnedWildcardTest() : ControllerFixture(EngineType::Slider, 16) {}
};

TEST_F(EarnedWildcardTest, AWildcardEarnedInTheBottomRowIsTestedWithThePiecesAboveIt) {
  level->mode = GAME_MODE_ARCADE;
  level->level = 12;
  setBoard({"63467176", "14733775", "67375364", "61765624", "53461325", "66451657", "55175424",
            "37553513"});
  Point p = at(3, 4);
  engine_->processTouchesDown(touchAt(p));
  for (int i = 0; i < 4; ++i) {
    p.y += ctx->geometry.BOARD_CELL_HEIGHT / 4;
    engine_->processTouchesMove(touchAt(p));
  }
  engine_->processTouchesUp(touchAt(p));
  ASSERT_TRUE(runUntilRest());
  std::string board;
  for (int r = 0; r < BOARD_ROWS; ++r, board += "\n")
    for (int c = 0; c < BOARD_COLS; ++c)
      board += std::to_string(value(r, c)) + " ";
  EXPECT_FALSE(lineStands()) << board;
  EXPECT_FALSE(anyMatch());
}

}  // namespace
}  // namespace vantor::testing
