// The back key (Escape on the desktop) on every screen: nothing on the splash, the window closes
// on the menu, dialogs and help close as their close buttons close them, the play scene pauses
// once its board is still and the pause dialog resumes it.
#include "GameRunFixture.hpp"
#include "play/GameHandler.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

class BackKey : public GameRun {};

TEST_P(BackKey, OnEveryScreen) {
  givenReturningPlayer();
  boot();
  EXPECT_TRUE(shell::appDelegate().androidBackButtonPressed()) << "consumed on the splash";
  EXPECT_EQ(topScene(), shell::SPLASH_SCENE);
  ASSERT_TRUE(waitForTop(shell::MENU_SCENE, 2));
  run(1.5);
  EXPECT_FALSE(shell::appDelegate().androidBackButtonPressed())
      << "the menu leaves it to the system";

  for (const char* button : {"OPTIONS-BUTTON.png", "CREDITS-BUTTON.png"}) {
    SCOPED_TRACE(button);
    tap(button);
    ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1));
    backKey();
    EXPECT_EQ(topScene(), shell::MENU_SCENE);
  }

  startMode(ARCADE);
  ASSERT_TRUE(waitForReadyBoard(5));
  backKey();
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1)) << "paused";
  EXPECT_TRUE(play::gameHandler().isEnginePaused);
  tap("HELP-BUTTON.png");
  ASSERT_TRUE(waitForTop(shell::HELP_SCENE, 1));
  backKey();
  EXPECT_EQ(topScene(), shell::DIALOG_SCENE) << "help closed, the pause dialog below";
  backKey();
  EXPECT_EQ(topScene(), shell::GAME_SCENE);
  EXPECT_FALSE(play::gameHandler().isEnginePaused) << "resumed";

  backKey();
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1));
  tap(MENU_BUTTON);
  ASSERT_TRUE(waitForTop(shell::MENU_SCENE, 3));
  run(1.5);
  tap(ARCADE);
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1)) << "continue or new game";
  backKey();
  EXPECT_EQ(topScene(), shell::MENU_SCENE);
  backKey();
  EXPECT_TRUE(logHas("back key left to the system: the window closes"));
}

INSTANTIATE_TEST_SUITE_P(EachGame, BackKey, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
