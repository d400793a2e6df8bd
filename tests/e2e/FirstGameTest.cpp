// A fresh install: the splash, the menu a second later, Arcade from the menu, the first-game
// tutorial's three steps played as a player plays them, and the game going on after it.
#include <filesystem>

#include "GameRunFixture.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/ScoreManager.hpp"
#include "puzzle/core/Match3.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

class FirstGame : public GameRun {};

TEST_P(FirstGame, AFreshInstallReachesTheMenuWalksTheTutorialAndPlaysOn) {
  bootToMenu();
  EXPECT_TRUE(logHas("0 open scripts/splash-scene\n"));
  EXPECT_TRUE(logHas("60 close scripts/splash-scene\n60 open scripts/menu-scene\n")) << log.str();

  startMode(ARCADE);
  ASSERT_TRUE(waitForReadyBoard(5));
  ASSERT_TRUE(play::vantorEngine().isShowingFirstTutorial()) << "a first game starts with it";
  bot(true);
  ASSERT_TRUE(
      runner->stepUntil([] { return !play::vantorEngine().isShowingFirstTutorial(); }, 60 * 60))
      << log.str();
  EXPECT_TRUE(shell::savedState()["showedTutorial"].boolean());
  const int scoreAfterTutorial = play::scoreManager().getScore();
  run(20);
  EXPECT_GT(play::scoreManager().getScore(), scoreAfterTutorial) << "the game goes on";
  EXPECT_TRUE(play::gameHandler().isGameRunning);
  EXPECT_FALSE(play::levelManager().gameOver);
  EXPECT_GT(hintBot->movesMade(), 3);
}

// Seed 97: in Zen and in Score Panic the cascade after step 1 of the match game takes the pieces
// of step 2's guided swap, which then makes no line. The tutorial still reaches the power-up and
// ends, and the level's clock runs again.
TEST_P(FirstGame, TheTutorialEndsWhenACascadeTakesTheNextGuidedMovesPieces) {
  if (GetParam() != "swap") GTEST_SKIP() << "a seed of the match game";
  seed = 97;
  for (const char* mode : {ZEN, SCORE_PANIC}) {
    SCOPED_TRACE(mode);
    std::filesystem::remove_all(saves);  // a fresh install each time
    std::filesystem::create_directories(saves);
    bootToMenu();
    startMode(mode);
    ASSERT_TRUE(waitForReadyBoard(5));
    bot(true);
    ASSERT_TRUE(
        runner->stepUntil([] { return !play::vantorEngine().isShowingFirstTutorial(); }, 90 * 60))
        << log.str();
    EXPECT_TRUE(shell::savedState()["showedTutorial"].boolean());
    const int scoreAfterTutorial = play::scoreManager().getScore();
    run(20);
    EXPECT_GT(play::scoreManager().getScore(), scoreAfterTutorial) << "the game goes on";
  }
}

INSTANTIATE_TEST_SUITE_P(EachGame, FirstGame, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
