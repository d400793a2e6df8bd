/*
 * Turns one finger's touches into presses, raises and clicks, and keeps the skin and label in step
 * with the theme. A touch-down claims the finger's index; later moves and ups act just for that
 * index until endTouch drops it. State changes go through doDownButton and doUpButton, so the
 * selected flag, the component state and the event move together. createChildren must run before
 * setText, a display update or a resize, since these dereference the children.
 */
#include "flx/gui/Button.hpp"

#include "fl/display/TextLabel.hpp"
#include "fl/display/TextureDrawable.hpp"
#include "fl/event/TouchEvents.hpp"
#include "flx/gui/ThemeStyles.hpp"

namespace fl {

const PropertyRegistry& Button::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&Component::registry());
    reg.addSetter("setText", &Button::setText);
    reg.addSetter("setToggle", &Button::setToggle);
    reg.addSetter("setSkinResizable", &Button::setSkinResizable);
    reg.addSetter("setOnClick", &Button::setOnClick);
    reg.addSetter("setOnButtonDown", &Button::setOnButtonDown);
    reg.addSetter("setOnButtonUp", &Button::setOnButtonUp);
    return reg;
  }();
  return r;
}

void Button::initInternal() {
  Component::initInternal();
  themeName_ = "Button";
}

void Button::createChildren() {
  background_ = ThemeStyles::makeSkin(ThemeStyles::string(*this, "skinClass"));
  ThemeStyles::setSkinTexture(*background_, ThemeStyles::string(*this, "skin"));
  label_ = TextLabel::make();
  label_->setAlign("center", "center");
  label_->setSize(background_->getWidth(), background_->getHeight());
  addChild(background_);
  addChild(label_);
  setSize(background_->getWidth(), background_->getHeight());
}

void Button::updateDisplay() {
  background_->setColor(ThemeStyles::color(*this, "skinColor"));
  ThemeStyles::setSkinTexture(*background_, ThemeStyles::string(*this, "skin"));
  label_->setColor(ThemeStyles::color(*this, "textColor"));
  label_->setTextSize(ThemeStyles::number(*this, "textSize"));
  label_->setFont(ThemeStyles::string(*this, "font"));
  // A resizable button keeps the size it was given; otherwise the texture sets it, and a skin with
  // no texture leaves the size alone.
  if (skinResizable_) return;
  if (auto* skin = dynamic_cast<TextureDrawable*>(background_.get()); skin && skin->getTexture())
    setSize(skin->getTexture()->width(), skin->getTexture()->height());
}

void Button::resizeHandler(Event&) {
  ThemeStyles::setSkinSize(*background_, getWidth(), getHeight());
  ThemeStyles::insetLabel(*label_, getWidth(), getHeight(),
                          ThemeStyles::padding(*this, "textPadding"));
}

void Button::setText(const std::string& text) {
  text_ = text;
  label_->setText(text);
}

void Button::setSkinResizable(bool on) {
  skinResizable_ = on;
  invalidateDisplay();
}

void Button::doDownButton() {
  if (selected_) return;
  // The flag changes before the event goes out, so a listener that calls this again returns at
  // once.
  selected_ = true;
  setCurrentState(STATE_SELECTED);
  dispatchEvent(EVENT_BUTTON_DOWN);
}

void Button::doUpButton() {
  if (!selected_) return;
  selected_ = false;
  setCurrentState(STATE_NORMAL);
  dispatchEvent(EVENT_BUTTON_UP);
}

void Button::endTouch() {
  touching_ = false;
  touchIndex_.reset();
}

void Button::release(const char* event) {
  // The touch is dropped first, so listeners of both events find isTouching() false and a later up
  // from the same finger no longer matches.
  endTouch();
  doUpButton();
  dispatchEvent(event);
}

void Button::touchDownHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (touching_) return;  // a second finger, not stopped
  e.stop();
  touchIndex_ = e.idx;
  touching_ = true;
  // A toggle keeps selected_ between touches: the first tap goes down here and stays down after
  // the finger lifts, the second finds it set and goes up.
  if (toggle_ && selected_)
    doUpButton();
  else
    doDownButton();
}

void Button::touchUpHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (touchIndex_ != e.idx) return;
  e.stop();
  // A toggle's touch ends here too, so its next tap raises it.
  if (toggle_) return endTouch();
  if (touching_) release(EVENT_CLICK);
}

void Button::touchMoveHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (touchIndex_ != e.idx) return;
  e.stop();
  // Leaving the button ends its touch: sliding back on does nothing, as the index is already
  // cleared.
  if (hitTestWorld(e.x, e.y)) return;
  if (toggle_) return endTouch();
  release(EVENT_CANCEL);
}

void Button::touchCancelHandler(Event&) {
  if (!toggle_) release(EVENT_CANCEL);
}

void Button::enabledChangedHandler(Event&) {
  if (!isEnabled()) endTouch();
}

}  // namespace fl
