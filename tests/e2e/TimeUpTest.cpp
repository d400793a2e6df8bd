// Score Panic left alone runs out into "Time Up"; Retry plays the level again with a full clock,
// and Menu leaves the game for the menu.
#include "GameRunFixture.hpp"
#include "play/GameHandler.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/level/TimerManager.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

class TimeUp : public GameRun {
 protected:
  // Null stands for three cases alike: the dialog scene has gone, its handler is of another type,
  // or no params are shown. One ASSERT_TRUE on the result therefore covers them all before the
  // fields are read.
  std::shared_ptr<shell::DialogParams> shownDialog() const {
    auto dialog = shell::gameScenes().dialog.lock();
    auto* handler =
        dialog ? dynamic_cast<shell::DialogSceneHandler*>(dialog->sceneHandler().get()) : nullptr;
    return handler ? handler->topDialogParams() : nullptr;
  }
};

TEST_P(TimeUp, ScorePanicRunsOutIntoTimeUpThenRetryThenMenu) {
  givenReturningPlayer();
  bootToMenu();
  startMode(SCORE_PANIC);
  const int limit = play::levelManager().getTimerLimit();
  ASSERT_GT(limit, 0);
  // The limit comes from the running level, so the wait follows the level data. The extra ten
  // seconds cover time in which the clock itself is not counting.
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, limit + 10)) << log.str();
  auto params = shownDialog();
  ASSERT_TRUE(params);
  EXPECT_EQ(params->dialogId, "gameOver");
  EXPECT_EQ(params->title, "Time Up");
  EXPECT_TRUE(play::levelManager().gameOver);
  backKey();
  EXPECT_EQ(topScene(), shell::DIALOG_SCENE) << "the back key does nothing on Time Up";

  tap(CONTINUE_BUTTON);  // Retry, after the dialog's 0.4 s "popOut"
  ASSERT_TRUE(waitForTop(shell::GAME_SCENE, 2)) << log.str();
  // The game scene is back on top before the new board is dealt, so gameOver may still be set
  // here. The test steps up to five seconds until it clears.
  EXPECT_TRUE(runner->stepUntil([] { return !play::levelManager().gameOver; }, 5 * 60))
      << "the level starts over once the board is dealt again\n"
      << log.str();
  EXPECT_EQ(play::levelManager().getCurrentLevelNo(), 1);
  run(3);
  // After three seconds a refilled clock reads about limit - 3, so limit - 5 leaves some slack. A
  // clock left over from the first run would be close to zero.
  EXPECT_GT(play::timerManager().remainingTime, limit - 5) << "a full clock again";

  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, limit + 10)) << "runs out again";
  tap(MENU_BUTTON);
  ASSERT_TRUE(waitForTop(shell::MENU_SCENE, 3)) << log.str();
  EXPECT_FALSE(play::gameHandler().isGameRunning);
}

INSTANTIATE_TEST_SUITE_P(EachGame, TimeUp, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
