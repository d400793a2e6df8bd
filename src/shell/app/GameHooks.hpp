#pragma once
// What the shell asks of the game flow, installed by the game layer: an unset hook does nothing
// (and the engine counts as not ready), so lifecycle events before the game exists are harmless.
#include <functional>

namespace shell {

struct GameHooks {
  std::function<void()> saveGame;   // the running game's save
  std::function<void()> pauseGame;  // the whole-game pause with the pause dialog
  // True when the puzzle engine exists and waits for input.
  std::function<bool()> isEngineReady;
};

GameHooks& gameHooks();

}  // namespace shell
