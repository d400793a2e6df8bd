#pragma once
// Makes the Scene of an opening and binds its module.
#include <memory>
#include <string>

#include "fl/display/Scene.hpp"
#include "fl/factory/SceneModuleRegistry.hpp"

namespace fl {

class SceneFactory {
 public:
  explicit SceneFactory(
      std::shared_ptr<SceneModuleRegistry> modules = std::make_shared<SceneModuleRegistry>())
      : modules_(std::move(modules)) {}
  virtual ~SceneFactory() = default;

  // An empty name raises "name is nil!". The scene is params.sceneClass() or a plain Scene; its
  // module is params.handler or a fresh one of that name. Sets the scene's name, the module's
  // scene and params.scene.
  virtual std::shared_ptr<Scene> createScene(const std::string& name, SceneOpenParams& params);

  SceneModuleRegistry& modules() { return *modules_; }

 private:
  std::shared_ptr<SceneModuleRegistry> modules_;
};

}  // namespace fl
