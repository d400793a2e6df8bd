#include "app/GameModules.hpp"

#include "app/SplashScene.hpp"
#include "effects/EffectsContext.hpp"
#include "play/hud/GameBoard.hpp"
#include "screens/dialog/DialogScene.hpp"
#include "screens/menu/MenuScene.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/audio/VantorAudio.hpp"

namespace app {

void loadGameModules() {
  // File names and layout constants are fixed at load, so the device profile stands by now.
  loadAssetCatalogue();
  registerSplashScene();
  screens::registerMenuScene();
  screens::registerDialogScene();
  play::gameBoard();
  vantorAudio();
  vantor::particleHelper();
  // After the app delegate's setup: the social network takes the game's name and store link.
  loadServices();
}

std::shared_ptr<SplashScene> splashModule() {
  auto scene = gameScenes().splash.lock();
  if (!scene) return nullptr;
  return std::dynamic_pointer_cast<SplashScene>(scene->sceneHandler());
}

}  // namespace app
