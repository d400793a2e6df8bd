#pragma once
// The game's own controller behind gameHandler(): builds the play scene around the board
// engine, starts, continues, retries, saves, pauses and ends games, switches between the menu
// and the play scene and decides when the reward offers are due.
#include <memory>

#include "play/flow/GameHandler.hpp"
#include "puzzle/core/GameFlow.hpp"

namespace play {

class GameController : public GameHandler, public std::enable_shared_from_this<GameController> {
 public:
  void openGameScene(base::GameMode mode, bool newGame) override;
  void openMenuScene(std::optional<bool> isPlaying = std::nullopt) override;
  void init(LayerPtr backgroundLayer, LayerPtr controlLayer, base::GameMode mode) override;
  void newGame(base::GameMode mode) override;
  void continueGame(base::GameMode mode) override;
  void retryGame(base::GameMode mode) override;
  void saveGame() override;
  void endGame(bool save) override;
  void pauseGame() override;
  void resumeGame() override;
  void showHelp() override;
  bool canContinue(base::GameMode mode) override;
  std::optional<std::vector<services::RewardRecord>> checkRewards() override;
  void showRewardScene(const std::vector<services::RewardRecord>& rewards) override;
  void holdGameUnder(const std::shared_ptr<fl::Scene>& scene) override;
  void destroy() override;

 private:
  // GameHandler.isEnginePaused and the shell's pause flag are one flag.
  void setEnginePaused(bool paused);
  void countGameStart();
  // The whole-game pause for a scene the player did not ask for, taken when a game runs and no
  // other pause is in force; false when there was nothing to hold.
  bool holdGame();
  LayerPtr controlLayer_, tutorialLayer_;
};

// The controller as the puzzle engine sees it: the save after each board fill and the tutorial
// and hint keys of the saved state.
std::shared_ptr<vantor::GameHandler> puzzleGameHandler();

// Installs what the shell and the head-up display ask of the game flow (the save, pause and
// readiness hooks, and the flow queries).
void installFlowHooks();

}  // namespace play
