/*
 * Settles the screen and view sizes at start, then hands the screen size to the display and the
 * window opener before the input manager is initialized. Screen sizes may come from the engine's
 * environment, view sizes only from the configuration, so the two can differ. Until start() has
 * run the sizes are zero.
 */
#include "fl/core/Application.hpp"

#include <algorithm>
#include <cmath>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/InputManager.hpp"

namespace fl {

void Application::start(const base::WindowConfig& config) {
  const auto& env = eng::Engine::get().env();
  int w = env.screenWidth > 0 ? env.screenWidth : config.screenWidth;
  int h = env.screenHeight > 0 ? env.screenHeight : config.screenHeight;
  // With landscape set, 1080 by 1920 becomes 1920 by 1080.
  int small = std::min(w, h), large = std::max(w, h);
  screenWidth = config.landscape ? large : small;
  screenHeight = config.landscape ? small : large;

  int s = 1;
  if (config.viewWidth > 0) {
    s = std::min(config.screenWidth / config.viewWidth, config.screenHeight / config.viewWidth);
  }
  // The whole-number division gives 0 when the view is wider than the screen; the lower bound
  // keeps the divisions below valid.
  s = std::clamp(s, 1, 2);
  viewScale = s;
  // Halves round up: 1335 at scale 2 is 667.5, which becomes 668.
  viewWidth = static_cast<int>(std::floor(config.screenWidth / static_cast<double>(s) + 0.5));
  viewHeight = static_cast<int>(std::floor(config.screenHeight / static_cast<double>(s) + 0.5));
  title = config.title;

  eng::Display::get().setSize(screenWidth, screenHeight);
  if (opener_) opener_(title, screenWidth, screenHeight);
  inputManager().initialize();
}

bool Application::isMobile() const {
  const auto& os = eng::Engine::get().env().osBrand;
  return os == "Android" || os == "iOS";
}

void Application::setClearColor(double r, double g, double b, double a) {
  eng::Display::get().setClearColor({r, g, b, a});
}

}  // namespace fl
