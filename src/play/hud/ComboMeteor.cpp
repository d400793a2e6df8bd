// The head-up display's combo meteor: it flies in from the left when a combo reaches 2 steps,
// shows the count at its spot, flashes red at a miss and flies off up and to the right when the
// combo ends. Only the first meteor of the list counts; one flying off may still be on screen
// while the next flies in.
#include "base/Geometry.hpp"
#include "base/Scalers.hpp"
#include "fl/core/Make.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/level/ComboTracker.hpp"

namespace play {
namespace {

constexpr double kFlySeconds = 0.5;
constexpr double kFlashSeconds = 0.2;

std::string comboText(int steps) {
  // Appended: GCC 12 takes an inlined `"x" + std::string` for an overlapping copy (-Wrestrict).
  std::string text = "x";
  text += std::to_string(steps);
  return text;
}

}  // namespace

void GameBoard::flyMeteor(ComboMeteor& m, double dx, double dy, double seconds,
                          std::function<void()> onArrival) {
  fl::ActionScope::cancel(m.arrival);
  for (auto* a : {&m.flight, &m.textFlight})
    if (*a) (*a)->stop();
  // The text rides on the bubble: both move by the same amount on the same curve.
  m.flight = m.sprite->moveLoc(dx, dy, seconds, eng::Ease::Linear);
  m.textFlight = m.msgCombo->moveLoc(dx, dy, seconds, eng::Ease::Linear);
  scope_.run(m.flight);
  scope_.run(m.textFlight);
  m.arrival = scope_.after(seconds, std::move(onArrival));
}

void GameBoard::showComboMessage(int steps) {
  if (steps < 2 || !layer || !controlLayer) return;
  if (comboCounting) {
    if (auto first = meteors.objectAtIndex(1)) {
      (*first)->msgCombo->setText(comboText(steps));
      const eng::Vec3& at = (*first)->sprite->loc();
      showAttention(layer, at.x, at.y, base::layoutIPhoneAdjust(200),
                    base::layoutIPhoneAdjust(200));
    }
    return;
  }
  auto m = std::make_shared<ComboMeteor>();
  const double x0 = base::layoutIPhoneAdjust(-500), y0 = 0;
  const double x1 = layout_.COMBO_METEOR_POS_X, y1 = layout_.COMBO_METEOR_POS_Y;
  m->sprite = frame("BUBBLE-COMBO.png", layer);
  m->sprite->setLoc(x0, y0);
  m->sprite->setPriority(COMBO_METEOR_LAYER);
  m->sprite->setRot(base::calcAngleRotation(x0, y0, x1, y1) + 90);
  m->msgCombo = fl::TextLabel::make(fl::Params{{"layer", controlLayer}});
  m->msgCombo->setTextSize(layout_.COMBO_MESSAGE_TEXT_FONT_SIZE);
  m->msgCombo->setFont(COMBO_FONT);
  m->msgCombo->setSize(layout_.TEXT_COMBO_MESSAGE_SIZE_W, layout_.TEXT_COMBO_MESSAGE_SIZE_H);
  m->msgCombo->setAlign("center", "center");
  m->msgCombo->setColor(1, 0.94, 0, 1);
  m->msgCombo->setText("x");
  m->msgCombo->fitHeight();
  m->msgCombo->fixScale();
  m->msgCombo->setPriority(COMBO_TEXT_LAYER);
  m->msgCombo->setLoc(x0 + base::layoutSetAttrLinkAdjust(0),
                      y0 + base::layoutSetAttrLinkAdjust(base::layoutIPhoneAdjust(5)));
  meteors.add(m);
  comboCounting = true;
  std::weak_ptr<ComboMeteor> weak = m;
  flyMeteor(*m, x1 - x0, y1 - y0, kFlySeconds, [this, weak] {
    auto arrived = weak.lock();
    if (!arrived) return;
    arrived->arrival = nullptr;
    // Only the counting meteor takes the count, and the count is the tracker's now (the steps
    // it was sent for may have changed during the flight).
    auto first = meteors.objectAtIndex(1);
    if (!first || *first != arrived || !comboCounting) return;
    showComboMessage(comboTracker().getComboCount());
  });
}

void GameBoard::showComboMiss(int steps) {
  if (steps > 0) showComboMessage(steps);
  decreaseComboEffect();
}

void GameBoard::followComboTracker() {
  auto& combo = comboTracker();
  combo.onMiss = [](int steps) { gameBoard().showComboMiss(steps); };
  combo.onEnd = [] { gameBoard().hideComboMeteor(); };
}

void GameBoard::decreaseComboEffect() {
  if (!comboCounting) return;
  auto first = meteors.objectAtIndex(1);
  if (!first) return;
  auto& m = **first;
  if (m.flash) m.flash->stop();
  m.flash = fl::Animation::make(m.sprite, kFlashSeconds, eng::Ease::Linear);
  m.flash->seekColor(1, 0, 0, 1).seekColor(1, 1, 1, 1);
  scope_.play(m.flash);
}

void GameBoard::hideComboMeteor() {
  auto first = meteors.popFirst();
  if (!first) return;
  comboCounting = false;
  std::weak_ptr<ComboMeteor> weak = *first;
  flyMeteor(**first, base::layoutIPhoneAdjust(400), -base::layoutIPhoneAdjust(400), kFlySeconds,
            [this, weak] {
              if (auto m = weak.lock()) endMeteor(*m);
            });
  flyingOff_.push_back(*first);
}

void GameBoard::endMeteor(ComboMeteor& m) {
  fl::ActionScope::cancel(m.arrival);
  for (auto* a : {&m.flight, &m.textFlight})
    if (*a) (*a)->stop();
  if (m.flash) m.flash->stop();
  if (m.msgCombo) m.msgCombo->dispose();
  if (m.sprite) m.sprite->dispose();
  m.msgCombo = nullptr;
  m.sprite = nullptr;
  std::erase_if(flyingOff_, [&m](const std::shared_ptr<ComboMeteor>& f) { return f.get() == &m; });
}

void GameBoard::destroyComboMeteors() {
  while (auto m = meteors.popFirst())
    endMeteor(**m);
  while (!flyingOff_.empty()) {
    auto keep = flyingOff_.front();
    endMeteor(*keep);
  }
  comboCounting = false;
}

}  // namespace play
