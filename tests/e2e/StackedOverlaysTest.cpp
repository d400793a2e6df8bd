// Screens stacked over a running game, played through: the reward page under "Time Up" (then Menu,
// then Retry), the rock message closing above the reward page, and the sign-in question falling
// due over a game started at once.
#include <fstream>

#include "GameRunFixture.hpp"
#include "eng/io/TableText.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PopInScene.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/level/TimerManager.hpp"
#include "services/RewardHelper.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/atlas/AtlasRegistry.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

class StackedOverlays : public GameRun {
 protected:
  std::vector<std::string> openScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : fl::SceneManager::get().getScenes())
      names.push_back(scene->name());
    return names;
  }
  // The reward page over the game, as the menu's 2-s timer opened it over a game that was
  // already running out (its offers are those of a due check).
  void openRewardPage() {
    std::vector<services::RewardRecord> offers = services::rewardHelper().getAvailableRewards().l;
    ASSERT_TRUE(play::popInScene(shell::REWARD_SCENE,
                                 std::make_shared<std::vector<services::RewardRecord>>(offers),
                                 shell::gameScenes().reward));
    ASSERT_TRUE(waitForTop(shell::REWARD_SCENE, 1));
  }
  // Score Panic with two seconds left and the reward page over it, until "Time Up" opens above.
  void runOutUnderTheRewardPage() {
    givenReturningPlayer();
    bootToMenu();
    startMode(SCORE_PANIC);
    ASSERT_TRUE(waitForReadyBoard(5));
    run(1);
    play::timerManager().remainingTime = 2;
    openRewardPage();
    ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 10)) << log.str();
    EXPECT_EQ(openScenes(), (std::vector<std::string>{shell::GAME_SCENE, shell::REWARD_SCENE,
                                                      shell::DIALOG_SCENE}));
  }
};

TEST_P(StackedOverlays, TimeUpOverTheRewardPageThenMenuLeavesOnlyTheMenuAndAModeStartsAgain) {
  runOutUnderTheRewardPage();
  tap(MENU_BUTTON);
  ASSERT_TRUE(waitForTop(shell::MENU_SCENE, 3)) << log.str();
  EXPECT_EQ(openScenes(), std::vector<std::string>{shell::MENU_SCENE});
  run(1.5);
  startMode(ARCADE);
  EXPECT_EQ(openScenes(), std::vector<std::string>{shell::GAME_SCENE});
  EXPECT_TRUE(waitForReadyBoard(5)) << log.str();
}

TEST_P(StackedOverlays, TimeUpOverTheRewardPageThenRetryLeavesThePageItsArt) {
  runOutUnderTheRewardPage();
  tap(CONTINUE_BUTTON);  // Retry
  ASSERT_TRUE(waitForTop(shell::REWARD_SCENE, 2)) << log.str();
  EXPECT_TRUE(shell::atlasRegistry().isLoaded("dialog")) << "the page still draws from it";
  tap("CLOSE-BUTTON.png");
  ASSERT_TRUE(waitForTop(shell::GAME_SCENE, 2)) << log.str();
  EXPECT_FALSE(shell::atlasRegistry().isLoaded("dialog")) << "gone with the last of its users";
  EXPECT_TRUE(runner->stepUntil([] { return !play::levelManager().gameOver; }, 5 * 60));
}

TEST_P(StackedOverlays, TheRockMessageClosingAboveTheRewardPageLeavesThePageItsArt) {
  // The first rock phase never explained: its message comes with the first board.
  eng::TValue state = eng::TValue::table();
  state.set("firstRun", false);
  state.set("showedTutorial", true);
  std::ofstream(saves / "state-data.sav") << eng::writeTableText(state);
  bootToMenu();
  startMode(ARCADE);
  openRewardPage();
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 5)) << log.str();
  tap("CLOSE-BUTTON.png");  // the message's, the topmost
  ASSERT_TRUE(waitForTop(shell::REWARD_SCENE, 2)) << log.str();
  EXPECT_TRUE(shell::atlasRegistry().isLoaded("dialog")) << "the page still draws from it";
}

TEST_P(StackedOverlays, TheSignInQuestionOverAGameStartedAtOnceCostsItNoTime) {
  osBrand = "Android";
  givenReturningPlayer();
  bootToMenu();
  startMode(SCORE_PANIC);
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 2)) << "the question falls due over the game";
  const int remaining = play::timerManager().remainingTime;
  run(play::levelManager().getTimerLimit() + 10);
  EXPECT_EQ(play::timerManager().remainingTime, remaining);
  EXPECT_FALSE(play::levelManager().gameOver);
  tap("NO-BUTTON.png");
  ASSERT_TRUE(waitForTop(shell::GAME_SCENE, 2)) << log.str();
  run(5);  // the board's deal finishes first
  EXPECT_FALSE(play::levelManager().gameOver);
  EXPECT_GE(play::timerManager().remainingTime, remaining - 5) << "the level goes on";
  EXPECT_LT(play::timerManager().remainingTime, remaining);
}

INSTANTIATE_TEST_SUITE_P(EachGame, StackedOverlays, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
