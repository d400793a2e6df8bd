// The bot, playing the hinted move, reaches a level-up in each mode (a sector change in Zen), and
// the game never stands still on the way.
#include "GameRunFixture.hpp"
#include "play/flow/LevelManager.hpp"

namespace vantor::testing {
namespace {

class BotLevelUp : public GameRun {};

TEST_P(BotLevelUp, InEachMode) {
  givenReturningPlayer();
  for (const auto& [button, minutes] : std::initializer_list<std::pair<const char*, double>>{
           {ARCADE, 8}, {SCORE_PANIC, 5}, {ZEN, 8}}) {
    SCOPED_TRACE(button);
    bootToMenu();
    startMode(button);
    bot(true);
    EXPECT_TRUE(runner->stepUntil([] { return play::levelManager().getCurrentLevelNo() >= 2; },
                                  static_cast<int>(minutes * 3600)))
        << "level " << play::levelManager().getCurrentLevelNo() << " after " << minutes
        << " minutes, " << hintBot->movesMade() << " moves";
    EXPECT_FALSE(play::levelManager().gameOver);
  }
  EXPECT_FALSE(logHas("standstill")) << log.str();
}

INSTANTIATE_TEST_SUITE_P(EachGame, BotLevelUp, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
