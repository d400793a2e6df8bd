#pragma once
// The themed widgets' fixture: the desktop profile with the default theme, skins of known sizes
// and the theme's font in the resource folder, frames that validate components, and touches
// either handed straight to a widget or routed through a scene and its touch-enabled layer.
#include <memory>
#include <string>

#include "eng/input/Input.hpp"
#include "fl/FlFixture.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Scene.hpp"
#include "fl/event/TouchEvents.hpp"

namespace vantor::testing {

class ThemedWidgetFixture : public vantor::testing::FlFixture {
 protected:
  // Skin sizes written for every test; the pressed button skin differs on purpose.
  static constexpr int kButtonW = 60, kButtonH = 40;
  static constexpr int kSelectedW = 90, kSelectedH = 60;
  static constexpr int kBaseSize = 100, kKnobSize = 40;
  static constexpr int kPanelSize = 48;

  void SetUp() override;

  void frame(int n = 1) { engine().step(n); }
  // A routed touch of that kind dispatched on the target; true when it was stopped.
  static bool touch(fl::EventDispatcher& target, const char* type, int idx, double x, double y);
  // A touch-enabled layer of a fresh scene (world origin at the window's centre).
  std::shared_ptr<fl::Layer> sceneLayer();
  // An input touch at world (x, y) offered to the scene; true when it was stopped.
  bool finger(eng::TouchPhase phase, int idx, double x, double y);

  std::shared_ptr<fl::Scene> scene;
};

}  // namespace vantor::testing
