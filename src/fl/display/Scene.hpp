#pragma once
// One open screen: binds a scene module to a root prop that its layers are parent-linked to, so
// a fade or scale of the scene reaches everything it draws. The scene scales about the screen
// centre; its location is its top-left corner.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/gfx/Layer.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/SceneParams.hpp"
#include "fl/event/EventDispatcher.hpp"

namespace fl {

class Scene : public EventDispatcher, public std::enable_shared_from_this<Scene> {
 public:
  static constexpr const char* EVENT_CREATE = "create";
  static constexpr const char* EVENT_START = "start";
  static constexpr const char* EVENT_RESUME = "resume";
  static constexpr const char* EVENT_PAUSE = "pause";
  static constexpr const char* EVENT_STOP = "stop";
  static constexpr const char* EVENT_DESTROY = "destroy";
  static constexpr const char* EVENT_ENTER_FRAME = "enterFrame";

  // Sized to the screen, at (0, 0).
  Scene();
  ~Scene() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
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
  // Hook, "destroy" event, then the layers leave and are cleared and the scene's actions end.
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

  // Layers; false when already in (or, for remove, not in) the scene.
  bool addChild(const std::shared_ptr<eng::Layer>& layer, std::string name = {});
  bool removeChild(const std::shared_ptr<eng::Layer>& layer);
  const std::vector<std::shared_ptr<eng::Layer>>& children() const { return children_; }
  // The first layer added under that name, or none.
  std::shared_ptr<eng::Layer> childNamed(const std::string& name) const;
  // The layers in the order they joined, then the module's onRender.
  std::vector<std::shared_ptr<eng::Layer>> getRenderTable();

  // Left out of the draw list when not visible (the layers themselves are not touched).
  void setVisible(bool visible);
  bool getVisible() const { return visible_; }

  // Ask the scene manager to move this scene in the stack.
  void orderToFront();
  void orderToBack();

  // Geometry and colour of the scene's root prop.
  const std::shared_ptr<eng::Prop>& prop() const { return prop_; }
  double getWidth() const { return width_; }
  double getHeight() const { return height_; }
  void setLoc(double x, double y);
  eng::Vec2 getLoc() const;
  void setLeft(double x) { setLoc(x, getLoc().y); }
  void setTop(double y) { setLoc(getLoc().x, y); }
  void setScl(double x, double y, double z = 1) { prop_->setScl(x, y, z); }
  void setRot(double x, double y, double z) { prop_->setRot(x, y, z); }
  void setColor(double r, double g, double b, double a) { prop_->setColor(r, g, b, a); }
  // Colour (1, 1, 1, 1), location (0, 0), scale (1, 1, 1), rotation (0, 0, 0); visibility is
  // left to the caller.
  void resetLook();

  // Everything the scene's module starts here ends when the scene is destroyed.
  const std::shared_ptr<eng::ActionGroup>& actionScope() const { return actions_; }

 private:
  void routeInput(Event& e, void (SceneModule::*hook)(Event&), bool touch);

  std::string name_;
  std::shared_ptr<SceneModule> handler_;
  std::optional<std::string> animation_;
  std::shared_ptr<eng::Prop> prop_ = eng::Prop::make();
  std::vector<std::shared_ptr<eng::Layer>> children_;
  std::vector<std::string> childNames_;
  std::shared_ptr<eng::ActionGroup> actions_ = eng::ActionGroup::make();
  double width_ = 0;
  double height_ = 0;
  bool visible_ = true;
  bool sensitiveTouch_ = false;
};

}  // namespace fl
