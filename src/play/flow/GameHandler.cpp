/*
 * Keeps the controller in the play context and builds a GameController on demand, also after a
 * null one was set.
 */
#include "play/GameHandler.hpp"

#include "play/PlayContext.hpp"
#include "play/flow/GameController.hpp"

namespace play {

GameHandler& gameHandler() {
  auto& handler = playContext().gameHandler;
  if (!handler) handler = std::make_shared<GameController>();
  return *handler;
}

void setGameHandler(std::shared_ptr<GameHandler> handler) {
  playContext().gameHandler = std::move(handler);
}

}  // namespace play
