#pragma once
// The focused component, if any. The game focuses nothing; the widgets keep the contract.
#include <memory>

#include "fl/event/EventDispatcher.hpp"

namespace fl {

class Component;

class FocusManager : public EventDispatcher {
 public:
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";

  static FocusManager& get();
  // Replaces the manager with a fresh one: nothing focused, no listeners.
  static FocusManager& reset();
  // The same component again does nothing; a component whose focus is not enabled is refused.
  // The former one gets "focusOut", the new one "focusIn".
  void setFocus(const std::shared_ptr<Component>& component);
  std::shared_ptr<Component> getFocus() const { return focus_.lock(); }

 private:
  std::weak_ptr<Component> focus_;
};

}  // namespace fl
