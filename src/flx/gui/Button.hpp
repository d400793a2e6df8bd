#pragma once
// The themed text button: a skin (a nine-patch in the default theme) with a centred label over
// it, its whole look read from the theme by state. A press gives "buttonDown"; a release
// "buttonUp" then "click"; moving off or a cancel "buttonUp" then "cancel". A toggle is pressed by
// one touch-down and raised by the next, and never clicks.
#include <memory>
#include <optional>
#include <string>

#include "fl/gui/Component.hpp"

namespace fl {

class TextLabel;

class Button : public Component {
 public:
  static constexpr const char* STATE_SELECTED = "selected";
  static constexpr const char* STATE_OVER = "over";
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr const char* EVENT_CANCEL = "cancel";
  static constexpr const char* EVENT_BUTTON_UP = "buttonUp";
  static constexpr const char* EVENT_BUTTON_DOWN = "buttonDown";

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setToggle(bool on) { toggle_ = on; }
  bool isToggle() const { return toggle_; }
  bool isSelected() const { return selected_; }
  bool isTouching() const { return touching_; }
  // Off: the button takes its skin image's size at the next display update.
  void setSkinResizable(bool on);

  void setOnClick(const Delegate& f) { setEventListener(EVENT_CLICK, f); }
  void setOnButtonDown(const Delegate& f) { setEventListener(EVENT_BUTTON_DOWN, f); }
  void setOnButtonUp(const Delegate& f) { setEventListener(EVENT_BUTTON_UP, f); }

  // Pressed: state "selected" and "buttonDown"; nothing when already pressed.
  void doDownButton();
  // Raised: state "normal" and "buttonUp"; nothing when not pressed.
  void doUpButton();

  const std::shared_ptr<DisplayObject>& getBackground() const { return background_; }
  const std::shared_ptr<TextLabel>& getLabel() const { return label_; }

 protected:
  void initInternal() override;
  void createChildren() override;
  void updateDisplay() override;
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;
  void resizeHandler(Event& e) override;
  void enabledChangedHandler(Event& e) override;

 private:
  void endTouch();
  // Raised, then the event.
  void release(const char* event);

  bool selected_ = false;
  bool touching_ = false;
  std::optional<int> touchIndex_;
  bool toggle_ = false;
  bool skinResizable_ = true;
  std::string text_;
  std::shared_ptr<DisplayObject> background_;
  std::shared_ptr<TextLabel> label_;
};

}  // namespace fl
