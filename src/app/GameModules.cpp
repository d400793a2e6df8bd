#include "app/GameModules.hpp"

#include "app/SplashScene.hpp"
#include "effects/EffectsContext.hpp"
#include "play/flow/GameController.hpp"
#include "play/flow/GameScene.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "screens/dialog/DialogScene.hpp"
#include "screens/help/HelpScene.hpp"
#include "screens/menu/MenuScene.hpp"
#include "screens/reward/RewardScene.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/audio/VantorAudio.hpp"

namespace app {

void loadGameModules() {
  // File names and layout constants are fixed at load, so the device profile stands by now.
  shell::loadAssetCatalogue();
  registerSplashScene();
  screens::registerMenuScene();
  screens::registerDialogScene();
  screens::registerHelpScene();
  screens::registerRewardScene();
  play::registerPlayScenes();
  // What the shell asks of the game flow (the background save, the back key's pause).
  play::installFlowHooks();
  play::vantorEnginePtr();
  play::levelManager();
  play::gameBoard();
  shell::vantorAudio();
  vantor::particleHelper();
  // After the app delegate's setup: the social network takes the game's name and store link.
  services::loadServices();
}

std::shared_ptr<SplashScene> splashModule() {
  auto scene = shell::gameScenes().splash.lock();
  if (!scene) return nullptr;
  return std::dynamic_pointer_cast<SplashScene>(scene->sceneHandler());
}

}  // namespace app
