// Zen's sector change comes after 300 s of zen play, not of engine time: the zen clock stands
// still on every board without moves (the "No Moves!" panel and its shuffle) and drops the part
// of a second it had run at each stand-still. With the bot, the swap game meets such boards often,
// which puts the first sector change far past 300 s of engine time; while it runs, the zen clock
// misses no second.
#include "GameRunFixture.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/modes/EndlessModeManager.hpp"

namespace vantor::testing {
namespace {

class ZenClock : public GameRun {};

TEST_P(ZenClock, CountsEverySecondItRunsAndStandsStillOnlyOnBoardsWithoutMoves) {
  givenReturningPlayer();
  bootToMenu();
  startMode(ZEN);
  bot(true);
  auto& zen = play::endlessModeManager();
  int running = 0, standStills = 0, otherStandStills = 0;
  bool paused = zen.isPaused;
  runner->stepUntil(
      [&] {
        if (zen.isPaused && !paused) {
          ++standStills;
          if (!play::gameBoard().isShowingNoMoves()) ++otherStandStills;
        }
        paused = zen.isPaused;
        running += paused ? 0 : 1;
        return false;
      },
      150 * 60);
  EXPECT_EQ(play::levelManager().getCurrentLevelNo(), 1);
  EXPECT_EQ(otherStandStills, 0);
  const int seconds = zen.getElapseTime();
  EXPECT_LE(seconds, running / 60);
  EXPECT_GE(seconds, running / 60 - standStills - 1)
      << "at most the part-second of each stand-still is lost";
}

INSTANTIATE_TEST_SUITE_P(EachGame, ZenClock, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
