#pragma once
// The play scene module (GAME_SCENE): takes its new-game flag and mode from the open record,
// builds its two own layers and hands the rest to the game controller; every touch goes to the
// board engine, also one that a button has handled (sensitive touch).
#include "base/GameMode.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SceneModule.hpp"

namespace fl {
class SceneModuleRegistry;
}

namespace play {

class GameScene : public fl::SceneModule {
 public:
  void onCreate(fl::SceneOpenParams& params) override;
  void onStart() override;
  void onDestroy() override;
  void onTouchDown(fl::Event& e) override;
  void onTouchMove(fl::Event& e) override;
  void onTouchUp(fl::Event& e) override;
  void onTouchCancel(fl::Event&) override {}

  bool newGame = true;
  base::GameMode mode = base::GameMode::Arcade;
  std::shared_ptr<fl::Layer> backgroundLayer, controlLayer;
};

// Registers the play scene under GAME_SCENE in the framework's scene-module registry.
void registerPlayScenes();
void registerPlayScenes(fl::SceneModuleRegistry& registry);

}  // namespace play
