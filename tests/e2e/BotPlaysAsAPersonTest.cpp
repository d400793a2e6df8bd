// The driver's bot plays as a person does: its double tap sets off the tutorial's power-up, it
// answers the questions the game asks, and the run log says when a game stands still.
#include <algorithm>
#include <string>

#include "GameRunFixture.hpp"
#include "PlayScript.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/ScoreManager.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

class BotAsAPerson : public GameRun {
 protected:
  void script(const std::string& line) {
    const ParsedScript s = parsePlayScript("0 " + line);
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(runner->perform(s.commands.at(0)), "");
  }
  bool tutorialEndsWithin(double seconds) {
    return runner->stepUntil([] { return !play::vantorEngine().isShowingFirstTutorial(); },
                             static_cast<int>(seconds * 60));
  }
  int loginsShown() const {
    const auto& calls = game->world().bridges().log->calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.find("showLogin") != std::string::npos;
    }));
  }
};

// Seed 641 deals the slider game a second power-up above the one the tutorial's last step points
// at; only the one pointed at takes the double tap.
TEST_P(BotAsAPerson, SetsOffThePowerUpTheTutorialPointsAt) {
  seed = 641;
  bootToMenu();
  startMode(ARCADE);
  ASSERT_TRUE(waitForReadyBoard(5));
  bot(true);
  EXPECT_TRUE(tutorialEndsWithin(60)) << log.str();
}

// Seed 161 brings the match game's Arcade to a board where no swap makes a line but power-ups
// stand; the game does not shuffle it, as setting one off is the move left.
TEST_P(BotAsAPerson, SetsOffAPowerUpWhenNoSwapMakesALine) {
  if (GetParam() != "swap") GTEST_SKIP() << "a seed of the match game";
  seed = 161;
  bootToMenu();
  startMode(ARCADE);
  bot(true);
  run(520);
  EXPECT_FALSE(logHas("standstill")) << log.str();
}

// The question comes two seconds after the menu opens, over the game a quick player started.
TEST_P(BotAsAPerson, AnswersNoToTheSignInQuestion) {
  osBrand = "Android";
  bootToMenu();
  tap(ARCADE);
  bot(true);
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 2)) << log.str();
  EXPECT_TRUE(waitForTop(shell::GAME_SCENE, 5)) << log.str();
  EXPECT_EQ(loginsShown(), 0);
  EXPECT_TRUE(tutorialEndsWithin(60)) << log.str();
}

TEST_P(BotAsAPerson, ContinuesASavedGameUnlessTheScriptSaysNewGame) {
  givenReturningPlayer();
  bootToMenu();
  startMode(ARCADE);
  bot(true);
  run(12);
  closeWindow();
  for (const char* answer : {"", "answer new-game"}) {
    SCOPED_TRACE(answer);
    bootToMenu();
    if (*answer) script(answer);
    bot(true);
    tap(ARCADE);
    ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1)) << "the menu asks: continue or new game";
    ASSERT_TRUE(waitForTop(shell::GAME_SCENE, 5)) << log.str();
    ASSERT_TRUE(waitForReadyBoard(5));
    if (*answer)
      EXPECT_EQ(play::scoreManager().getScore(), 0) << "a new game";
    else
      EXPECT_GT(play::scoreManager().getScore(), 0) << "the saved game";
  }
}

TEST_P(BotAsAPerson, TheLogSaysWhenTheGameStandsStillForAMinute) {
  givenReturningPlayer();
  bootToMenu();
  startMode(ZEN);  // no countdown: nothing changes without a move
  const int opened = runner->stepCount();
  ASSERT_TRUE(waitForRestingBoard(10));
  const int rested = runner->stepCount();
  run(61);
  const std::string line = " standstill: nothing in the game changed for 60 s\n";
  const std::string text = log.str();
  const auto at = text.find(line);
  ASSERT_NE(at, std::string::npos) << text;
  const int step = std::stoi(text.substr(text.rfind('\n', at) + 1));
  EXPECT_GE(step, opened + 60 * 60);
  EXPECT_LE(step, rested + 60 * 60);
  bot(true);
  run(61);
  EXPECT_EQ(log.str().find(line, at + 1), std::string::npos) << "said once; the bot's moves count";
}

INSTANTIATE_TEST_SUITE_P(EachGame, BotAsAPerson, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
