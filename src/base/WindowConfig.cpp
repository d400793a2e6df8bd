/*
 * Fills the window record from the device profile once and keeps it in the base globals, so a
 * profile computed after that call isn't picked up.
 */
#include "base/WindowConfig.hpp"

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"

namespace base {

const WindowConfig& config() {
  auto& cached = baseGlobals().config;
  if (!cached) {
    WindowConfig c;
    c.title = std::string("Willowleap : ") + (isSliderEngine() ? "Slider" : "Match");
    c.screenWidth = WLP::getViewWidth();
    c.screenHeight = WLP::getViewHeight();
    c.viewWidth = WLP::getViewHeight();
    c.landscape = WLP::isLandscape();
    cached = c;
  }
  return *cached;
}

}  // namespace base
