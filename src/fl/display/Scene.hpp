#pragma once
// One open screen: a group that binds a scene module and holds the screen's layers as its
// children. The layers are parent-linked to the scene, so a fade or scale of the scene reaches
// everything it draws. The scene is the screen's size with its pivot at the centre, so it scales
// about the screen centre; its edges are the screen's edges at rest.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/gfx/Layer.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/SceneParams.hpp"

namespace fl {

class Scene : public Group {
 public:
  static constexpr const char* EVENT_CREATE = "create";
  static constexpr const char* EVENT_START = "start";
  static constexpr const char* EVENT_RESUME = "resume";
  static constexpr const char* EVENT_PAUSE = "pause";
  static constexpr const char* EVENT_STOP = "stop";
  static constexpr const char* EVENT_DESTROY = "destroy";
  static constexpr const char* EVENT_ENTER_FRAME = "enterFrame";

  Scene();
  ~Scene() override;

  // The group's set-up, then sized to the application's screen with its top-left corner at (0, 0).
  void init(const Params& params) override;

  // The module path it was opened by ("" until set through setName).
  std::string name() const { return getName().value_or(""); }
  const std::shared_ptr<SceneModule>& sceneHandler() const { return handler_; }
  void setSceneHandler(std::shared_ptr<SceneModule> handler) { handler_ = std::move(handler); }
  const std::optional<std::string>& animation() const { return animation_; }
  void setAnimation(std::optional<std::string> a) { animation_ = std::move(a); }

  // Lifecycle, called by the scene manager: the module's hook, then the event of that name.
  void onCreate(SceneOpenParams& params);
  void onStart();
  void onResume();
  void onPause();
  void onStop();
  // Hook, "destroy" event, then the scene is disposed (each layer leaves it and is emptied) and
  // the scene's actions end.
  void onDestroy();
  void onEnterFrame();

  // Input: the scene's layers' touch routers first (listeners on the scene), then the module's
  // hook unless a router stopped the event (touches: unless sensitive touch is on).
  void onTouchDown(Event& e);
  void onTouchUp(Event& e);
  void onTouchMove(Event& e);
  void onTouchCancel(Event& e);
  void onKeyDown(Event& e);
  void onKeyUp(Event& e);
  void enableSensitiveTouch(bool on) { sensitiveTouch_ = on; }
  bool sensitiveTouch() const { return sensitiveTouch_; }

  // As the group's, then the draw list is marked. A framework layer added here joins the scene
  // (its touch router listens to it); one removed leaves it.
  bool addChild(const std::shared_ptr<DisplayObject>& child) override;
  bool removeChild(const std::shared_ptr<DisplayObject>& child) override;
  // The render layers in child order (a nested scene gives its own table), then the module's
  // onRender.
  std::vector<std::shared_ptr<eng::Layer>> getRenderTable();

  // Left out of the draw list when not visible; the scene's prop and its layers are not touched.
  void setVisible(bool visible) override;
  bool getVisible() const { return visible_; }

  // Ask the scene manager to move this scene in the stack.
  void orderToFront();
  void orderToBack();

  // The scene as an engine prop (transitions tween it).
  std::shared_ptr<eng::Prop> prop() { return shared_from_this(); }
  // Colour (1, 1, 1, 1), edges at (0, 0), scale (1, 1, 1), rotation (0, 0, 0); visibility is
  // left to the caller.
  void resetLook();

  // Everything the scene's module starts here ends when the scene is destroyed.
  const std::shared_ptr<eng::ActionGroup>& actionScope() const { return actions_; }

 private:
  std::shared_ptr<Scene> sceneSelf() { return std::static_pointer_cast<Scene>(self()); }
  void routeInput(Event& e, void (SceneModule::*hook)(Event&), bool touch);

  std::shared_ptr<SceneModule> handler_;
  std::optional<std::string> animation_;
  std::shared_ptr<eng::ActionGroup> actions_ = eng::ActionGroup::make();
  bool visible_ = true;
  bool sensitiveTouch_ = false;
};

}  // namespace fl
