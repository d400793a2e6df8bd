#include "fl/gui/Component.hpp"

#include <algorithm>

#include "fl/gui/HitRect.hpp"
#include "fl/layout/BaseLayout.hpp"
#include "fl/manager/FocusManager.hpp"
#include "fl/manager/LayoutManager.hpp"
#include "fl/manager/ThemeManager.hpp"
#include "fl/util/PropertyUtil.hpp"

namespace fl {

const PropertyRegistry& Component::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&Group::registry());
    reg.addSetter("setEnabled", &Component::setEnabled);
    reg.addSetterFunction<Component>("setLayout", [](Component& c, const std::any& v) {
      c.setLayout(std::any_cast<std::shared_ptr<BaseLayout>>(v));
    });
    reg.addSetter("setIncludeLayout", &Component::setIncludeLayout);
    reg.addSetter("setThemeName", &Component::setThemeName);
    reg.addSetter("setCurrentState", &Component::setCurrentState);
    reg.addSetter("setFocusEnabled", &Component::setFocusEnabled);
    return reg;
  }();
  return r;
}

void Component::init(const Params& params) {
  // The params are applied once, by initComponent, when the theme and the children exist.
  Group::init(Params{});
  // The hit rectangle is there before a param sizes the component, so it takes that size.
  initInternal();
  // Before the params: their setters raise the resize, state and enabled events these handle.
  addEventListener(Event::TOUCH_DOWN, &Component::touchDownHandler, this);
  addEventListener(Event::TOUCH_UP, &Component::touchUpHandler, this);
  addEventListener(Event::TOUCH_MOVE, &Component::touchMoveHandler, this);
  addEventListener(Event::TOUCH_CANCEL, &Component::touchCancelHandler, this);
  addEventListener(RESIZE, &Component::resizeHandler, this);
  addEventListener(STATE_CHANGED, &Component::stateChangedHandler, this);
  addEventListener(ENABLED_CHANGED, &Component::enabledChangedHandler, this);
  initComponent(params);
}

void Component::initInternal() {
  hitRect_ = HitRect::make();
  Group::addChild(hitRect_);
}

void Component::initComponent(const Params& params) {
  if (initialized_) return;
  if (const std::any* name = params.find("themeName"))
    themeName_ = valueAs<std::string>(*name, "themeName");
  theme_ = ThemeManager::get().getComponentTheme(themeName_).value_or(eng::TValue::table());
  if (const std::any* styles = params.find("styles")) styles_ = std::any_cast<eng::TValue>(*styles);
  // The children take their skins from the theme and styles; the other params come after them,
  // since a setter may reach a child, and the first validation sees every param.
  createChildren();
  PropertyUtil::setProperties(*this, params);
  invalidateAll();
  initialized_ = true;
}

void Component::invalidateDisplay() {
  displayInvalid_ = true;
  LayoutManager::get().invalidateDisplay(selfComponent());
}

void Component::invalidateLayout() {
  // A component's size feeds its parent's layout (a box grows to its content), so every component
  // ancestor lays out again too.
  if (auto parent = std::dynamic_pointer_cast<Component>(getParent())) parent->invalidateLayout();
  LayoutManager::get().invalidateLayout(selfComponent());
  layoutInvalid_ = true;
}

void Component::invalidateAll() {
  invalidateDisplay();
  invalidateLayout();
}

void Component::validateDisplay(bool updateChildrenFlag) {
  if (updateChildrenFlag) {
    for (const auto& child : getChildren())
      if (auto c = std::dynamic_pointer_cast<Component>(child)) c->validateDisplay(true);
  }
  if (!displayInvalid_) return;
  updateDisplay();
  displayInvalid_ = false;
}

void Component::validateLayout(bool updateChildrenFlag) {
  // Children first: a layout places its children by their sizes, which their own layouts settle.
  if (updateChildrenFlag) {
    for (const auto& child : getChildren())
      if (auto c = std::dynamic_pointer_cast<Component>(child)) c->validateLayout(true);
  }
  if (!layoutInvalid_) return;
  updateLayout();
  layoutInvalid_ = false;
}

// The look before the layout: a display update can resize the component (a skin at its texture's
// size), and the layout then works with that size.
void Component::validateAll() {
  validateDisplay();
  validateLayout();
}

void Component::updateComponent() {
  updateDisplay();
  updateLayout();
}

void Component::updateLayout() {
  if (layout_) layout_->update(*this);
}

void Component::dispatchChildEvent(const std::shared_ptr<DisplayObject>& child, const char* onChild,
                                   const char* onSelf) {
  child->dispatchEvent(onChild);
  dispatchEvent(onSelf);
  invalidateLayout();
}

bool Component::addChild(const std::shared_ptr<DisplayObject>& child) {
  if (!Group::addChild(child)) return false;
  dispatchChildEvent(child, ADDED, CHILD_ADDED);
  return true;
}

// The hit rectangle stays: without it only the drawn parts of the children would take touches.
bool Component::removeChild(const std::shared_ptr<DisplayObject>& child) {
  if (child == hitRect_ || !Group::removeChild(child)) return false;
  dispatchChildEvent(child, REMOVED, CHILD_REMOVED);
  return true;
}

std::vector<std::shared_ptr<DisplayObject>> Component::getLayoutChildren() const {
  std::vector<std::shared_ptr<DisplayObject>> out;
  for (const auto& child : getChildren()) {
    if (child == hitRect_) continue;
    auto c = std::dynamic_pointer_cast<Component>(child);
    if (!c || c->isIncludeLayout()) out.push_back(child);
  }
  return out;
}

void Component::setCurrentState(const std::string& state) {
  // No event for the same state, so callers may set it freely without a restyle each time.
  if (state == currentState_) return;
  currentState_ = state;
  StateChangedEvent e(STATE_CHANGED);
  e.state = state;
  dispatchEvent(e);
  invalidateDisplay();
}

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  dispatchEvent(ENABLED_CHANGED);
  setCurrentState(on ? STATE_NORMAL : STATE_DISABLED);
  invalidateDisplay();
}

void Component::setSize(std::optional<double> width, std::optional<double> height) {
  const double oldW = getWidth(), oldH = getHeight();
  const double w = std::max(width.value_or(oldW), 0.0);
  const double h = std::max(height.value_or(oldH), 0.0);
  if (w == oldW && h == oldH) return;  // unchanged: no resize event, no layout pass
  Group::setSize(std::optional(w), std::optional(h));
  ResizeEvent e(RESIZE);
  e.oldWidth = oldW, e.oldHeight = oldH, e.newWidth = w, e.newHeight = h;
  dispatchEvent(e);
  invalidateDisplay();
  invalidateLayout();
  // The whole area takes touches, whatever the children draw.
  if (auto rect = std::dynamic_pointer_cast<HitRect>(hitRect_)) rect->setRectSize(w, h);
}

void Component::setLayout(std::shared_ptr<BaseLayout> layout) {
  layout_ = std::move(layout);
  invalidateLayout();
}

void Component::setIncludeLayout(bool on) {
  includeLayout_ = on;
  invalidateLayout();
}

void Component::setTheme(const eng::TValue& theme) {
  if (theme == theme_) return;
  theme_ = theme;
  invalidateDisplay();
}

void Component::setStyles(const eng::TValue& styles) {
  if (!styles.isTable()) throw ProgrammingError("setStyles: styles nil value!");
  if (styles == styles_) return;
  styles_ = styles;
  invalidateDisplay();
}

void Component::setStyle(const std::string& state, const std::string& name, eng::TValue value) {
  eng::TValue stateStyles = styles_[state];
  if (!stateStyles.isTable()) stateStyles = eng::TValue::table();
  stateStyles.set(name, std::move(value));
  styles_.set(state, std::move(stateStyles));
  invalidateDisplay();
}

std::optional<eng::TValue> Component::getStyle(std::string_view name,
                                               std::optional<std::string> state) const {
  const std::string& s = state ? *state : currentState_;
  // Own styles win over the theme's; a style the theme lacks for the state is its normal one.
  for (const eng::TValue* table : {&styles_[s], &theme_[s], &theme_[STATE_NORMAL]}) {
    const eng::TValue& v = (*table)[name];
    if (!v.isNil()) return v;
  }
  return std::nullopt;
}

void Component::setEventListener(const std::string& eventName, const Delegate& func) {
  auto it = keptListeners_.find(eventName);
  if (it != keptListeners_.end()) {
    // The same function again keeps its place among the listeners instead of moving to the end.
    if (func && it->second == func) return;
    removeEventListener(eventName, it->second);
    keptListeners_.erase(it);
  }
  if (!func) return;
  keptListeners_.emplace(eventName, func);
  addEventListener(eventName, func);
}

FocusManager& Component::getFocusManager() const {
  return FocusManager::get();
}

void Component::setFocus(bool on) {
  getFocusManager().setFocus(on ? selfComponent() : nullptr);
}

bool Component::isFocus() const {
  return getFocusManager().getFocus().get() == this;
}

void Component::setFocusEnabled(bool on) {
  focusEnabled_ = on;
  if (!on && isFocus()) getFocusManager().setFocus(nullptr);
}

}  // namespace fl
