/*
 * Prepares the resources the widget tests share and delivers touches in two ways. touch()
 * dispatches directly on a widget and skips hit testing, while finger() hands the event to the
 * scene, which finds the target. sceneLayer() has to run before finger(), since it creates the
 * scene used there.
 */
#include "flx/gui/ThemedWidgetFixture.hpp"

#include "fl/core/Make.hpp"

namespace vantor::testing {

void ThemedWidgetFixture::SetUp() {
  FlFixture::SetUp();
  boot();
  writePng("skins/button-normal.png", kButtonW, kButtonH);
  writePng("skins/button-selected.png", kSelectedW, kSelectedH);
  writePng("skins/button-over.png", kButtonW, kButtonH);
  writePng("skins/button-disabled.png", kButtonW, kButtonH);
  writePng("skins/joystick_base.png", kBaseSize, kBaseSize);
  writePng("skins/joystick_knob.png", kKnobSize, kKnobSize);
  writePng("skins/panel.png", kPanelSize, kPanelSize);
  installFont("fonts/VL-PGothic.ttf");
}

bool ThemedWidgetFixture::touch(fl::EventDispatcher& target, const char* type, int idx, double x,
                                double y) {
  fl::RoutedTouchEvent e(type);
  e.idx = idx;
  e.x = x, e.y = y;
  target.dispatchEvent(e);
  // The listeners set this flag on the event itself, so it can be read once the dispatch returns.
  return e.stoped;
}

std::shared_ptr<fl::Layer> ThemedWidgetFixture::sceneLayer() {
  scene = fl::make<fl::Scene>();
  return fl::make<fl::Layer>(fl::Params{{"scene", scene}, {"touchEnabled", true}});
}

bool ThemedWidgetFixture::finger(eng::TouchPhase phase, int idx, double x, double y) {
  using fl::Event;
  fl::InputTouchEvent e(phase == eng::TouchPhase::Down   ? Event::TOUCH_DOWN
                        : phase == eng::TouchPhase::Up   ? Event::TOUCH_UP
                        : phase == eng::TouchPhase::Move ? Event::TOUCH_MOVE
                                                         : Event::TOUCH_CANCEL);
  e.idx = idx;
  // Shifts world coordinates to window ones, with the origin at (384, 512): world (110, 105)
  // becomes (494, 617).
  e.x = 384 + x;
  e.y = 512 + y;
  // The scene has one entry point per phase, which must agree with the event type chosen above.
  switch (phase) {
    case eng::TouchPhase::Down:
      scene->onTouchDown(e);
      break;
    case eng::TouchPhase::Up:
      scene->onTouchUp(e);
      break;
    case eng::TouchPhase::Move:
      scene->onTouchMove(e);
      break;
    case eng::TouchPhase::Cancel:
      scene->onTouchCancel(e);
      break;
  }
  return e.stoped;
}

}  // namespace vantor::testing
