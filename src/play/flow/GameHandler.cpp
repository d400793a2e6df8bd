// Placeholder until the game controller is built: a controller that does nothing, so screens can
// call it before the play scene exists.
#include "play/flow/GameHandler.hpp"

#include "play/PlayContext.hpp"

namespace play {

namespace {
class IdleGameHandler : public GameHandler {
 public:
  void openGameScene(int, bool) override {}
  void openMenuScene(std::optional<bool>) override {}
  void init(LayerPtr, LayerPtr, int) override {}
  void newGame(int) override {}
  void continueGame(int) override {}
  void retryGame(int) override {}
  void saveGame() override {}
  void endGame(bool) override {}
  void pauseGame() override {}
  void resumeGame() override {}
  void showHelp() override {}
  bool canContinue(int) override { return false; }
  std::optional<std::vector<services::RewardRecord>> checkRewards() override {
    return std::nullopt;
  }
  void showRewardScene(const std::vector<services::RewardRecord>&) override {}
  void destroy() override {}
};
}  // namespace

GameHandler& gameHandler() {
  auto& handler = playContext().gameHandler;
  if (!handler) handler = std::make_shared<IdleGameHandler>();
  return *handler;
}

void setGameHandler(std::shared_ptr<GameHandler> handler) {
  playContext().gameHandler = std::move(handler);
}

}  // namespace play
