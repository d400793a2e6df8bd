#pragma once
// The contract every screen is written against: a module of optional hooks that the framework
// calls on its scene. A fresh instance is made at each opening, so its members start over.
#include <memory>

#include "fl/display/SceneParams.hpp"
#include "fl/event/Event.hpp"

namespace fl {

class Scene;

class SceneModule {
 public:
  virtual ~SceneModule() = default;

  virtual void onCreate(SceneOpenParams&) {}
  virtual void onStart() {}
  virtual void onResume() {}
  virtual void onPause() {}
  virtual void onStop() {}
  virtual void onDestroy() {}
  virtual void onEnterFrame() {}
  virtual void onTouchDown(Event&) {}
  virtual void onTouchUp(Event&) {}
  virtual void onTouchMove(Event&) {}
  virtual void onTouchCancel(Event&) {}
  virtual void onKeyDown(Event&) {}
  virtual void onKeyUp(Event&) {}
  virtual void onVisible(bool) {}
  virtual void onRender() {}

  // The scene this module is bound to; set before any hook runs.
  std::shared_ptr<Scene> scene() const { return scene_.lock(); }
  void setScene(const std::shared_ptr<Scene>& scene) { scene_ = scene; }

 private:
  std::weak_ptr<Scene> scene_;
};

}  // namespace fl
