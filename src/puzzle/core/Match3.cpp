/*
 * Drives a game as a chain of timer steps and core callbacks. A new game, a retry and a level-up
 * arm newLevel, which deals, and poll with waitForReadyState until the level may start; a loaded
 * game deals at once and goes on from boardFilled instead. Destroyed pieces come back through
 * piecesDestroyed, which awards points and arms the refill. The tutorial branches off in
 * boardFilled and runs while showingFirstTutorial is set. The core is null until init, so init has
 * to come before the other flow calls.
 */
#include "puzzle/core/Match3.hpp"

namespace vantor {

// The timer holds this controller weakly and looks it up when it fires, so a pending step neither
// keeps the controller alive nor runs on a destroyed one.
std::shared_ptr<eng::Timer> Match3::after(double seconds, void (Match3::*step)()) {
  return coreEngine->scope().after(seconds, [self = weak_from_this(), step] {
    if (auto m = self.lock()) ((*m).*step)();
  });
}

// The core gets a weak reference to this object as its delegate, so the controller must already be
// owned by a shared_ptr here; weak_from_this would be empty in a constructor.
void Match3::init(std::shared_ptr<eng::Layer> boardLayer, std::shared_ptr<Vantor> core,
                  std::shared_ptr<eng::Layer> tutorialLayer) {
  layer = boardLayer;
  tutLayer = std::move(tutorialLayer);
  coreEngine = std::move(core);
  coreEngine->init(boardLayer, MATCH_PIECES, weak_from_this());
  groups_ = PieceGroupState{};
  context_->comboTracker().init();
}

void Match3::newGame() {
  showingFirstTutorial = false;
  isLoadingGame = false;
  LevelManager& lm = context_->levelManager();
  coreEngine->enableGenStones(lm.isInArcadeMode());
  coreEngine->resetBoard(false);
  // The core asks for the group through getPiecesGroup, so it is settled before newLevel deals.
  calcPiecesGroup();
  lm.newGame();
  after(0.5, &Match3::newLevel);
  waitForReadyState();
}

// The tutorial needs both an unset saved flag and a factory for its handler; without the factory
// the ordinary deal is used. The guided moves returned by the tutorial deal are kept, because
// guidedMoveMakesLine tests them again later.
void Match3::newLevel() {
  if (!context_->gameHandler().showedTutorial() && context_->makeTut) {
    showingFirstTutorial = true;
    tutorialInfo_ = coreEngine->fillBoardForTutorial(true, FILL_BOARD_TYPE_DEAL);
    context_->tutHandler = context_->makeTut();
    context_->tutHandler->init(layer, tutLayer, tutorialInfo_);
  } else {
    coreEngine->fillBoard(true, FILL_BOARD_TYPE_DEAL);
  }
  resetTouch(true);
  context_->comboTracker().reset();
  LevelManager& lm = context_->levelManager();
  context_->pointsManager().init(lm.getCurrentLevelNo(), SCORE_PER_PIECE);
  lm.unFreezeLevelTimer();
}

// Checks at once and then every 0.1 s until the core is ready, so startLevel is called once per
// wait. The timer belongs to the board, so a board reset also ends the polling.
void Match3::waitForReadyState() {
  if (coreEngine->isStateReady()) {
    context_->levelManager().startLevel();
    return;
  }
  after(0.1, &Match3::waitForReadyState);
}

// A filled board leads to one of four continuations. A loaded game goes on without being saved
// again, the tutorial takes over, or the rock dialog opens and onArcadeDialogClosed later runs
// boardFilledPart2; otherwise that step runs here. Calling it while the dialog is open would run
// it twice.
void Match3::boardFilled() {
  LevelManager& lm = context_->levelManager();
  lm.boardFilled();
  if (isLoadingGame) {
    lm.continueLevel();
    isLoadingGame = false;
    boardFilledPart2();
    return;
  }
  context_->gameHandler().saveGame();
  if (showingFirstTutorial) {
    startTutorial();
    return;
  }
  if (lm.isInArcadeMode() && context_->arcadeManagerService &&
      context_->arcadeManager().showDialogMessage())
    return;
  boardFilledPart2();
}

// The order matters: the level data come first because the group and the points setup read the
// level number. The points manager is initialised before its saved record is restored over it. No
// ready poll is armed; boardFilled calls continueLevel in place of startLevel.
void Match3::loadGame(const SavedGame& saved) {
  isLoadingGame = true;
  showingFirstTutorial = false;
  LevelManager& lm = context_->levelManager();
  coreEngine->enableGenStones(lm.isInArcadeMode());
  if (saved.loadLevelData) saved.loadLevelData();
  // The art the game had reached, not one step from the first group.
  groups_ = pieceGroupsAtLevel(context_->engineType, lm.getCurrentLevelNo(), lm.isInEndlessMode());
  resetTouch(true);
  coreEngine->loadGame(saved.boardData, true, FILL_BOARD_TYPE_DEAL);
  context_->comboTracker().reset();
  context_->pointsManager().init(lm.getCurrentLevelNo(), SCORE_PER_PIECE);
  if (saved.loadPointData) saved.loadPointData();
  notifyProgress();
}

void Match3::notifyProgress() {
  LevelManager& lm = context_->levelManager();
  // These two modes get no progress reports, not even after a load.
  if (lm.isInEndlessMode() || lm.isInScorePanicMode()) return;
  const int p = context_->pointsManager().getProgress();
  lm.progressUpdate(p, p);
}

// Same timing as newGame, but the piece group stays as it was, since the level number is not
// evaluated again.
void Match3::retryGame() {
  context_->levelManager().retryLevel();
  coreEngine->resetBoard(false);
  after(0.5, &Match3::newLevel);
  waitForReadyState();
}

void Match3::prepareLevelUp() {
  coreEngine->prepareLevelUp();
  resetTouch(true);
  LevelManager& lm = context_->levelManager();
  lm.completeLevel();
  if (lm.isInEndlessMode()) coreEngine->doubleCheckEngineState();
}

void Match3::readyForLevelUp() {
  if (!coreEngine->isStateLevelUp()) return;
  hideHint();
  LevelManager& lm = context_->levelManager();
  // The level manager moves on first, because calcPiecesGroup reads the current level number; its
  // result then tells whether the background should change.
  lm.newLevel();
  lm.shouldChangeBackground(calcPiecesGroup());
  coreEngine->scope().after(0.05, [core = std::weak_ptr<Vantor>(coreEngine)] {
    if (auto c = core.lock()) c->clearBoard(true);
  });
}

void Match3::notifyLevelUp() {
  after(0.05, &Match3::newLevel);
  waitForReadyState();
}

void Match3::boardCleared() {
  context_->levelManager().boardCleared();
}

void Match3::timerElapsed() {
  resetTouch(true);
  // A deal or shuffle under way finishes first; the core reports the game over at its end.
  if (coreEngine->isBoardReady(false) && !coreEngine->isOperationRunning())
    readyForGameOver();
  else
    coreEngine->prepareGameOver();
}

void Match3::readyForGameOver() {
  context_->levelManager().processGameOver();
}

// The selection is dropped while the board still has its pieces, since resetTouch deselects a cell
// through the core.
void Match3::endGame() {
  BoardScope::cancel(timerId_);
  BoardScope::cancel(autoHintTimer_);
  resetTouch(true);
  coreEngine->endGame();  // the board reset cancels every timer of this board
  LevelManager& lm = context_->levelManager();
  lm.endGame();
  hideHint();
  lm.unFreezeLevelTimer();
}

// The core is put into shuffle preparation at once, while the shuffle itself waits a second after
// the no-moves report.
void Match3::noVailableMoves() {
  coreEngine->prepareShuffleBoard();
  resetTouch(true);
  context_->levelManager().noMoves();
  coreEngine->scope().after(1, [core = std::weak_ptr<Vantor>(coreEngine)] {
    if (auto c = core.lock()) c->shuffleBoard();
  });
}

void Match3::doneNoMoves() {
  context_->levelManager().doneNoMoves();
}

// Forgets the finger and the selected cell. With deselect false the piece keeps its selected look,
// so the caller has to deal with it. The core is checked because this can run before init.
void Match3::resetTouch(bool deselect) {
  if (deselect && selectedIndex && coreEngine) coreEngine->deselectCellAtIndex(*selectedIndex);
  touchFingerId = -1;
  selectedIndex.reset();
}

void Match3::piecesDestroyed(bool matched, int count1, int count2, int count3, int count4,
                             const MatchedObject* matchedObj) {
  if (context_->sounds) {
    if (matchedObj && isStone(matchedObj->directionVal[0]))
      context_->vantorAudio().playStoneDestroySound();
    else
      context_->vantorAudio().playPieceDestroySound();
  }
  if (matched) pauseTutorial();
  // Each new destruction restarts the half second, so a chain shares one refill: pieces destroyed
  // at 0 s and 0.3 s drop together at 0.8 s, not at 0.5 s in the middle of it.
  BoardScope::cancel(timerId_);
  timerId_ = coreEngine->scope().after(0.5, [core = std::weak_ptr<Vantor>(coreEngine)] {
    if (auto c = core.lock()) c->dropPieces();
  });
  // Each count is awarded as a separate line. Counts 3, 4, 0, 0 give two awards and, for a match
  // outside endless mode, two combo steps.
  for (int count : {count1, count2, count3, count4})
    if (count > 0) awardPlayer(count, matched);
}

void Match3::awardPlayer(int count, bool matched) {
  const int points = context_->pointsManager().trackPoints(count);
  LevelManager& lm = context_->levelManager();
  // Pieces destroyed without a match still earn points but report a match count of 0, and they
  // leave the combo untouched.
  lm.pointsAwarded(points, matched ? count : 0);
  if (!matched || lm.isInEndlessMode()) return;
  ComboTracker& combo = context_->comboTracker();
  combo.trackCombo(count);
  const int comboPoints = combo.calculatePoints(SCORE_PER_COMBO);
  if (comboPoints > 0) lm.comboAwarded(comboPoints, combo.getComboCount());
}

void Match3::specialPieceAppearedAtIndex(CellIndex index, int value) {
  if (!(value == MULTI_COLOR_PIECE_VALUE || value < MAX_DESTROYABLE_VAL)) return;
  // A piece over a hole is tested when it lands. The bottom row rests on the board's edge: it
  // never falls, so its piece is tested here or never.
  if (index.row < BOARD_ROWS - 1 && coreEngine->cell(index.row + 1, index.col).value <= 0) return;
  auto self = weak_from_this();
  // The line is looked for only after the delay, on the board as it is then, so a special piece
  // that has meanwhile lost its neighbours destroys nothing.
  coreEngine->scope().after(0.4, [self, index] {
    auto m3 = self.lock();
    if (!m3) return;
    Vantor& core = *m3->coreEngine;
    // A board being cleared or dealt meanwhile is out of play: a match destroyed now would take
    // pieces from under the clear (which then never ends) or from the new deal.
    if (core.isStateLevelUp() || core.isStateSetupBoard() || core.isStateInit()) return;
    if (auto m = core.checkMatch(index)) {
      // Copied first, because destroyPieces gets a pointer it may write through and the counts are
      // needed afterwards.
      MatchedObject record = *m;
      core.destroyPieces(&*m);
      m3->piecesDestroyed(true, record.directionCount[0], record.directionCount[1],
                          record.directionCount[2], record.directionCount[3], nullptr);
    }
  });
}

void Match3::bombExploded() {
  context_->levelManager().shakeScreen();
}

void Match3::freezeLevelTimer(double seconds) {
  context_->levelManager().freezeLevelTimer(seconds);
}

bool Match3::calcPiecesGroup() {
  LevelManager& lm = context_->levelManager();
  // The qualifier is needed: the member of the same name hides the free function.
  return vantor::calcPiecesGroup(groups_, context_->engineType, lm.getCurrentLevelNo(),
                                 lm.isInEndlessMode());
}

void Match3::startTutorial() {
  if (!showingFirstTutorial || !context_->tutHandler) return;
  if (context_->sprites) context_->sprites->loadTutorialAssets();
  coreEngine->scope().after(0.2, [self = weak_from_this()] {
    if (auto m = self.lock()) m->context_->levelManager().pauseLevel();
  });
  context_->tutHandler->start();
}

void Match3::pauseTutorial() {
  if (showingFirstTutorial && context_->tutHandler) context_->tutHandler->wait();
}

// Does nothing in step 3, which ends through finishTutorialDialog or doneTutorial, nor while a
// step is still showing and not waiting.
void Match3::continueTutorial() {
  if (!showingFirstTutorial || !context_->tutHandler || context_->tutHandler->isStep3()) return;
  if (!context_->tutHandler->waiting) return;
  showNextTutorialStep();
}

void Match3::showNextTutorialStep() {
  // The cascade after a guided move may take the pieces of the next step's move; a step whose
  // move can no longer make a line would hold the player for ever, so the tutorial goes past it.
  Tut& tut = *context_->tutHandler;
  // If the cascade after step 1 spoiled step 2's move, the first pass starts step 2, finds no line
  // and sets it waiting; the second pass announces the last step and starts it. The last step
  // guides no move, so the loop stops there.
  for (;;) {
    if (tut.isStep2()) beforeLastTutorialStep();
    if (!tut.start()) {
      // This releases the handler that tut refers to, so tut must not be used after it.
      doneTutorial();
      return;
    }
    if (guidedMoveMakesLine()) return;
    tut.wait();
  }
}

bool Match3::guidedMoveMakesLine() {
  Tut& tut = *context_->tutHandler;
  const TutorialInfo& t = tutorialInfo_;
  if (tut.isStep1()) return coreEngine->moveMakesLine(t.index1, t.desIndex1);
  if (tut.isStep2()) return coreEngine->moveMakesLine(t.index2, t.desIndex2);
  return true;
}

void Match3::resetTutorialForCurrentStep() {
  if (!showingFirstTutorial || !context_->tutHandler) return;
  pauseTutorial();
  if (!guidedMoveMakesLine()) {
    showNextTutorialStep();
    return;
  }
  context_->tutHandler->showTutForCurrentStep();
  // With waiting off, continueTutorial leaves the step on screen until the tutorial is paused
  // again.
  context_->tutHandler->waiting = false;
}

// The flag is cleared first, so a second call does nothing. Saving the shown flag makes later
// calls of newLevel deal an ordinary board.
void Match3::doneTutorial() {
  if (!showingFirstTutorial) return;
  showingFirstTutorial = false;
  if (context_->tutHandler) context_->tutHandler->destroy();
  context_->tutHandler = nullptr;
  context_->levelManager().resumeLevel();
  context_->gameHandler().setShowedTutorial();
  if (context_->sprites) context_->sprites->unloadTutorialAssets();
}

void Match3::addInfoIndice(const std::vector<CellIndex>& cells) {
  auto& tut = context_->tutHandler;
  // Only the first set of cells is taken; later calls are ignored for this handler.
  if (!tut || tut->isAddedStep3) return;
  tut->addInfo(cells);
  tut->isAddedStep3 = true;
}

bool Match3::isTutorialStep1() {
  return context_->tutHandler && context_->tutHandler->isStep1();
}
bool Match3::isTutorialStep2() {
  return context_->tutHandler && context_->tutHandler->isStep2();
}
bool Match3::isTutorialStep3() {
  return context_->tutHandler && context_->tutHandler->isStep3();
}

void Match3::pauseAutoHint() {
  BoardScope::cancel(autoHintTimer_);
}

void Match3::resumeAutoHint() {
  BoardScope::cancel(autoHintTimer_);
  autoHintTimer_ = coreEngine->scope().after(AUTO_HINT_DELAY, [self = weak_from_this()] {
    if (auto m = self.lock()) {
      // Cleared before the hook runs, so autoHintPending is already false there and a timer the
      // hook arms is not wiped out afterwards.
      m->autoHintTimer_ = nullptr;
      m->autoHintFired();
    }
  });
}

bool Match3::autoHintOption() const {
  return !context_->gameHandlerService || context_->gameHandler().autoHint();
}

void Match3::firePowerup(CellIndex index) {
  coreEngine->activateSpecialPieceAtIndex(index);
}

bool Match3::showTutorialRockDialog() {
  return context_->levelManager().isInArcadeMode() && context_->arcadeManagerService &&
         context_->arcadeManager().showDialogMessage();
}

void Match3::finishTutorialDialog(std::optional<CellIndex> tapped) {
  // The tutorial ends first, so the level is running again and the pieces the power-up destroys no
  // longer pause a tutorial.
  doneTutorial();
  if (tapped) firePowerup(*tapped);
  resetTouch(true);
}

}  // namespace vantor
