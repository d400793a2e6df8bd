#pragma once
// The records given to the scene manager when a scene opens and when one closes.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace fl {

class Animation;
class Scene;
class SceneModule;
struct SceneCloseParams;

struct SceneOpenParams {
  // Stored on the scene; opening never animates.
  std::optional<std::string> animation;
  // True: the new scene replaces the current one.
  bool currentClosing = false;
  // Makes the scene object (set up, as by fl::make) instead of a plain Scene.
  std::function<std::shared_ptr<Scene>()> sceneClass;
  // A ready module instead of one made from the registry by name.
  std::shared_ptr<SceneModule> handler;
  // Written by the factory.
  std::weak_ptr<Scene> scene;
  // The module's own record (a dialog's parameters, ...).
  std::any data;
};

// A transition: (current scene, next scene or none, params) -> an animation not yet played, which
// ends when the transition is over (completed or stopped).
using SceneTransition = std::function<std::shared_ptr<Animation>(
    const std::shared_ptr<Scene>&, const std::shared_ptr<Scene>&, const SceneCloseParams&)>;

struct SceneCloseParams {
  // A transition name of SceneAnimation, or a transition function; none closes at once.
  std::variant<std::monostate, std::string, SceneTransition> animation;
  // Transition seconds; the default duration when absent.
  std::optional<double> sec;
  // A scene or a scene name; the current scene when absent.
  std::variant<std::monostate, std::string, std::shared_ptr<Scene>> closingScene;
};

}  // namespace fl
