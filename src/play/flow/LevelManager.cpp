/*
 * Carries a game from level to level: it keeps the level number and the end-of-level flags, and
 * passes clock, score and target changes on to the board display. After init() and setGameMode(),
 * newGame() leads into newLevel(), which prepares the countdown that startLevel() later starts.
 * Awarded points raise the score and may ask the engine for a level-up; completeLevel() stops the
 * clocks, and the next newLevel() raises the number. A saved game goes through loadLevelData() and
 * then continueLevel(). The flags gameOver and levelCompleted make late callbacks harmless, and
 * the mode decides which mode manager is asked.
 */
#include "play/flow/LevelManager.hpp"

#include "base/TextFormat.hpp"
#include "fl/display/ActionScope.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/ModesTable.hpp"
#include "play/flow/PopInScene.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/hud/SlowUpdateManager.hpp"
#include "play/level/ScoreManager.hpp"
#include "play/modes/ScorePanicManager.hpp"
#include "play/stage/BackgroundManager.hpp"
#include "play/stage/CameraManager.hpp"
#include "play/stage/MusicManager.hpp"
#include "puzzle/rules/PieceGroups.hpp"
#include "services/GameCircle.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/audio/VantorAudio.hpp"

namespace play {

namespace {
constexpr double CLOCK_REWIND_DELAY = 1.5;
constexpr double LEVEL_START_SOUND_DELAY = 1.5;
constexpr double RETRY_START_SOUND_DELAY = 1;
constexpr double LEVEL_MESSAGE_DELAY = 2.3;
constexpr double NO_MOVES_PANEL_TIME = 2;
constexpr double TIME_UP_RETRY_INTERVAL = 0.1;
}  // namespace

// The play scope lives in the same context as this manager, and no step runs once the context is
// dropped, so its timers may call the manager directly.

LevelManager& levelManager() {
  // Owned by a shared_ptr because weak_from_this(), which is handed to the timer and mode
  // managers, gives an empty pointer otherwise.
  auto& m = playContext().levelManager;
  if (!m) m = std::make_shared<LevelManager>();
  return *m;
}

// Whatever is neither of the other two modes counts as arcade; getTimerLimit() and
// getSaveLevelData() fall back the same way.
bool LevelManager::isInArcadeMode() {
  return !isInEndlessMode() && !isInScorePanicMode();
}

void LevelManager::init(std::shared_ptr<eng::Layer> boardLayer) {
  layer = std::move(boardLayer);
  levelNo = 0;
  levelCompleted = false;
  remainingTime = 0;
  // A Time Up retry still pending from an earlier game could open its dialog over this one.
  fl::ActionScope::cancel(timeUpRetry_);
  slowUpdateManager().reset();
  gameBoard().showScore(0);
  musicManager().init();
}

void LevelManager::setGameMode(base::GameMode mode) {
  gameMode = mode;
  gameBoard().setGameMode(mode);
  // Zen shows its play time as text in place of the clock and the progress meter.
  if (isInEndlessMode()) {
    gameBoard().showClock(false);
    gameBoard().showProgressMeter(false);
    gameBoard().createTimeText();
    endlessModeManager().init(weak_from_this());
  } else if (isInScorePanicMode()) {
    scorePanicManager().init();
  } else {
    arcadeManager().init(weak_from_this());
  }
}

// The limit follows levelNo, so the timer has to be set up again after the level changes, as
// newLevel() does once it has raised the number.
int LevelManager::getTimerLimit() const {
  if (gameMode == vantor::GAME_MODE_ENDLESS) return zenTimeLimit(levelNo);
  if (gameMode == vantor::GAME_MODE_SCORE_PANIC)
    return scorePanicManager().getTimeLimitForLevel(levelNo);
  return arcadeManager().getTimeLimitForLevel(levelNo);
}

void LevelManager::newGame() {
  timerManager().init(getTimerLimit(), LEVEL_TIMER_ID, weak_from_this());
  gameBoard().timerUpdate(0, getTimerLimit());
  if (isInScorePanicMode())
    scorePanicManager().reset();
  else if (isInEndlessMode())
    endlessModeManager().reset();
  else
    arcadeManager().reset();
  // Starts at 0 because newLevel() raises the number before showing it, which makes the first
  // level 1.
  levelNo = 0;
  scoreManager().init();
  updatePlayTime(false);
  newLevel();
}

// Zen has no target and passes both branches by. Loading and retrying call this directly, as they
// need the target without the meter being shown.
void LevelManager::setModeTarget() {
  if (isInScorePanicMode()) {
    auto& sp = scorePanicManager();
    sp.setAttackScoreForLevel(levelNo);
    gameBoard().updateAttackScore(sp.getDisplayScorePanic());
  } else if (isInArcadeMode()) {
    auto& arcade = arcadeManager();
    arcade.setRequiredStonesForLevel(levelNo);
    gameBoard().updateArcadeScore(arcade.getDisplayStonesCount());
    gameBoard().updateArcadeScoreIcon(arcade.getDisplayIcon());
  }
}

// Not for zen: every mode other than score panic takes the arcade figures here.
void LevelManager::showModeTarget() {
  setModeTarget();
  if (isInScorePanicMode())
    progressUpdate(scorePanicManager().getProgress(), scorePanicManager().getScore());
  else
    progressUpdate(arcadeManager().getProgress(), arcadeManager().getStonesCount());
  gameBoard().showProgressMeter(true);
}

void LevelManager::showLevelAndTarget() {
  gameBoard().showLevel(levelNo);
  gameBoard().showScore(scoreManager().getScore());
  if (isInEndlessMode()) {
    gameBoard().showProgressMeter(false);
    // Zen's play time starts counting here; startLevel() starts only the music for it.
    endlessModeManager().start();
  } else {
    showModeTarget();
  }
}

void LevelManager::newLevel() {
  // The flags are cleared first because progressUpdate() returns early while either is set, and
  // the meter would keep the old level's value.
  gameOver = false;
  levelCompleted = false;
  progressUpdate(0, 0);
  ++levelNo;
  showLevelAndTarget();
  playScope().after(CLOCK_REWIND_DELAY, [this] { rewindClock(); });
  // Comes after the number is raised, so the limit is that of the new level. The countdown itself
  // waits for startLevel().
  timerManager().init(getTimerLimit(), LEVEL_TIMER_ID, weak_from_this());
  // The first level greets the player and sounds at once. Later ones only delay the sound, since
  // completeLevel() has already scheduled their message.
  if (levelNo == 1) {
    gameBoard().showMessage("Get Ready!");
    shell::vantorAudio().playLevelStartSound();
    slowUpdateManager().reset();
  } else {
    playScope().after(LEVEL_START_SOUND_DELAY, [this] { playLevelStartSound(); });
  }
}

void LevelManager::rewindClock() {
  gameBoard().rewindClock();
}

void LevelManager::playLevelStartSound() {
  shell::vantorAudio().playLevelStartSound();
}

void LevelManager::startLevel() {
  musicManager().start();
  // Zen ignores the countdown, so it never runs there.
  if (!isInEndlessMode()) timerManager().start();
}

void LevelManager::completeLevel() {
  // A second call for the same level does nothing, so the sounds and the message come once.
  if (levelCompleted) return;
  vantorEngine().hideHint();
  vantorEngine().pauseAutoHint();
  timerManager().stop();
  timerManager().unFreeze();
  if (isInScorePanicMode())
    scorePanicManager().reset();
  else if (isInEndlessMode())
    endlessModeManager().pause();
  else
    arcadeManager().reset();
  // Has to come before levelCompleted is set, or progressUpdate() would ignore the call and the
  // meter would not show full.
  progressUpdate(100, 100);
  shell::vantorAudio().stopCountdownSound();
  musicManager().stop();
  shell::vantorAudio().playLevelClearSound();
  if (!isInEndlessMode()) gameBoard().hideComboMeteor();
  playScope().after(LEVEL_MESSAGE_DELAY, [this] { showCompletionMessage(); });
  levelCompleted = true;
}

void LevelManager::showCompletionMessage() {
  gameBoard().showMessage(isInEndlessMode() ? "Sector Change" : "Level Up!");
}

// Puts the saved values into the managers without starting a clock; continueLevel() does that
// later.
void LevelManager::loadLevelData(const SaveLevelData& d) {
  slowUpdateManager().loadEffectScore(d.score);
  gameOver = false;
  levelCompleted = false;
  // Needed before the background position and the mode target below, which are both worked out
  // from levelNo.
  levelNo = d.level;
  scoreManager().setScore(d.score);
  remainingTime = d.remainingTime;
  if (isInScorePanicMode()) {
    scorePanicManager().setScore(d.panicScore.value_or(0));
  } else if (isInEndlessMode()) {
    endlessModeManager().setElapseTime(d.elapseTime.value_or(0));
    updatePlayTime(false);
  } else {
    arcadeManager().setStonesCount(d.stones.value_or(0));
  }
  // The background the game's art had reached, as the pieces show it.
  backgroundManager().showPosition(vantor::pieceGroupSteps(levelNo, isInEndlessMode()));
  // Shown while the saved board is dealt, so the game never reads as lost meanwhile.
  gameBoard().showLevel(levelNo);
  gameBoard().showScore(d.score);
  if (!isInEndlessMode()) setModeTarget();
}

void LevelManager::continueLevel() {
  showLevelAndTarget();
  auto& timer = timerManager();
  timer.init(getTimerLimit(), LEVEL_TIMER_ID, weak_from_this());
  // The saved time goes in after init(), which prepares the timer with the full limit, and is then
  // cleared so that it is used once. With 40 saved the timer resumes at 40; with 0 it keeps what
  // init() set.
  if (remainingTime > 0) {
    timer.remainingTime = remainingTime;
    remainingTime = 0;
  }
  gameBoard().timerUpdate(timer.getElapsedTime(), getTimerLimit());
  startLevel();
}

// Plays the same level again: levelNo and the total score stay, and only the mode's own counter
// starts over.
void LevelManager::retryLevel() {
  if (isInScorePanicMode())
    scorePanicManager().reset();
  else if (isInArcadeMode())
    arcadeManager().reset();
  setModeTarget();
  timerManager().init(getTimerLimit(), LEVEL_TIMER_ID, weak_from_this());
  gameBoard().timerUpdate(0, getTimerLimit());
  remainingTime = 0;
  playScope().after(CLOCK_REWIND_DELAY, [this] { rewindClock(); });
  gameOver = false;
  levelCompleted = false;
  // Has to follow the clearing of both flags, as progressUpdate() would otherwise do nothing after
  // a time-out.
  progressUpdate(0, 0);
  playScope().after(RETRY_START_SOUND_DELAY, [this] { playLevelStartSound(); });
}

void LevelManager::endGame() {
  // Without this, a pending retry could bring up the Time Up dialog after the game has ended.
  fl::ActionScope::cancel(timeUpRetry_);
  pauseLevel();
}

// Fills only the counter of the current mode. The other two stay empty, and toTable() leaves them
// out of the file.
SaveLevelData LevelManager::getSaveLevelData() const {
  SaveLevelData d;
  d.gameOver = gameOver;
  d.level = levelNo;
  d.score = scoreManager().getScore();
  d.remainingTime = timerManager().remainingTime;
  d.mode = gameMode;
  if (gameMode == vantor::GAME_MODE_SCORE_PANIC)
    d.panicScore = scorePanicManager().getScore();
  else if (gameMode == vantor::GAME_MODE_ENDLESS)
    d.elapseTime = endlessModeManager().getElapseTime();
  else
    d.stones = arcadeManager().getStonesCount();
  return d;
}

// Describes the coming level from its start. With level 4 completed the record says level 5, with
// that level's full time and no stones; with level 4 unfinished it says level 4, again with full
// time.
SaveLevelData LevelManager::getNextLevelStartData() const {
  SaveLevelData d = getSaveLevelData();
  d.gameOver = false;
  d.level = levelCompleted ? levelNo + 1 : levelNo;
  // The limit is asked for d.level, because getTimerLimit() would answer for levelNo, which is
  // still the finished level.
  d.remainingTime = levelTimeLimit(gameMode, d.level);
  // The panic score was reset at the completion; what it holds now was scored while the board
  // settled, and carries into the next level.
  if (d.stones) d.stones = 0;
  return d;
}

void LevelManager::timerTick(const std::string&, int percent, int seconds) {
  if (isInEndlessMode()) return;
  gameBoard().timerUpdate(timerManager().getElapsedTime(), getTimerLimit());
  // A tick outside the warning range stops the sound, so it does not play on once the time is no
  // longer short.
  if (isCountdownWarning(percent, seconds)) {
    shell::vantorAudio().playCountdownSound(countdownTickVolume(percent));
    gameBoard().startAnimationCountdownClock();
  } else {
    shell::vantorAudio().stopCountdownSound();
  }
}

void LevelManager::timerElapsed(const std::string&) {
  if (isInEndlessMode()) return;
  shell::vantorAudio().stopCountdownSound();
  // Set before the engine is told, so that points arriving from then on are ignored and the play
  // scene takes no more touches.
  gameOver = true;
  timerManager().pause();
  vantorEngine().timerElapsed();
}

void LevelManager::processGameOver() {
  musicManager().stop();
  openTimeUpDialog();
  gameBoard().stopAnimationCountdownClock();
  submitScore();
  gameBoard().hideComboMeteor();
}

void LevelManager::openTimeUpDialog() {
  // The handle of the attempt now running is spent; it is cleared before a new one may be stored.
  timeUpRetry_ = nullptr;
  auto params = popInDialog("gameOver", "Time Up");
  params->msgTxt = timeUpMessage(scoreManager().getScore());
  params->canContinue = false;
  params->canRetry = true;
  // When the dialog does not come up, another attempt is scheduled. This repeats until one
  // succeeds, the timer is cancelled or gameOver is cleared, as retryLevel() does.
  if (popInScene(shell::DIALOG_SCENE, params, shell::gameScenes().dialog)) return;
  timeUpRetry_ = playScope().after(TIME_UP_RETRY_INTERVAL, [this] {
    if (gameOver) openTimeUpDialog();
  });
}

void LevelManager::submitScore() {
  const int score = scoreManager().getScore();
  // A game without points sends nothing to the leaderboards.
  if (score <= 0) return;
  auto& gc = services::gameCircle();
  const std::string& id = isInEndlessMode()      ? gc.LEADERBOARD_ID_ZEN
                          : isInScorePanicMode() ? gc.LEADERBOARD_ID_SCORE
                                                 : gc.LEADERBOARD_ID_ARCADE;
  gc.submitScore(id, score);
}

// Zen has its own clock besides the level timer, and both are halted here. resumeLevel() restarts
// only the one the mode uses.
void LevelManager::pauseLevel() {
  timerManager().pause();
  if (isInEndlessMode()) endlessModeManager().pause();
}

void LevelManager::resumeLevel() {
  // After the time-out or the level's completion the clocks stay stopped: a shuffle or the
  // tutorial ending then must not count a finished level on.
  if (gameOver || levelCompleted) return;
  if (isInEndlessMode())
    endlessModeManager().start();
  else
    timerManager().start();
}

void LevelManager::progressUpdate(int progress, int displayValue) {
  if (gameOver || isInEndlessMode() || levelCompleted) return;
  gameBoard().progressUpdate(progress, displayValue);
}

void LevelManager::pointsAwarded(int points, int matchCount) {
  if (gameOver) return;
  scoreManager().updateScore(points);
  // Points from a board still settling after completion count toward the score, but their match
  // message is left out.
  if (!levelCompleted) gameBoard().showMatchedMessage(matchCount);
  gameBoard().showScore(scoreManager().getScore());
  if (!isInScorePanicMode()) return;
  auto& sp = scorePanicManager();
  sp.addScore(points);
  gameBoard().updateAttackScore(sp.getDisplayScorePanic());
  progressUpdate(sp.getProgress(), sp.getScore());
  // completeLevel() has reset the panic score by the time levelCompleted is set, so points that
  // come later belong to the next level. The flag keeps them from asking for a second level-up.
  if (sp.getProgress() >= 100 && !levelCompleted) vantorEngine().prepareLevelUp();
}

// Combo points raise the total score but, unlike match points, do not count toward the score panic
// target. In zen they are not awarded.
void LevelManager::comboAwarded(int points, int comboSteps) {
  if (gameOver || isInEndlessMode()) return;
  scoreManager().updateScore(points);
  if (!levelCompleted) gameBoard().showComboMessage(comboSteps);
  gameBoard().showScore(scoreManager().getScore());
}

void LevelManager::freezeLevelTimer(double seconds) {
  // A freeze piece whose own points end the level asks after the end: the next level's countdown
  // starts unfrozen, so ice put up now would never thaw.
  if (levelCompleted || gameOver) return;
  gameBoard().freezeLevelTimer();
  // The cast cuts off fractions: 4.7 seconds freeze the timer for 4.
  timerManager().freeze(static_cast<int>(seconds));
}

// Changes the board display only; the timer is not touched here.
void LevelManager::unFreezeLevelTimer() {
  gameBoard().unFreezeLevelTimer();
}

void LevelManager::unFreezeLevelTimer(const std::string&) {
  unFreezeLevelTimer();
}

void LevelManager::noMoves() {
  gameBoard().showNoMovesText();
  // The clocks stand still until doneNoMoves(), so the player loses no time while no move exists.
  // The panel is hidden by its own timer, which does not resume the level.
  pauseLevel();
  playScope().after(NO_MOVES_PANEL_TIME, [this] { hideNoMovesText(); });
}

void LevelManager::hideNoMovesText() {
  gameBoard().hideNoMovesText();
}

void LevelManager::doneNoMoves() {
  resumeLevel();
}

void LevelManager::boardCleared() {
  if (willChangeBackground) backgroundManager().loadBackground();
}

// Sets the arcade requirement for the same level again, as setModeTarget() did, but without
// redrawing the counter.
void LevelManager::boardFilled() {
  if (isInArcadeMode()) arcadeManager().setRequiredStonesForLevel(levelNo);
}

void LevelManager::shakeScreen() {
  cameraManager().shake();
}

// Refreshes zen's time text and, when asked, checks for a sector change, which submits the score
// and requests the level-up. A new or loaded game passes false: a save made at a second where the
// sector changes would otherwise change it again on loading.
void LevelManager::updatePlayTime(bool checkLevelUp) {
  if (!isInEndlessMode()) return;
  const int elapsed = endlessModeManager().getElapseTime();
  gameBoard().updateTimeText(base::toTime(elapsed));
  if (checkLevelUp && isZenSectorChange(elapsed)) {
    submitScore();
    vantorEngine().prepareLevelUp();
  }
}

}  // namespace play
