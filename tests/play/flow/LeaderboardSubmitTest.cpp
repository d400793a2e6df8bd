// The flow's leaderboard submissions: one per game, on the board of the game's mode, and never a
// total score of 0 (on iOS, where the leaderboards' bridge exists).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/GameWorld.hpp"
#include "play/GameHandler.hpp"
#include "play/level/ScoreManager.hpp"
#include "play/level/TimerManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

// The bridge's call log is the evidence here, so a test sees what crossed to the platform and not
// what the flow meant to send.
class LeaderboardSubmit : public GameWorld {
 protected:
  // The submissions the bridge has seen so far, as "board score".
  std::vector<std::string> submissions() const {
    std::vector<std::string> out;
    // The trailing space belongs to the prefix, so a logged call ending in "submitScore tm_lb_zen
    // 120" is kept as "tm_lb_zen 120", the form entry() builds.
    const std::string prefix = "gamecircle.ios.submitScore ";
    for (const std::string& call : world->bridges().log->calls())
      if (call.rfind(prefix, 0) == 0) out.push_back(call.substr(prefix.size()));
    return out;
  }
  void scorePoints() {
    const int before = play::scoreManager().getScore();
    // A hinted move may leave the score as it was, so up to five are tried, stopping at the first
    // that raises it.
    for (int i = 0; i < 5 && play::scoreManager().getScore() == before; ++i) {
      ASSERT_TRUE(playHintedMove());
      ASSERT_TRUE(runUntilReady());
    }
    ASSERT_GT(play::scoreManager().getScore(), before);
  }
  void runOutOfTime() {
    // Cutting the clock to 1 lets the time-out come through the running game, well inside the wait
    // of 20 for its dialog.
    play::timerManager().remainingTime = 1;
    ASSERT_TRUE(world->runUntil([this] { return openDialog() != nullptr; }, 20));
  }
  // Reads the score at the moment of the call, so call it while the manager still holds the score
  // that was submitted.
  static std::string entry(const char* board) {
    return std::string(board) + " " + std::to_string(play::scoreManager().getScore());
  }
};

TEST_F(LeaderboardSubmit, TimeUpSubmitsOnceToTheModesBoardAndItsMenuButtonNotAgain) {
  startGame(GAME_MODE_SCORE_PANIC);
  scorePoints();
  runOutOfTime();
  world->runFor(1);
  EXPECT_EQ(submissions(), std::vector<std::string>{entry("tm_lb_score")});
  menuFromDialog();
  // Gives a second submission time to reach the log before the count is checked.
  world->runFor(1);
  EXPECT_EQ(submissions().size(), 1u) << "one submission for the game";
}

TEST_F(LeaderboardSubmit, AGameLeftFromThePauseDialogSubmitsItsScoreOnce) {
  startGame(GAME_MODE_ARCADE);
  scorePoints();
  play::gameHandler().pauseGame();
  world->runFor(0.05);
  menuFromDialog();
  world->runFor(1);
  EXPECT_EQ(submissions(), std::vector<std::string>{entry("tm_lb_arcade")});
}

TEST_F(LeaderboardSubmit, AZenSectorChangeSubmitsToTheZenBoard) {
  startGame(GAME_MODE_ENDLESS);
  scorePoints();
  // Taken before the sector changes, so the comparison rests on the score as it stood beforehand.
  const std::string expected = entry("tm_lb_zen");
  // Sectors turn at multiples of 300, so 299 is one short and a run of 1.05 crosses the boundary
  // once.
  play::endlessModeManager().setElapseTime(299);
  world->runFor(1.05);
  EXPECT_EQ(submissions(), std::vector<std::string>{expected});
}

TEST_F(LeaderboardSubmit, AScoreOfZeroIsNeverSubmitted) {
  startGame(GAME_MODE_SCORE_PANIC);
  ASSERT_EQ(play::scoreManager().getScore(), 0);
  runOutOfTime();
  world->runFor(1);
  menuFromDialog();
  // The second half leaves by the pause dialog, again without a move, so both ways out are tried
  // at zero.
  startGame(GAME_MODE_ARCADE);
  play::gameHandler().pauseGame();
  world->runFor(0.05);
  menuFromDialog();
  world->runFor(1);
  EXPECT_TRUE(submissions().empty());
}

}  // namespace
}  // namespace vantor::testing
