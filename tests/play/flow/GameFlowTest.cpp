// Whole games on the headless engine through the play scene: dealing and saving, continuing,
// retrying, the time-out, level-ups, zen sectors, the pause and the reward count.
#include <gtest/gtest.h>

#include "../support/GameWorld.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/ModesTable.hpp"
#include "play/flow/PopInScene.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/level/PointsManager.hpp"
#include "play/level/ScoreManager.hpp"
#include "play/level/TimerManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "play/modes/ScorePanicManager.hpp"
#include "play/stage/BackgroundManager.hpp"
#include "services/RewardHelper.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

using play::gameHandler;
using play::levelManager;
using play::popInDialog;
using play::timerManager;

class GameFlow : public GameWorld {};

// The save is made as soon as the board is filled, without a call to saveGame(), and it belongs to
// one mode: the arcade save offers nothing to score panic.
TEST_F(GameFlow, ANewGameDealsStartsTheCountdownAndSavesAtTheFill) {
  startGame(GAME_MODE_ARCADE);
  EXPECT_TRUE(gameHandler().isGameRunning);
  EXPECT_EQ(levelManager().levelNo, 1);
  EXPECT_TRUE(timerManager().isRunning());
  auto save = savedGame(GAME_MODE_ARCADE);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->levelData.level, 1);
  EXPECT_EQ(save->levelData.remainingTime, 210);
  EXPECT_FALSE(save->levelData.gameOver);
  EXPECT_EQ(save->boardData.board.size(), 8u);
  EXPECT_TRUE(gameHandler().canContinue(GAME_MODE_ARCADE));
  EXPECT_FALSE(gameHandler().canContinue(GAME_MODE_SCORE_PANIC));
  // The extra 0.05 s carries the run safely past the third tick without reaching the fourth: 210 -
  // 3 = 207.
  world->runFor(3.05);
  EXPECT_EQ(timerManager().remainingTime, 207);
}

// Holds copies of plain values, so it can still be compared after the scene it was taken from has
// been closed and another game opened.
struct Snapshot {
  int level, score, remaining, panic;
  std::vector<int> board;
};

Snapshot snapshot(GameWorld& w) {
  return {levelManager().levelNo, play::scoreManager().getScore(), timerManager().remainingTime,
          play::scorePanicManager().getScore(), w.boardValues()};
}

// Uses EXPECT throughout, so one failed comparison still lets the others report which parts of the
// game differ.
void expectSameGame(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.remaining, b.remaining);
  EXPECT_EQ(a.panic, b.panic);
  EXPECT_EQ(a.board, b.board);
}

// Plays hinted moves until the score rises and the board rests again.
void scoreSomePoints(GameWorld& w) {
  const int before = play::scoreManager().getScore();
  // Gives up after five moves, so a board that awards nothing fails the final assertion instead of
  // looping. An ASSERT in here leaves this helper alone; the calling test goes on.
  for (int i = 0; i < 5 && play::scoreManager().getScore() == before; ++i) {
    ASSERT_TRUE(w.playHintedMove());
    ASSERT_TRUE(w.runUntilReady());
    // Readiness is awaited on both sides of this gap, so whatever starts shortly after the board
    // first rests is also finished before the score is read.
    w.world->runFor(0.6);
    ASSERT_TRUE(w.runUntilReady());
  }
  ASSERT_GT(play::scoreManager().getScore(), before);
}

TEST_F(GameFlow, AContinuedGameRestoresLevelScoreSecondsAndBoard) {
  startGame(GAME_MODE_SCORE_PANIC);
  scoreSomePoints(*this);
  world->runFor(4);
  ASSERT_TRUE(runUntilReady());
  gameHandler().saveGame();
  // Taken straight after the save with no time run between, so the snapshot and the written record
  // describe the same moment.
  const Snapshot saved = snapshot(*this);
  gameHandler().endGame(false);
  gameHandler().openMenuScene(true);
  EXPECT_EQ(sceneRecord().menus, 1);
  EXPECT_FALSE(gameHandler().isGameRunning);

  // The second argument asks for a new game when true; false continues the saved one if it can be
  // continued.
  gameHandler().openGameScene(GAME_MODE_SCORE_PANIC, false);
  ASSERT_TRUE(runUntilReady());
  // Stays under one second, so the restored countdown has not ticked before the comparison.
  world->runFor(0.2);
  expectSameGame(snapshot(*this), saved);
  // The elapsed time is not a separate record: it has to agree with the level's full time less the
  // seconds restored.
  EXPECT_EQ(timerManager().getElapsedTime(), timerManager().time - saved.remaining);
  EXPECT_TRUE(shell::isStateSet("showedTutorial"));
  world->runFor(1);
  EXPECT_EQ(timerManager().remainingTime, saved.remaining - 1) << "the first tick 1 s after";
}

// A game continued at a later level shows the piece art and background a game played there from
// its start shows, not the first ones.
TEST_F(GameFlow, AGameContinuedAtALaterLevelShowsTheArtItReached) {
  struct Case {
    base::GameMode mode;
    int level;
    int group, background;  // the match game's piece group and background file numbers
  };
  // Swap groups 2 6 5 4 3 7 1 and backgrounds 7 6 5 4 3 2 1, one step at the start.
  const Case cases[] = {{GAME_MODE_ARCADE, 3, 6, 7},
                        {GAME_MODE_ARCADE, 7, 5, 6},
                        {GAME_MODE_SCORE_PANIC, 30, 2, 1},
                        {GAME_MODE_ENDLESS, 3, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(base::gameModeNumber(c.mode)) + ", level " +
                 std::to_string(c.level));
    startGame(c.mode);
    // A real save supplies a board that can be restored; the level and the seconds are then
    // replaced in it. It is written back after the game has ended and the menu is open, so nothing
    // done on the way out can overwrite the edit.
    auto save = savedGame(c.mode);
    ASSERT_TRUE(save);
    gameHandler().endGame(false);
    gameHandler().openMenuScene(true);
    save->levelData.level = c.level;
    save->levelData.remainingTime = 10;
    play::writeGameSave(c.mode, *save);

    gameHandler().openGameScene(c.mode, false);
    ASSERT_TRUE(runUntilReady());
    EXPECT_EQ(levelManager().levelNo, c.level);
    EXPECT_EQ(engine().getPiecesGroup(), c.group);
    EXPECT_EQ(play::backgroundManager().bgImageFile, play::backgroundFile(c.background));
    // The cases share one world, so each returns to the menu before the next starts its own game.
    gameHandler().endGame(false);
    gameHandler().openMenuScene(true);
    world->runFor(1);
  }
}

TEST_F(GameFlow, TheCountdownRunsOutIntoTimeUpOnceTheBoardHasSettled) {
  startGame(GAME_MODE_SCORE_PANIC);
  timerManager().remainingTime = 1;
  // Setting the seconds alone would leave the current tick part way through. Restarting gives a
  // whole second, so the move made next is still settling when the time runs out at 1.01 s.
  timerManager().start();  // the last second starts now
  ASSERT_TRUE(playHintedMove());
  world->runFor(1.01);
  ASSERT_TRUE(levelManager().gameOver);
  ASSERT_FALSE(core().isBoardReady(false)) << "the board still moves at the time-out";
  const int score = play::scoreManager().getScore();
  EXPECT_FALSE(openDialog()) << "Time Up waits for the board";
  // Two stages are checked: the game is over at once, but the dialog opens after the board has
  // come to rest. The score is taken at the time-out and must be the one in the message, whatever
  // matches the settling brings.
  ASSERT_TRUE(world->runUntil([this] { return openDialog() != nullptr; }, 20));
  EXPECT_TRUE(core().isBoardReady(false));
  auto timeUp = openDialog();
  EXPECT_EQ(timeUp->dialogId, "gameOver");
  EXPECT_EQ(timeUp->title, std::optional<std::string>("Time Up"));
  EXPECT_EQ(timeUp->msgTxt, play::timeUpMessage(score));
  EXPECT_EQ(play::scoreManager().getScore(), score) << "the settling scores nothing";
  EXPECT_TRUE(timeUp->canRetry);

  // In the gap before Retry or Menu nothing pauses the game or moves the board.
  gameHandler().pauseGame();
  world->runFor(0.1);
  EXPECT_FALSE(gameHandler().isEnginePaused);
  EXPECT_FALSE(shell::gameHooks().isEngineReady());
  EXPECT_EQ(openDialog(), timeUp);
}

// resumeLevel() normally sets the countdown going again. Once the level is over it must leave the
// timer stopped, or a second time-out would follow and open another dialog.
TEST_F(GameFlow, ALateResumeNeverRestartsTheCountdownOfAnEndedLevel) {
  startGame(GAME_MODE_SCORE_PANIC);
  timerManager().remainingTime = 1;
  ASSERT_TRUE(world->runUntil([this] { return openDialog() != nullptr; }, 5));
  // A shuffle or the tutorial ending after the time-out resumes the level.
  levelManager().resumeLevel();
  world->runFor(3);
  EXPECT_FALSE(timerManager().isRunning());
  // Closes the dialog without choosing retry or menu, so a wrongly restarted countdown would have
  // room to show a second one.
  fl::SceneManager::get().closeScene();
  world->runFor(1);
  EXPECT_FALSE(openDialog()) << "one time-out, one Time Up";
  EXPECT_EQ(sceneRecord().dialogs.size(), 1u);
}

TEST_F(GameFlow, ARetryKeepsLevelAndScoreWithFullTimeAndIsNoGameStart) {
  startGame(GAME_MODE_SCORE_PANIC);
  scoreSomePoints(*this);
  const int score = play::scoreManager().getScore();
  // Read after the start, so it already includes this game's own count and a retry that counted as
  // a start would show up as one more.
  const double starts = shell::savedState()["rewardCheckCount"].number();
  timerManager().remainingTime = 1;
  ASSERT_TRUE(world->runUntil([this] { return openDialog() != nullptr; }, 5));
  retryFromTimeUp();
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.2);
  EXPECT_EQ(levelManager().levelNo, 1);
  EXPECT_EQ(play::scoreManager().getScore(), score);
  EXPECT_EQ(timerManager().remainingTime, play::scorePanicTimeLimit(1));
  // The level's own score starts again from 0 while the total score is kept; the two are held by
  // different managers.
  EXPECT_EQ(play::scorePanicManager().getScore(), 0);
  EXPECT_FALSE(levelManager().gameOver);
  EXPECT_TRUE(timerManager().isRunning());
  EXPECT_EQ(shell::savedState()["rewardCheckCount"].number(), starts);
  auto save = savedGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(save) << "the retried board is saved at its fill";
  EXPECT_FALSE(save->levelData.gameOver);
}

// Completing a level has two steps: reaching the target sets levelCompleted while levelNo stays
// the same, and the settled board then moves to the next level and clears the flag.
TEST_F(GameFlow, AReachedTargetCompletesTheLevelOnceAndTheSettledBoardBringsTheNext) {
  startGame(GAME_MODE_SCORE_PANIC);
  // Puts the level score close to the target, so one hinted move is enough to complete it.
  play::scorePanicManager().setScore(990);
  ASSERT_TRUE(playHintedMove());
  ASSERT_TRUE(world->runUntil([] { return levelManager().levelCompleted; }, 5));
  // Points while the board settles count, but never complete the level twice.
  levelManager().pointsAwarded(50, 3);
  EXPECT_TRUE(levelManager().levelCompleted);
  EXPECT_EQ(levelManager().levelNo, 1);
  ASSERT_TRUE(world->runUntil([] { return levelManager().levelNo == 2; }, 30));
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.2);
  EXPECT_EQ(levelManager().levelNo, 2);
  EXPECT_FALSE(levelManager().levelCompleted);
  EXPECT_EQ(play::scorePanicManager().getAttackScore(), play::scorePanicTarget(2));
  // A lower bound, since the pieces still settling may score besides the 50 awarded here.
  EXPECT_GE(play::scorePanicManager().getScore(), 50) << "settling points carry into the next";
  EXPECT_EQ(timerManager().remainingTime, play::scorePanicTimeLimit(2));
  auto save = savedGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->levelData.level, 2);
}

// A save made after the target is reached but before the next level begins describes the coming
// level: its number, its full time and no board. Continuing such a save deals fresh pieces, as the
// board of the finished level is of no more use.
TEST_F(GameFlow, SavingBetweenLevelsWritesTheNextLevelsStart) {
  startGame(GAME_MODE_SCORE_PANIC);
  play::scorePanicManager().setScore(990);
  ASSERT_TRUE(playHintedMove());
  ASSERT_TRUE(world->runUntil([] { return levelManager().levelCompleted; }, 5));
  gameHandler().saveGame();
  auto save = savedGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->levelData.level, 2);
  EXPECT_EQ(save->levelData.remainingTime, play::scorePanicTimeLimit(2));
  EXPECT_EQ(save->pointData.levelPoints, 0);
  EXPECT_TRUE(save->boardData.board.empty());

  // Points scored while the finished board settles carry into the next level, saved or not.
  levelManager().pointsAwarded(50, 3);
  // The figure is read back, not assumed, and then followed through the second save and the
  // continued game, where it must be unchanged.
  const int carried = play::scorePanicManager().getScore();
  ASSERT_GE(carried, 50);
  gameHandler().saveGame();
  save = savedGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->levelData.panicScore, carried);
  const int score = save->levelData.score;

  // Continued, that level starts on a fresh board with its full time.
  gameHandler().endGame(false);
  gameHandler().openMenuScene(true);
  gameHandler().openGameScene(GAME_MODE_SCORE_PANIC, false);
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.2);
  EXPECT_EQ(levelManager().levelNo, 2);
  EXPECT_EQ(play::scoreManager().getScore(), score);
  EXPECT_EQ(timerManager().remainingTime, play::scorePanicTimeLimit(2));
  EXPECT_TRUE(timerManager().isRunning());
  EXPECT_EQ(play::scorePanicManager().getScore(), carried);
}

// The zen clock counts up and is separate from the countdown. From 298, the first run of 1.05 s
// brings it to 299 with the sector unchanged, and the next second brings it to 300, which starts
// the change to sector 2.
TEST_F(GameFlow, ZenChangesSectorAt300Seconds) {
  startGame(GAME_MODE_ENDLESS);
  EXPECT_FALSE(timerManager().isRunning()) << "zen ignores the countdown";
  play::endlessModeManager().setElapseTime(298);
  world->runFor(1.05);
  EXPECT_EQ(levelManager().levelNo, 1);
  world->runFor(1);
  EXPECT_EQ(play::endlessModeManager().getElapseTime(), 300);
  ASSERT_TRUE(world->runUntil([] { return levelManager().levelNo == 2; }, 10));
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.2);
  EXPECT_EQ(levelManager().levelNo, 2);
  // Taken after the new sector has begun, so the last check shows that the clock was not left
  // stopped by the change.
  const int t = play::endlessModeManager().getElapseTime();
  world->runFor(2.05);
  EXPECT_EQ(play::endlessModeManager().getElapseTime(), t + 2) << "the zen clock runs on";
}

TEST_F(GameFlow, APauseFreezesTheGameAndMenuThenContinueGivesTheSameGame) {
  startGame(GAME_MODE_SCORE_PANIC);
  scoreSomePoints(*this);
  world->runFor(2);
  ASSERT_TRUE(runUntilReady());
  // Saved before the pause because the menu is reached from the pause dialog, and continuing
  // afterwards must give back this very state.
  gameHandler().saveGame();  // as the pause button does
  gameHandler().pauseGame();
  world->runFor(0.05);
  auto pause = openDialog();
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->dialogId, "pauseGame");
  EXPECT_TRUE(gameHandler().isEnginePaused);
  const Snapshot paused = snapshot(*this);
  // Far longer than the time left could need to show a tick, so a countdown that kept running
  // under the pause would be noticed.
  world->runFor(100);
  expectSameGame(snapshot(*this), paused);

  menuFromDialog();
  EXPECT_EQ(sceneRecord().menus, 1);
  EXPECT_FALSE(gameHandler().isEnginePaused);
  // The game's own flag and the engine-wide pause are checked separately: either one left set
  // would hold up the next game.
  EXPECT_FALSE(shell::isEnginePauseInForce());
  EXPECT_TRUE(gameHandler().canContinue(GAME_MODE_SCORE_PANIC));
  world->runFor(3);

  gameHandler().openGameScene(GAME_MODE_SCORE_PANIC, false);
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.2);
  expectSameGame(snapshot(*this), paused);
  // The next pause freezes and resumes as the first did.
  gameHandler().pauseGame();
  world->runFor(0.05);
  ASSERT_TRUE(openDialog());
  world->runFor(10);
  // The 0.2 s and 0.05 s run since continuing make no full second, so the countdown still stands
  // where it was when first paused.
  EXPECT_EQ(timerManager().remainingTime, paused.remaining);
  closeDialog();
  EXPECT_FALSE(gameHandler().isEnginePaused);
  world->runFor(1.05);
  EXPECT_EQ(timerManager().remainingTime, paused.remaining - 1);
}

// pauseGame() needs a dialog through which the player can resume. When the dialog slot is taken
// and the pause dialog is refused, the freeze must be dropped too, or nothing on screen could end
// it.
TEST_F(GameFlow, ARefusedDialogNeverLeavesTheGameFrozen) {
  startGame(GAME_MODE_SCORE_PANIC);
  // Another dialog is up (the menu's sign-in prompt can fall due over the game).
  auto blocker = popInDialog("yesNo", "Sign in?");
  ASSERT_TRUE(play::popInScene(shell::DIALOG_SCENE, blocker, shell::gameScenes().dialog));
  gameHandler().pauseGame();
  world->runFor(0.05);
  EXPECT_FALSE(gameHandler().isEnginePaused);
  EXPECT_FALSE(shell::isEnginePauseInForce());

  // "Time Up" waits for that dialog to close, then opens.
  timerManager().remainingTime = 1;
  // The countdown is not stopped by the other dialog, so the level ends beneath it. Time Up stays
  // pending until the slot is free and is not lost.
  ASSERT_TRUE(world->runUntil([] { return levelManager().gameOver; }, 3));
  world->runFor(1);
  EXPECT_EQ(openDialog(), blocker);
  fl::SceneManager::get().closeScene();
  world->runFor(0.2);
  ASSERT_TRUE(openDialog());
  EXPECT_EQ(openDialog()->dialogId, "gameOver");
}

TEST_F(GameFlow, ARefusedRockMessageFreezesNothingAndWaitsForTheNextBoard) {
  gameHandler().openGameScene(GAME_MODE_ARCADE, true);
  auto blocker = popInDialog("yesNo", "Sign in?");
  ASSERT_TRUE(play::popInScene(shell::DIALOG_SCENE, blocker, shell::gameScenes().dialog));
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.3);
  EXPECT_FALSE(shell::isEnginePauseInForce());
  EXPECT_TRUE(timerManager().isRunning());
  // The phase is marked as shown when its message really opens. A refused message leaves the mark
  // unset, so a later board can still show it.
  EXPECT_FALSE(shell::savedState()["showedArcadeDialog"][1].boolean());
  // The one dialog on record is the blocker; the rock message did not open at all.
  EXPECT_EQ(sceneRecord().dialogs.size(), 1u);
}

TEST_F(GameFlow, TheRockMessageShowsOncePerPhaseAndFreezesTheGameUntilClosed) {
  gameHandler().openGameScene(GAME_MODE_ARCADE, true);
  ASSERT_TRUE(runUntilReady());
  auto message = openDialog();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->dialogId, "msg");
  EXPECT_EQ(message->msgTxt, play::arcadeRockMessage(1));
  EXPECT_TRUE(shell::isEnginePauseInForce());
  // The mark is set while the message is still open, not when it closes.
  EXPECT_TRUE(shell::savedState()["showedArcadeDialog"][1].boolean());
  world->runFor(5);
  EXPECT_FALSE(timerManager().isRunning());
  closeDialog();
  world->runFor(1.3);
  EXPECT_TRUE(timerManager().isRunning());
  // 210 less one tick: the 5 s spent under the message cost nothing, and the 1.3 s after closing
  // hold a single full second.
  EXPECT_EQ(timerManager().remainingTime, 209);
  // A retry's board of the same phase shows none.
  timerManager().remainingTime = 1;
  ASSERT_TRUE(world->runUntil([this] { return openDialog() != nullptr; }, 5));
  retryFromTimeUp();
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.3);
  EXPECT_FALSE(openDialog());
  EXPECT_FALSE(shell::isEnginePauseInForce());
}

// Tries a mode without a save, then one saved at the fill, one whose game is over, one with level
// 0 and one whose stored mode differs from the mode asked for. A save is offered when it exists,
// is valid, belongs to the mode and is not over.
TEST_F(GameFlow, CanContinueOverMissingOverValidAndInvalidSaves) {
  EXPECT_FALSE(gameHandler().canContinue(GAME_MODE_ARCADE)) << "missing";
  startGame(GAME_MODE_SCORE_PANIC);
  EXPECT_TRUE(gameHandler().canContinue(GAME_MODE_SCORE_PANIC)) << "saved at the fill";
  timerManager().remainingTime = 1;
  ASSERT_TRUE(world->runUntil([this] { return openDialog() != nullptr; }, 5));
  menuFromDialog();
  EXPECT_FALSE(gameHandler().canContinue(GAME_MODE_SCORE_PANIC)) << "saved from Time Up";

  play::GameSave bad;
  bad.levelData.level = 0;
  bad.levelData.mode = GAME_MODE_ENDLESS;
  play::writeGameSave(GAME_MODE_ENDLESS, bad);
  EXPECT_FALSE(gameHandler().canContinue(GAME_MODE_ENDLESS)) << "level 0";
  play::GameSave wrongMode;
  wrongMode.levelData.mode = GAME_MODE_ARCADE;
  play::writeGameSave(GAME_MODE_ENDLESS, wrongMode);
  EXPECT_FALSE(gameHandler().canContinue(GAME_MODE_ENDLESS)) << "another mode's record";

  // Continuing the game that is over starts a new one, without the tutorial.
  shell::savedState().set("showedTutorial", false);
  gameHandler().openGameScene(GAME_MODE_SCORE_PANIC, false);
  ASSERT_TRUE(runUntilReady());
  EXPECT_EQ(levelManager().levelNo, 1);
  EXPECT_EQ(play::scoreManager().getScore(), 0);
  EXPECT_FALSE(engine().showingFirstTutorial);
  EXPECT_TRUE(shell::GameData::loadState()->get("showedTutorial").boolean());
}

TEST_F(GameFlow, TheRewardCheckCountsGameStarts) {
  EXPECT_FALSE(gameHandler().checkRewards()) << "an absent count reads as 0";
  // The fallback of -1 tells an absent count from a stored one: reading 0 shows that the check
  // itself wrote the value.
  EXPECT_EQ(shell::savedState()["rewardCheckCount"].number(-1), 0);
  // One start short of the offer: startGame() raises 9 to 10, at which rewards are offered, while
  // at 15 none are.
  shell::savedState().set("rewardCheckCount", 9);
  startGame(GAME_MODE_SCORE_PANIC);
  EXPECT_EQ(shell::GameData::loadState()->get("rewardCheckCount").number(), 10);
  const auto offers = gameHandler().checkRewards();
  const auto available = services::rewardHelper().getAvailableRewards();
  // Without this, an empty reward list would make the size comparison below mean nothing.
  ASSERT_GT(available.length(), 0);
  ASSERT_TRUE(offers);
  EXPECT_EQ(static_cast<int>(offers->size()), available.length());
  gameHandler().showRewardScene(*offers);
  gameHandler().showRewardScene(*offers);
  EXPECT_EQ(sceneRecord().rewards, 1) << "one reward scene at a time";
  shell::savedState().set("rewardCheckCount", 15);
  EXPECT_FALSE(gameHandler().checkRewards());
}

// The menu and the play scene replace each other whatever overlays stand above the one that goes.
TEST_F(GameFlow, TheMenuAndTheGameReplaceEachOtherUnderAnyOverlays) {
  auto& sm = fl::SceneManager::get();
  // Lists the names of the open scenes. Comparing the whole list with a single name shows that the
  // new scene is there and also that no overlay was left behind.
  auto names = [&sm] {
    std::vector<std::string> open;
    for (const auto& scene : sm.getScenes())
      open.push_back(scene->name());
    return open;
  };
  startGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(play::popInScene(shell::REWARD_SCENE, std::any{}, shell::gameScenes().reward));
  ASSERT_TRUE(play::popInScene(shell::HELP_SCENE, std::any{}, shell::gameScenes().help));
  ASSERT_TRUE(play::popInScene(shell::DIALOG_SCENE, popInDialog("gameOver", "Time Up"),
                               shell::gameScenes().dialog));
  gameHandler().endGame(true);
  gameHandler().openMenuScene(true);
  EXPECT_EQ(names(), std::vector<std::string>{shell::MENU_SCENE});

  // The other direction: an overlay above the menu must go along with the menu when a game starts.
  ASSERT_TRUE(play::popInScene(shell::REWARD_SCENE, std::any{}, shell::gameScenes().reward));
  gameHandler().openGameScene(GAME_MODE_ARCADE, true);
  EXPECT_EQ(names(), std::vector<std::string>{shell::GAME_SCENE});
}

// An offer the player did not ask for (the menu's timers fall due over a game started at once)
// stops the game under it, and the game goes on where it stood once the offer closes.
TEST_F(GameFlow, AnOfferOverARunningGameHoldsTheGameUntilItCloses) {
  startGame(GAME_MODE_SCORE_PANIC);
  world->runFor(1.5);
  // Read 1.5 s in, so the hold falls in the middle of a second.
  const int remaining = timerManager().remainingTime;
  services::RewardRecord offer;
  offer.enable = true;
  gameHandler().showRewardScene({offer});
  // The scene slot is a weak pointer; not expired means that the offer is open and the hold below
  // has a scene to follow.
  ASSERT_FALSE(shell::gameScenes().reward.expired());
  world->runFor(20);
  EXPECT_EQ(timerManager().remainingTime, remaining) << "no second ran under the offer";
  // A pause asked for while the game is held opens no dialog, which would otherwise cover the
  // offer and need closing as well.
  gameHandler().pauseGame();  // the app sent to the background meanwhile
  world->runFor(1);
  EXPECT_TRUE(sceneRecord().dialogs.empty()) << "the game is held already";
  EXPECT_EQ(timerManager().remainingTime, remaining);

  fl::SceneManager::get().closeScene();
  world->runFor(0.05);
  EXPECT_FALSE(gameHandler().isEnginePaused);
  EXPECT_FALSE(shell::isEnginePauseInForce());
  world->runFor(2);
  EXPECT_LT(timerManager().remainingTime, remaining) << "the clock runs again";

  // The same for a question; a game already over is left as it is.
  auto question = popInDialog("yesNo", "Sign in?");
  auto dialog = play::popInScene(shell::DIALOG_SCENE, question, shell::gameScenes().dialog);
  ASSERT_TRUE(dialog);
  // Opening a dialog does not stop the game by itself; the hold is asked for separately and tied
  // to this scene, so closing the scene releases it.
  gameHandler().holdGameUnder(dialog);
  const int held = timerManager().remainingTime;
  world->runFor(5);
  EXPECT_EQ(timerManager().remainingTime, held);
  closeDialog();
  world->runFor(1.05);
  EXPECT_EQ(timerManager().remainingTime, held - 1);
}

TEST_F(GameFlow, ATouchOnTheSceneReachesTheBoardEngine) {
  startGame(GAME_MODE_SCORE_PANIC);
  const auto& layer = *play::gameBoard().boardlayer;
  // The cell's place is given in the board layer's coordinates, so it is converted to a window
  // point first. The touch then takes the whole route, from the window through the scene to the
  // engine, and the short run gives it time to arrive.
  const Point cell = engine().context().geometry.getPiecePos(2, 3);
  const eng::Vec2 at = vantor::testing::Harness::windowPoint(layer, cell.x, cell.y);
  world->touchDown(at.x, at.y);
  world->runFor(0.05);
  EXPECT_TRUE(core().cell(2, 3).isSelecting);
}

}  // namespace
}  // namespace vantor::testing
