#pragma once
// The game controller (`GameHandler`): opens and leaves the play scene, starts, continues, retries,
// saves, pauses and ends a game. The screens and the shell reach it through gameHandler(); the
// running game installs its own, and screen tests install a recording one.
#include <memory>
#include <optional>
#include <vector>

#include "base/GameMode.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Scene.hpp"
#include "services/RewardRecord.hpp"

namespace play {

class GameHandler {
 public:
  using LayerPtr = std::shared_ptr<fl::Layer>;
  virtual ~GameHandler() = default;

  virtual void openGameScene(base::GameMode mode, bool newGame) = 0;
  // isPlaying is absent at start-up.
  virtual void openMenuScene(std::optional<bool> isPlaying = std::nullopt) = 0;
  virtual void init(LayerPtr backgroundLayer, LayerPtr controlLayer, base::GameMode mode) = 0;
  virtual void newGame(base::GameMode mode) = 0;
  virtual void continueGame(base::GameMode mode) = 0;
  virtual void retryGame(base::GameMode mode) = 0;
  virtual void saveGame() = 0;
  virtual void endGame(bool save) = 0;
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;
  virtual void showHelp() = 0;
  virtual bool canContinue(base::GameMode mode) = 0;
  // The reward offers due, or none.
  virtual std::optional<std::vector<services::RewardRecord>> checkRewards() = 0;
  virtual void showRewardScene(const std::vector<services::RewardRecord>& rewards) = 0;
  // A scene the player did not ask for (the menu's offers falling due over a game started at
  // once) holds a running game still, its clocks included, until that scene closes.
  virtual void holdGameUnder(const std::shared_ptr<fl::Scene>&) {}
  virtual void destroy() = 0;

  bool isGameRunning = false;
  bool isEnginePaused = false;
};

// The installed controller; the game's own (GameController) when none was set.
GameHandler& gameHandler();
void setGameHandler(std::shared_ptr<GameHandler> handler);

}  // namespace play
