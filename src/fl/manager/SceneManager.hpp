#pragma once
// The scene stack: opens scenes over or in place of the current one, closes them (at once or
// with a transition), builds the draw list and hands input and frames to the top scene only.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/core/Coroutine.hpp"
#include "eng/gfx/Layer.hpp"
#include "fl/display/Scene.hpp"
#include "fl/display/SceneParams.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/factory/SceneFactory.hpp"

namespace fl {

class InputManager;

class SceneManager : public EventDispatcher {
 public:
  // The one scene manager; made on first use. It hooks its frame loop into the engine's frames
  // and listens to the input manager (again whenever the engine or the framework context was
  // replaced). The frame loop runs outside the action tree: no whole-game pause freezes it and no
  // root left behind takes it along.
  static SceneManager& get();
  // A fresh scene manager (tests, and a restart of the app), with a frame loop of its own.
  static SceneManager& reset();

  // The engine frame-hook order of the frame loop: after layout validation.
  static constexpr int kFrameHookOrder = 1;

  SceneManager();
  ~SceneManager() override;

  // Opens `name` over the current scene; none when refused (during a transition, or when a scene
  // of that name is open).
  std::shared_ptr<Scene> openScene(const std::string& name, SceneOpenParams params = {});
  // The new scene replaces the current one.
  std::shared_ptr<Scene> openNextScene(const std::string& name, SceneOpenParams params = {});
  // Closes the current scene, or params.closingScene; returns the scene that is then current.
  // A closing scene below the top is removed and destroyed without a transition, and the current
  // scene carries on untouched.
  std::shared_ptr<Scene> closeScene(SceneCloseParams params = {});

  std::shared_ptr<Scene> getCurrentScene() const { return current_; }
  size_t getScenesCount() const { return scenes_.size(); }
  const std::vector<std::shared_ptr<Scene>>& getScenes() const { return scenes_; }
  // Bottom first.
  std::shared_ptr<Scene> findSceneByName(const std::string& name) const;
  bool isTransitioning() const { return transitioning_; }

  // The draw list is rebuilt on the next frame; forceUpdateRender rebuilds it now. The list is the
  // background layers, each visible scene's layers bottom scene first, then the front layers; a
  // scene's layer that is also a front or background layer is drawn in that place only.
  void updateRender() { dirty_ = true; }
  void forceUpdateRender();
  const std::vector<std::shared_ptr<eng::Layer>>& renderList() const { return renderList_; }

  // True when added, false when it was there already.
  bool addFrontLayer(const std::shared_ptr<eng::Layer>& layer);
  // The former position counted from 1, or 0 when absent.
  int removeFrontLayer(const std::shared_ptr<eng::Layer>& layer);
  bool addBackgroundLayer(const std::shared_ptr<eng::Layer>& layer);
  int removeBackgroundLayer(const std::shared_ptr<eng::Layer>& layer);
  const std::vector<std::shared_ptr<eng::Layer>>& getFrontLayers() const { return front_; }
  // 1-based; none out of range.
  std::shared_ptr<eng::Layer> getFrontLayerAt(size_t i) const;
  size_t getFrontLayerSize() const { return front_.size(); }
  std::shared_ptr<eng::Layer> getFrontLayer() const;
  const std::vector<std::shared_ptr<eng::Layer>>& getBackgroundLayers() const { return back_; }
  std::shared_ptr<eng::Layer> getBackgroundLayerAt(size_t i) const;
  size_t getBackgroundLayerSize() const { return back_.size(); }

  // Moves a scene (or the open scene of that name) to the top or the bottom; no hook is called.
  void orderToFront(const std::variant<std::string, std::shared_ptr<Scene>>& scene);
  void orderToBack(const std::variant<std::string, std::shared_ptr<Scene>>& scene);

  // A null factory raises "sceneFactory is nil!".
  void setSceneFactory(std::shared_ptr<SceneFactory> factory);
  SceneFactory& sceneFactory() { return *factory_; }

  // The input manager's touch and key events go to the current scene, unless a transition runs.
  void onInput(Event& e);
  // Whether it listens to the input manager of the current framework context.
  bool listensToInput() const;
  // One turn of the frame loop: rebuild a marked draw list, then the current scene's frame.
  void onFrame();

 private:
  std::shared_ptr<Scene> lookUp(const std::variant<std::string, std::shared_ptr<Scene>>& s) const;
  void removeFromStack(const std::shared_ptr<Scene>& scene);
  void finishClose(const std::shared_ptr<Scene>& closing, const std::shared_ptr<Scene>& next);
  bool framesHooked() const;
  void hookFrames();
  void listenToInput();
  void stopListeningToInput();

  std::vector<std::shared_ptr<Scene>> scenes_;
  std::shared_ptr<Scene> current_;
  std::vector<std::shared_ptr<eng::Layer>> front_;
  std::vector<std::shared_ptr<eng::Layer>> back_;
  std::vector<std::shared_ptr<eng::Layer>> renderList_;
  std::shared_ptr<SceneFactory> factory_ = std::make_shared<SceneFactory>();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  InputManager* input_ = nullptr;  // valid while inputAlive_ has not expired
  std::weak_ptr<void> inputAlive_;
  // The running close transition: its watch (held by the action tree only) and its scenes.
  struct CloseWatch {
    std::weak_ptr<eng::Coroutine> watch;
    std::shared_ptr<Scene> closing, next;
  };
  CloseWatch closeWatch_;
  int frameHook_ = 0;  // 0: never hooked
  bool transitioning_ = false;
  bool dirty_ = false;
};

}  // namespace fl
