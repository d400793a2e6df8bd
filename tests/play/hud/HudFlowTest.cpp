// The head-up display as a game runs: the level manager drives it through a real play scene.
#include <gtest/gtest.h>

#include "../support/GameWorld.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/GameSave.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/CountdownTimerMeter.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/hud/ProgressMeter.hpp"
#include "play/level/ScoreManager.hpp"
#include "play/level/TimerManager.hpp"
#include "play/modes/ScorePanicManager.hpp"
#include "play/stage/CameraManager.hpp"
#include "play/stage/MusicManager.hpp"

namespace vantor::testing {
namespace {

using play::gameBoard;
using play::levelManager;
using play::timerManager;

// Adds two helpers to the full game world: one looks for a message by its text, the other plays
// until points come in. The HUD is otherwise driven by the game's own managers.
class HudFlow : public GameWorld {
 protected:
  std::shared_ptr<fl::TextLabel> labelShowing(const std::string& text) {
    // Messages have no handle on the HUD, so they are found by their text among the layer's props;
    // null means that none shows it.
    for (const auto& p : gameBoard().layer->sortedProps())
      if (auto l = std::dynamic_pointer_cast<fl::TextLabel>(p); l && l->getText() == text) return l;
    return nullptr;
  }
  // Plays hinted moves until the score has risen; false when none came within the moves.
  bool scoreSomething() {
    // A hinted move need not score at once, so up to 20 are tried, and the loop stops as soon as
    // the score leaves 0.
    for (int i = 0; i < 20 && play::scoreManager().getScore() == 0; ++i) {
      if (!playHintedMove()) return false;
      // The board has to settle before the next hint can be played.
      runUntilReady();
    }
    return play::scoreManager().getScore() > 0;
  }
};

TEST_F(HudFlow, ScoreLevelAndCounterFollowTheLevel) {
  startGame(GAME_MODE_SCORE_PANIC);
  auto& h = gameBoard();
  EXPECT_EQ(h.levelText->getText(), "1");
  EXPECT_EQ(h.attackScoreText->getText(), "1000") << "900 + 100 x level still needed";
  EXPECT_TRUE(play::musicManager().trackNumber == 1);
  world->runFor(1.5);
  EXPECT_EQ(play::progressMeter().currentSize, 0) << "the meter drained to the level's start";
  ASSERT_TRUE(scoreSomething());
  // Gives the count-up time to reach the true score before the texts are compared.
  world->runFor(1);
  const int score = play::scoreManager().getScore();
  EXPECT_EQ(h.scoreText->getText(), std::to_string(score));
  // The counter shows what is still missing: with 120 panic points it would read 1000 - 120 = 880.
  EXPECT_EQ(h.attackScoreText->getText(),
            std::to_string(1000 - play::scorePanicManager().getScore()));
  EXPECT_GT(play::progressMeter().targetSize, 0);
}

TEST_F(HudFlow, TheClockFollowsTheCountdownFlashesInTheWarningZoneAndFreezes) {
  startGame(GAME_MODE_ARCADE);
  auto& h = gameBoard();
  // The extra 0.05 s puts the reading just past a whole second and not on its edge.
  world->runFor(2.05);
  EXPECT_DOUBLE_EQ(h.clock->time, timerManager().getElapsedTime());
  EXPECT_FALSE(h.isAnimatingCountdown);
  // Written straight into the timer to reach the warning zone without playing through the level.
  timerManager().remainingTime = 25;
  world->runFor(1.05);
  EXPECT_TRUE(h.isAnimatingCountdown) << "under 20 % and 30 s the clock flashes";
  levelManager().freezeLevelTimer(10);
  EXPECT_TRUE(play::countdownTimerMeter().freezeSprite);
  EXPECT_EQ(h.pattern->color().g, 1);
  // Read after the freeze began, so it is the value the hand has to keep.
  const double frozenAt = h.clock->time;
  world->runFor(5);
  EXPECT_EQ(h.clock->time, frozenAt) << "the hand stands still while frozen";
  // Together with the 5 s before, this makes 12 s, so the freeze of 10 s has run out and the clock
  // has moved on again.
  world->runFor(7);
  EXPECT_FALSE(play::countdownTimerMeter().freezeSprite) << "the thaw took the ice off";
  EXPECT_GT(h.clock->time, frozenAt);
  // The flash does not resume with the thaw itself but with a later warning tick, so another
  // second is run.
  world->runFor(1.05);
  EXPECT_TRUE(h.isAnimatingCountdown) << "the warning flash comes back";
}

// A freeze piece whose own points finish the level asks for its freeze after the end: the next
// level's clock carries no ice.
TEST_F(HudFlow, AFreezeAskedForAfterTheLevelEndedLeavesTheNextLevelsClockClear) {
  startGame(GAME_MODE_SCORE_PANIC);
  // Leaves the level 10 points short, so that the points of one move are enough to complete it.
  play::scorePanicManager().setScore(play::scorePanicManager().getAttackScore() - 10);
  ASSERT_TRUE(playHintedMove());
  // The freeze below must come after the level is completed but before the next one begins, so the
  // run stops at this flag.
  ASSERT_TRUE(world->runUntil([] { return levelManager().levelCompleted; }, 5));
  levelManager().freezeLevelTimer(10);  // as the piece does once its points are in
  ASSERT_TRUE(world->runUntil([] { return levelManager().levelNo == 2; }, 30));
  ASSERT_TRUE(runUntilReady());
  world->runFor(15);
  EXPECT_FALSE(timerManager().isFrozen);
  EXPECT_FALSE(play::countdownTimerMeter().freezeSprite) << "no ice on the next level's clock";
}

// A continued game shows what it saved from its first frame, not zeros while the board is dealt.
TEST_F(HudFlow, AContinuedGameShowsItsScoreLevelAndCounterFromTheFirstFrame) {
  struct Case {
    base::GameMode mode;
    const char* counter;  // the saved counter as the HUD shows it
  };
  // At level 3 the target is 900 + 100 x 3 = 1200, so a saved 900 leaves 300 to show. Arcade has
  // no counter checked here.
  const Case cases[] = {{GAME_MODE_SCORE_PANIC, "300"}, {GAME_MODE_ARCADE, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(base::gameModeNumber(c.mode)));
    startGame(c.mode);
    // The save is read while the game is open and used as a template, so that only the fields
    // under test need changing.
    auto save = savedGame(c.mode);
    ASSERT_TRUE(save);
    play::gameHandler().endGame(false);
    play::gameHandler().openMenuScene(true);
    save->levelData.level = 3;
    save->levelData.score = 4321;
    if (c.mode == GAME_MODE_SCORE_PANIC) save->levelData.panicScore = 900;  // 1200 to reach
    // Written only after the old game has ended and the menu is open, so it is the save in place
    // when the scene opens.
    play::writeGameSave(c.mode, *save);

    // With false the saved game is continued; the message test passes true to begin a new one.
    play::gameHandler().openGameScene(c.mode, false);
    // A single frame is run, too short for a count-up, so the score has to be set outright.
    world->runFor(1.0 / 60);
    auto& h = gameBoard();
    EXPECT_EQ(h.levelText->getText(), "3");
    EXPECT_EQ(h.scoreText->getText(), "4321");
    if (c.counter) {
      EXPECT_EQ(h.attackScoreText->getText(), c.counter);
    }
    ASSERT_TRUE(runUntilReady());
    world->runFor(0.2);
    // Checked again once the board is dealt, as loading must not add the saved score a second
    // time.
    EXPECT_EQ(h.scoreText->getText(), "4321");
    // Back to the menu, so that the next mode starts from the same state as the first.
    play::gameHandler().endGame(false);
    play::gameHandler().openMenuScene(true);
    world->runFor(1);
  }
}

TEST_F(HudFlow, BoardMessagesComeAndGo) {
  // Score panic: no rock message comes first.
  play::gameHandler().openGameScene(GAME_MODE_SCORE_PANIC, true);
  EXPECT_TRUE(labelShowing("Get Ready!")) << "the first level of a new game";
  // The message lasts 3 s: it is still there at 2.9 s and gone at 3.1 s.
  world->runFor(2.9);
  EXPECT_TRUE(labelShowing("Get Ready!"));
  world->runFor(0.2);
  EXPECT_FALSE(labelShowing("Get Ready!"));
  ASSERT_TRUE(runUntilReady());
  world->runFor(0.2);
  // Called directly, as a board without moves would be hard to reach by play. The panel has to be
  // down again 2.1 s later.
  levelManager().noMoves();
  EXPECT_TRUE(gameBoard().isShowingNoMoves());
  world->runFor(2.1);
  EXPECT_FALSE(gameBoard().isShowingNoMoves());
  levelManager().doneNoMoves();
  runUntilReady();
  engine().prepareLevelUp();
  // The level-up message does not come with the call but is up by 2.4 s; the 3.1 s after that
  // outlast its whole life.
  world->runFor(2.4);
  EXPECT_TRUE(labelShowing("Level Up!"));
  world->runFor(3.1);
  EXPECT_FALSE(labelShowing("Level Up!"));
}

TEST_F(HudFlow, AComboMeteorFliesInAndCountsTheCombo) {
  startGame(GAME_MODE_ARCADE);
  auto& h = gameBoard();
  // The first number is the points and the second the combo's steps, which the HUD shows.
  levelManager().comboAwarded(40, 2);
  ASSERT_EQ(h.meteors.length(), 1);
  auto m = *h.meteors.objectAtIndex(1);
  world->runFor(0.3);
  // The third step comes while the meteor is still flying in, so it must arrive with x3 and not
  // with x2.
  levelManager().comboAwarded(60, 3);
  world->runFor(0.3);
  EXPECT_EQ(m->msgCombo->getText(), "x3");
  EXPECT_NEAR(m->sprite->loc().y, h.layout().COMBO_METEOR_POS_Y, 1e-6);
  h.hideComboMeteor();
  world->runFor(0.6);
  EXPECT_FALSE(m->sprite);
}

TEST_F(HudFlow, ABombShakesTheSharedCameraForASecond) {
  startGame(GAME_MODE_ARCADE);
  auto& cam = play::cameraManager();
  ASSERT_TRUE(cam.camera);
  // The HUD and the board look through the same camera, so one shake moves both together.
  EXPECT_EQ(gameBoard().layer->camera(), cam.camera);
  EXPECT_EQ(gameBoard().boardlayer->camera(), cam.camera);
  levelManager().shakeScreen();
  EXPECT_TRUE(cam.shaking);
  world->runFor(1.05);
  EXPECT_FALSE(cam.shaking);
  // The shake must end exactly at the origin, as any offset left over would shift both layers for
  // the rest of the game.
  EXPECT_EQ(cam.camera->loc().x, 0);
  EXPECT_EQ(cam.camera->loc().y, 0);
}

}  // namespace
}  // namespace vantor::testing
