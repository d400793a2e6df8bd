/*
 * Keeps one ScreensContext, built on first use; a reset assigns over it, so held references stay
 * valid.
 */
#include "screens/ScreensContext.hpp"

namespace screens {

namespace {
ScreensContext& storage() {
  static ScreensContext context;
  return context;
}
}  // namespace

ScreensContext& screensContext() {
  return storage();
}

void resetScreensContext() {
  storage() = ScreensContext{};
}

}  // namespace screens
