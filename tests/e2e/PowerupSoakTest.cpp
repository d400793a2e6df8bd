// The bot sets off the special pieces as they come, besides the hinted moves, through level-ups
// and time-outs: the clock shows ice exactly while the countdown stands frozen, and the game
// plays on.
#include "GameRunFixture.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/hud/CountdownTimerMeter.hpp"
#include "play/level/TimerManager.hpp"

namespace vantor::testing {
namespace {

class PowerupSoak : public GameRun {};

TEST_P(PowerupSoak, TheClocksIceFollowsTheCountdownThroughLevelUps) {
  givenReturningPlayer();
  bootToMenu();
  startMode(SCORE_PANIC);
  hintBot->setTapsPowerups(true);
  bot(true);
  std::string broken;
  int frozenSteps = 0;
  runner->stepUntil(
      [&] {
        const bool iced = play::countdownTimerMeter().freezeSprite != nullptr;
        const bool frozen = play::timerManager().isFrozen;
        frozenSteps += frozen ? 1 : 0;
        if (iced != frozen)
          broken = "level " + std::to_string(play::levelManager().getCurrentLevelNo()) +
                   (iced ? ": ice on a running clock" : ": a frozen clock without ice");
        return !broken.empty();
      },
      8 * 60 * 60);
  EXPECT_EQ(broken, "");
  EXPECT_GT(hintBot->powerupsTapped(), 0);
  EXPECT_GT(frozenSteps, 0) << "a freeze piece went off";
  EXPECT_GE(play::levelManager().getCurrentLevelNo(), 2) << hintBot->movesMade() << " moves";
}

INSTANTIATE_TEST_SUITE_P(EachGame, PowerupSoak, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
