#pragma once
// The scenes the screenshot tool can show, by name. Most boot the whole program as the app does
// and drive it to the scene as a player would reach it; "board" deals a bare board without the
// game around it. Adding a scene is one entry in the table.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GameBoot.hpp"
#include "HeadlessWorld.hpp"

namespace vantor {

struct SceneRecipe {
  // A bare world: sets the scene up (the clock at 0) and returns what must stay alive meanwhile.
  std::function<std::shared_ptr<void>(HeadlessWorld&)> bare;
  // A booted game: drives it to the scene; an error line when the scene cannot be reached.
  std::function<std::string(BootedGame&)> booted;
};

const std::map<std::string, SceneRecipe>& sceneBuilders();

}  // namespace vantor
