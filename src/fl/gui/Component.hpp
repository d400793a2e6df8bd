#pragma once
// The base of the GUI widgets: a group with a state, an enabled flag, a layout, theme styles and an
// invisible hit rectangle of its own size, so its whole area takes touches. Changes mark the
// display or the layout invalid; the layout manager validates marked components once per frame.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/io/TValue.hpp"
#include "fl/display/Group.hpp"
#include "fl/event/Delegate.hpp"
#include "fl/event/Event.hpp"
#include "fl/manager/LayoutClient.hpp"
#include "fl/util/Executors.hpp"

namespace fl {

class BaseLayout;
class FocusManager;

// "resize": the sizes before and after.
class ResizeEvent : public Event {
 public:
  using Event::Event;
  double oldWidth = 0, oldHeight = 0, newWidth = 0, newHeight = 0;
};

// "stateChanged": the new state.
class StateChangedEvent : public Event {
 public:
  using Event::Event;
  std::string state;
};

class Component : public Group, public LayoutClient {
 public:
  static constexpr const char* STATE_NORMAL = "normal";
  static constexpr const char* STATE_DISABLED = "disabled";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* STATE_CHANGED = "stateChanged";
  static constexpr const char* ENABLED_CHANGED = "enabledChanged";
  static constexpr const char* CHILD_ADDED = "childAdded";
  static constexpr const char* CHILD_REMOVED = "childRemoved";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Group set-up, the internal set-up, the own touch and change listeners, then initComponent.
  void init(const Params& params) override;

  void invalidateDisplay();
  // The component ancestors first (outermost queued first), then this one.
  void invalidateLayout();
  void invalidateAll();
  // With updateChildrenFlag the children validate first; the flag is cleared after the update, so
  // an update that invalidates its own component does not queue it for ever.
  void validateDisplay(bool updateChildrenFlag = false) override;
  void validateLayout(bool updateChildrenFlag = false) override;
  void validateAll();
  // updateDisplay then updateLayout, now, whatever the flags.
  void updateComponent();
  virtual void updateDisplay() {}
  virtual void updateLayout();
  bool isDisplayInvalid() const { return displayInvalid_; }
  bool isLayoutInvalid() const { return layoutInvalid_; }
  int getNestLevel() const override { return DisplayObject::getNestLevel(); }

  bool addChild(const std::shared_ptr<DisplayObject>& child) override;
  // Refuses the hit rectangle.
  bool removeChild(const std::shared_ptr<DisplayObject>& child) override;
  // The children a layout places: the included ones, never the hit rectangle.
  std::vector<std::shared_ptr<DisplayObject>> getLayoutChildren() const;
  const std::shared_ptr<DisplayObject>& getHitRect() const { return hitRect_; }

  void setCurrentState(const std::string& state);
  const std::string& getCurrentState() const { return currentState_; }
  virtual void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  // Touch and enabled both: a disabled component ends the touch bubbling.
  bool isTouchEnabled() const override { return DisplayObject::isTouchEnabled() && enabled_; }

  // Negative sides become 0 and a missing one keeps its value; a change resizes the hit rectangle
  // and dispatches "resize".
  void setSize(std::optional<double> w, std::optional<double> h) override;
  void setSize(double w, double h) { setSize(std::optional(w), std::optional(h)); }

  void setLayout(std::shared_ptr<BaseLayout> layout);
  const std::shared_ptr<BaseLayout>& getLayout() const { return layout_; }
  void setIncludeLayout(bool on);
  bool isIncludeLayout() const { return includeLayout_; }

  const eng::TValue& getTheme() const { return theme_; }
  void setTheme(const eng::TValue& theme);
  const std::string& getThemeName() const { return themeName_; }
  void setThemeName(const std::string& name) { themeName_ = name; }
  void setStyles(const eng::TValue& styles);
  void setStyle(const std::string& state, const std::string& name, eng::TValue value);
  // Own styles of the state, then the theme's of the state, then the theme's "normal"; a stored
  // false counts. None when nothing holds the name. The state defaults to the current one.
  std::optional<eng::TValue> getStyle(std::string_view name,
                                      std::optional<std::string> state = {}) const;

  // One kept listener per event name, replaced by the next (none: no kept listener).
  void setEventListener(const std::string& eventName, const Delegate& func);

  void setFocus(bool on = true);
  bool isFocus() const;
  FocusManager& getFocusManager() const;
  bool isFocusEnabled() const { return focusEnabled_; }
  void setFocusEnabled(bool on);

  // Runs func with the arguments once, later, on a new engine coroutine.
  template <typename F, typename... Args>
  void callLater(F func, Args... args) {
    Executors::callLater(std::move(func), std::move(args)...);
  }

  bool isComponent() const { return true; }

 protected:
  // Fields and the hit rectangle; subclasses extend it.
  virtual void initInternal();
  // Theme, styles, createChildren, the params, invalidateAll; once.
  virtual void initComponent(const Params& params);
  virtual void createChildren() {}

  virtual void touchDownHandler(Event&) {}
  virtual void touchUpHandler(Event&) {}
  virtual void touchMoveHandler(Event&) {}
  virtual void touchCancelHandler(Event&) {}
  virtual void resizeHandler(Event&) {}
  virtual void stateChangedHandler(Event&) {}
  virtual void enabledChangedHandler(Event&) {}

  std::shared_ptr<Component> selfComponent() {
    return std::dynamic_pointer_cast<Component>(shared_from_this());
  }

  std::string themeName_ = "Component";
  bool enabled_ = true;

 private:
  void dispatchChildEvent(const std::shared_ptr<DisplayObject>& child, const char* onChild,
                          const char* onSelf);

  eng::TValue theme_ = eng::TValue::table();
  eng::TValue styles_ = eng::TValue::table();
  std::shared_ptr<BaseLayout> layout_;
  bool includeLayout_ = true;
  bool displayInvalid_ = false;
  bool layoutInvalid_ = false;
  std::string currentState_ = STATE_NORMAL;
  std::shared_ptr<DisplayObject> hitRect_;
  bool focusEnabled_ = false;
  std::map<std::string, Delegate, std::less<>> keptListeners_;
  bool initialized_ = false;
};

}  // namespace fl
