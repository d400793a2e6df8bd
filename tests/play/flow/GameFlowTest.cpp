// Whole games on the headless engine through the play scene: dealing and saving, continuing,
// retrying, the time-out, level-ups, zen sectors, the pause and the reward count.
#include <gtest/gtest.h>

#include "../support/PlayWorld.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/ModesTable.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/PointsManager.hpp"
#include "play/level/ScoreManager.hpp"
#include "play/level/TimerManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "play/modes/ScorePanicManager.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

using play::gameHandler;
using play::levelManager;
using play::timerManager;

class GameFlow : public PlayWorld {};

TEST_F(GameFlow, ANewGameDealsStartsTheCountdownAndSavesAtTheFill) {
  startGame(GAME_MODE_ARCADE);
  EXPECT_TRUE(gameHandler().isGameRunning);
  EXPECT_EQ(levelManager().levelNo, 1);
  EXPECT_TRUE(timerManager().isRunning());
  auto save = savedGame(GAME_MODE_ARCADE);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->levelData.level, 1);
  EXPECT_EQ(save->levelData.remainingTime, 210);
  EXPECT_FALSE(save->levelData.gameOver);
  EXPECT_EQ(save->boardData.board.size(), 8u);
  EXPECT_TRUE(gameHandler().canContinue(GAME_MODE_ARCADE));
  EXPECT_FALSE(gameHandler().canContinue(GAME_MODE_SCORE_PANIC));
  world->runFor(3.05);
  EXPECT_EQ(timerManager().remainingTime, 207);
}

}  // namespace
}  // namespace vantor::testing
