#pragma once
// The game's open scenes by role, held weakly: the screens set their entry when they open and a
// closed scene simply expires. The back key and the background save read them.
#include <memory>

#include "fl/display/Scene.hpp"

namespace shell {

struct GameScenes {
  std::weak_ptr<fl::Scene> menu;
  std::weak_ptr<fl::Scene> game;
  std::weak_ptr<fl::Scene> dialog;
  std::weak_ptr<fl::Scene> help;
  std::weak_ptr<fl::Scene> reward;
  std::weak_ptr<fl::Scene> splash;
};

GameScenes& gameScenes();

}  // namespace shell
