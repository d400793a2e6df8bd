#pragma once
// The play scene's open record (SceneOpenParams::data, a std::shared_ptr<GameSceneParams>):
// what is absent takes the default, a new arcade game.
#include <optional>

#include "base/GameMode.hpp"

namespace play {

struct GameSceneParams {
  std::optional<bool> newGame;
  std::optional<base::GameMode> mode;
};

}  // namespace play
