/*
 * Keeps one lazily created manager whose weak reference lets a focused component be destroyed.
 */
#include "fl/manager/FocusManager.hpp"

#include "fl/gui/Component.hpp"

namespace fl {

namespace {
std::unique_ptr<FocusManager>& instance() {
  static std::unique_ptr<FocusManager> manager;
  return manager;
}
}  // namespace

FocusManager& FocusManager::get() {
  auto& m = instance();
  if (!m) m = std::make_unique<FocusManager>();
  return *m;
}

FocusManager& FocusManager::reset() {
  // References obtained earlier from `get` dangle after this.
  instance() = std::make_unique<FocusManager>();
  return *instance();
}

void FocusManager::setFocus(const std::shared_ptr<Component>& component) {
  auto current = getFocus();
  if (component == current) return;
  if (component && !component->isFocusEnabled()) return;
  // During "focusOut" `getFocus` still returns the former component; "focusIn" comes after the
  // switch.
  if (current) current->dispatchEvent(FOCUS_OUT);
  focus_ = component;
  if (component) component->dispatchEvent(FOCUS_IN);
}

}  // namespace fl
