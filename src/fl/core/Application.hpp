#pragma once
// The application: fixes the screen and view sizes once, opens the window and starts the input
// manager. Every layer takes its sizes from here.
#include <functional>
#include <string>

#include "base/WindowConfig.hpp"
#include "eng/gfx/Color.hpp"
#include "fl/event/EventDispatcher.hpp"

namespace fl {

class Application : public EventDispatcher {
 public:
  // What opens the window (the desktop host sets it; headless runs keep none).
  using WindowOpener = std::function<void(const std::string& title, int width, int height)>;
  void setWindowOpener(WindowOpener opener) { opener_ = std::move(opener); }

  // Screen size from the device (the configured size where it reports none), ordered by the
  // orientation; view size and view scale from the configuration; then the window and the input.
  void start(const base::WindowConfig& config);

  bool isMobile() const;
  bool isDesktop() const { return !isMobile(); }
  bool isLandscape() const { return screenWidth > screenHeight; }
  void setClearColor(double r, double g, double b, double a);
  int getViewScale() const { return viewScale; }

  std::string title;
  int screenWidth = 0;
  int screenHeight = 0;
  int viewWidth = 0;
  int viewHeight = 0;
  int viewScale = 1;

 private:
  WindowOpener opener_;
};

}  // namespace fl
