// Seeded bots play whole games of each mode in both games through the play scene, making the
// engine's hinted move: several level-ups (the targets are brought within reach), a time-out and
// its retry, a pause left for the menu and a continue. Every move settles, nothing stays frozen,
// and after the play scene has gone nothing of it is pending or fires (ASan/UBSan in CI).
#include <gtest/gtest.h>

#include "../support/GameWorld.hpp"
#include "fl/display/ActionScope.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/level/TimerManager.hpp"
#include "play/modes/ArcadeManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "play/modes/ScorePanicManager.hpp"
#include "shell/app/EnginePause.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/save/GameData.hpp"

namespace vantor::testing {
namespace {

using play::levelManager;

struct SoakCase {
  const char* game;
  base::GameMode mode;
  uint64_t seed;
};

class GameSoak : public GameWorld, public ::testing::WithParamInterface<SoakCase> {
 public:
  GameSoak() : GameWorld(GetParam().game, GetParam().seed) {}

  // The board at rest waits for a move, or a dialog waits for the player.
  bool settled() {
    if (openDialog()) return true;
    const auto& e = engine();
    return e.isStateReady() && e.coreEngine->isBoardReady(true);
  }

  // Brings the level's target within one or two matches.
  void bringTargetNear(base::GameMode mode) {
    if (mode == GAME_MODE_SCORE_PANIC) {
      auto& sp = play::scorePanicManager();
      if (sp.getAttackScore() > 0) sp.setScore(std::max(sp.getScore(), sp.getAttackScore() - 40));
    } else if (mode == GAME_MODE_ENDLESS) {
      auto& zen = play::endlessModeManager();
      const int next = (zen.getElapseTime() / 300 + 1) * 300;
      zen.setElapseTime(std::max(zen.getElapseTime(), next - 3));
    } else {
      auto& arcade = play::arcadeManager();
      if (arcade.getRequiredStones() > 0)
        arcade.requiredStones = std::min(arcade.requiredStones, arcade.getStonesCount() + 1);
    }
  }

  // Answers a dialog as the player would: Retry after "Time Up", close anything else.
  void answerDialog() {
    auto dialog = openDialog();
    if (dialog->dialogId == "gameOver") {
      ++timeOuts;
      retryFromTimeUp();
    } else {
      closeDialog();
    }
  }

  void play(int moves, base::GameMode mode) {
    for (int i = 0; i < moves && !HasFailure(); ++i) {
      SCOPED_TRACE(::testing::Message() << "move " << i << " level " << levelManager().levelNo);
      if (openDialog()) {
        answerDialog();
      } else {
        // The first half climbs levels; then, outside zen, the time runs out once.
        const bool timeOutDue = i >= moves / 2 && timeOuts == 0 && mode != GAME_MODE_ENDLESS;
        if (!timeOutDue && i % 3 == 0) bringTargetNear(mode);
        if (timeOutDue && play::timerManager().isRunning() && !levelManager().levelCompleted)
          play::timerManager().remainingTime = 1;
        if (!playHintedMove()) world->runFor(1);
      }
      world->runFor(0.1);
      ASSERT_TRUE(world->runUntil([this] { return settled(); }, 40)) << "the game got stuck";
      EXPECT_FALSE(shell::isEnginePauseInForce() && !openDialog()) << "frozen without a dialog";
    }
  }

  int timeOuts = 0;
};

TEST_P(GameSoak, PlaysThroughLevelUpsATimeOutAPauseAndAContinue) {
  const base::GameMode mode = GetParam().mode;
  startGame(mode);
  play(90, mode);
  if (HasFailure()) return;
  EXPECT_GE(levelManager().levelNo, 4) << "several level-ups";
  if (mode != GAME_MODE_ENDLESS) {
    EXPECT_GE(timeOuts, 1);
  }

  // Pause, leave for the menu, continue and play on.
  while (openDialog())
    answerDialog();
  ASSERT_TRUE(world->runUntil([this] { return settled() && !openDialog(); }, 40));
  const int level = levelManager().levelNo;
  play::gameHandler().saveGame();
  play::gameHandler().pauseGame();
  world->runFor(0.05);
  ASSERT_TRUE(openDialog());
  menuFromDialog();
  EXPECT_EQ(play::playScope().pendingCount(), 0u) << "the play scene's timers went with it";
  const auto saved = shell::GameData::loadGame(mode);
  world->runFor(20);
  EXPECT_EQ(shell::GameData::loadGame(mode), saved) << "nothing of the left game acts later";

  play::gameHandler().openGameScene(mode, false);
  ASSERT_TRUE(runUntilReady());
  EXPECT_EQ(levelManager().levelNo, level);
  play(20, mode);
}

const SoakCase kCases[] = {
    {"swap", GAME_MODE_ARCADE, 3},      {"swap", GAME_MODE_ENDLESS, 5},
    {"swap", GAME_MODE_SCORE_PANIC, 7}, {"slider", GAME_MODE_ARCADE, 11},
    {"slider", GAME_MODE_ENDLESS, 13},  {"slider", GAME_MODE_SCORE_PANIC, 17},
};

std::string caseName(const ::testing::TestParamInfo<SoakCase>& info) {
  static const char* modes[] = {"Arcade", "Zen", "ScorePanic"};
  return std::string(info.param.game) + modes[base::gameModeNumber(info.param.mode)];
}

INSTANTIATE_TEST_SUITE_P(EachModeAndGame, GameSoak, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace vantor::testing
