/*
 * Pairs a scene with its module, each set on the other, and hands the scene back through params
 * too.
 */
#include "fl/factory/SceneFactory.hpp"

#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace fl {

std::shared_ptr<Scene> SceneFactory::createScene(const std::string& name, SceneOpenParams& params) {
  if (name.empty()) throw ProgrammingError("name is nil!");
  // Resolved before the scene is made, so an unknown module name throws with params.scene
  // untouched.
  auto handler = params.handler ? params.handler : modules_->create(name);
  auto scene = params.sceneClass ? params.sceneClass() : nullptr;
  if (!scene) scene = make<Scene>();
  scene->setName(name);
  scene->setSceneHandler(handler);
  handler->setScene(scene);
  params.scene = scene;
  return scene;
}

}  // namespace fl
