#include "fl/manager/FocusManager.hpp"

#include "fl/gui/Component.hpp"

namespace fl {

FocusManager& FocusManager::get() {
  static FocusManager manager;
  return manager;
}

void FocusManager::setFocus(const std::shared_ptr<Component>& component) {
  auto current = getFocus();
  if (component == current) return;
  if (component && !component->isFocusEnabled()) return;
  if (current) current->dispatchEvent(FOCUS_OUT);
  focus_ = component;
  if (component) component->dispatchEvent(FOCUS_IN);
}

}  // namespace fl
