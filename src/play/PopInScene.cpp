/*
 * Opens a scene with the "popIn" animation and builds the dialog record that callers such as
 * pauseGame() pass to it as data.
 */
#include "play/PopInScene.hpp"

#include "fl/manager/SceneManager.hpp"

namespace play {

std::shared_ptr<fl::Scene> popInScene(const char* name, std::any data,
                                      std::weak_ptr<fl::Scene>& entry) {
  fl::SceneOpenParams open;
  open.animation = "popIn";
  open.data = std::move(data);
  auto scene = fl::SceneManager::get().openScene(name, std::move(open));
  // A null result tells the caller that nothing opened, so pauseGame() can resume the engine
  // itself.
  if (scene) entry = scene;
  return scene;
}

std::shared_ptr<shell::DialogParams> popInDialog(std::string dialogId, std::string title) {
  auto params = std::make_shared<shell::DialogParams>();
  params->dialogId = std::move(dialogId);
  params->title = std::move(title);
  params->animation = "popIn";
  return params;
}

}  // namespace play
