#include "shell/app/BackKeyRule.hpp"

#include "fl/manager/SceneManager.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"

namespace shell {

namespace {

template <typename Handler>
Handler* handlerOf(const fl::Scene& scene) {
  return dynamic_cast<Handler*>(scene.sceneHandler().get());
}

void closeTopDialog(const fl::Scene& scene) {
  auto* handler = handlerOf<DialogSceneHandler>(scene);
  if (!handler || !handler->hasCloseButton()) return;  // game-over and yes/no dialogs stay
  if (auto params = handler->topDialogParams()) handler->onCloseClick(std::move(params));
}

// With no record: the help closes as by its close button, but the key has no callback to run.
void closeHelp(const fl::Scene& scene) {
  if (auto* handler = handlerOf<HelpSceneHandler>(scene)) handler->onCloseClick(nullptr);
}

void pauseWhenReady() {
  const auto& hooks = gameHooks();
  if (hooks.isEngineReady && hooks.isEngineReady() && hooks.pauseGame) hooks.pauseGame();
}

}  // namespace

bool runBackKeyRule() {
  auto current = fl::SceneManager::get().getCurrentScene();
  if (!current) return true;
  const auto& scenes = gameScenes();
  if (current == scenes.dialog.lock()) {
    closeTopDialog(*current);
  } else if (current == scenes.help.lock()) {
    closeHelp(*current);
  } else if (current == scenes.menu.lock()) {
    return false;
  } else if (current == scenes.game.lock()) {
    pauseWhenReady();
  }
  return true;
}

}  // namespace shell
