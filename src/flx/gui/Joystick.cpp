/*
 * Maps a finger to a knob place and reports the change as rates from the centre. A touch event's
 * world point goes through boxPoint to box coordinates, getKnobNewLoc limits or snaps it, and
 * updateKnob stores it and dispatches if it differs. knobLoc_ stays in box coordinates; placeKnob
 * alone writes it and converts it for the sprite. One StickEvent, made in initInternal, is
 * refilled for each report.
 */
#include "flx/gui/Joystick.hpp"

#include <algorithm>
#include <cmath>

#include "fl/core/Make.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/event/TouchEvents.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/gui/ThemeStyles.hpp"

namespace fl {

const PropertyRegistry& Joystick::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&Component::registry());
    reg.addSetter("setStickMode", &Joystick::setStickMode);
    reg.addSetter("setOnStickChanged", &Joystick::setOnStickChanged);
    return reg;
  }();
  return r;
}

void Joystick::initInternal() {
  Component::initInternal();
  themeName_ = "Joystick";
  changeEvent_ = std::make_unique<StickEvent>(EVENT_STICK_CHANGED);
}

void Joystick::createChildren() {
  base_ = fl::make<Sprite>(Params{{"texture", ThemeStyles::string(*this, "baseSkin")}});
  knob_ = fl::make<Sprite>(Params{{"texture", ThemeStyles::string(*this, "knobSkin")}});
  addChild(base_);
  addChild(knob_);
  setSize(base_->getWidth(), base_->getHeight());
  // The centre comes from the box size, so this must follow setSize.
  setCenterKnob();
}

void Joystick::updateDisplay() {
  base_->setColor(ThemeStyles::color(*this, "baseColor"));
  base_->setTexture(ThemeStyles::string(*this, "baseSkin"));
  knob_->setColor(ThemeStyles::color(*this, "knobColor"));
  knob_->setTexture(ThemeStyles::string(*this, "knobSkin"));
  setSize(base_->getWidth(), base_->getHeight());
  placeKnob(knobLoc_);
}

void Joystick::setStickMode(const std::string& mode) {
  if (mode != MODE_ANALOG && mode != MODE_DIGITAL)
    throw ProgrammingError("Joystick: unknown stick mode " + mode);
  stickMode_ = mode;
}

void Joystick::placeKnob(eng::Vec2 p) {
  knobLoc_ = p;
  // The sprite is placed relative to the box's centre: in a 100 x 100 box, (75, 50) becomes (25,
  // 0). With no knob yet, just the place is stored.
  if (knob_) knob_->setLoc(p.x - getWidth() / 2, p.y - getHeight() / 2);
}

void Joystick::setCenterKnob() {
  placeKnob(getCenterLoc());
}

void Joystick::updateKnob(double x, double y) {
  const eng::Vec2 old = knobLoc_;
  const eng::Vec2 next = getKnobNewLoc(x, y);
  // A finger whose limited place stays the same, such as one sliding within the digital centre
  // zone, causes no event.
  if (next.x == old.x && next.y == old.y) return;
  placeKnob(next);
  // The same event object serves each report, so a listener must copy what it wants to keep.
  StickEvent& e = *changeEvent_;
  const eng::Vec2 oldRate = getKnobInputRate(old.x, old.y);
  const eng::Vec2 newRate = getKnobInputRate(next.x, next.y);
  e.oldX = oldRate.x, e.oldY = oldRate.y, e.newX = newRate.x, e.newY = newRate.y;
  e.direction = directionOf(next);
  e.down = touchDown_;
  dispatchEvent(e);
}

eng::Vec2 Joystick::getKnobNewLoc(double x, double y) const {
  const auto [cx, cy] = getCenterLoc();
  const double dx = x - cx, dy = y - cy;
  const double theta = std::atan2(std::abs(dy), std::abs(dx));
  if (stickMode_ == MODE_ANALOG) {
    // The angle gives each axis its own limit. In a 100 x 100 box, (130, 110) has dx 80 and dy 60,
    // so rx is 40 and ry 30, and the knob lands on (90, 80).
    const double rx = cx * std::cos(theta), ry = cy * std::sin(theta);
    return {std::clamp(x, cx - rx, cx + rx), std::clamp(y, cy - ry, cy + ry)};
  }
  // In a 100 x 100 box the zone runs from 25 to 75, ends excluded; (80, 60) lies outside it with
  // dx 30 over dy 10, giving (100, 50).
  const double zx = cx * RANGE_OF_CENTER_RATE, zy = cy * RANGE_OF_CENTER_RATE;
  if (cx - zx < x && x < cx + zx && cy - zy < y && y < cy + zy) return {cx, cy};
  // An exact diagonal goes to the left or right edge.
  if (std::abs(dx) >= std::abs(dy)) return {x < cx ? 0 : getWidth(), cy};
  return {cx, y < cy ? 0 : getHeight()};
}

eng::Vec2 Joystick::getKnobInputRate(double x, double y) const {
  const auto [cx, cy] = getCenterLoc();
  return {cx != 0 ? (x - cx) / cx : 0, cy != 0 ? (y - cy) / cy : 0};
}

std::string Joystick::getStickDirection() const {
  return directionOf(knobLoc_);
}

std::string Joystick::directionOf(eng::Vec2 p) const {
  const auto [cx, cy] = getCenterLoc();
  const double dx = p.x - cx, dy = p.y - cy;
  if (dx == 0 && dy == 0) return STICK_CENTER;
  // Equal distances count as top or bottom.
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? STICK_LEFT : STICK_RIGHT;
  return dy < 0 ? STICK_TOP : STICK_BOTTOM;
}

std::optional<eng::Vec2> Joystick::boxPoint(double x, double y) const {
  const auto model = worldToModel(x, y);
  if (!model) return std::nullopt;
  return eng::Vec2{model->x + getWidth() / 2, model->y + getHeight() / 2};
}

void Joystick::touchDownHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (touchDown_) return;
  const auto p = boxPoint(e.x, e.y);
  if (!p) return;  // a collapsed joystick takes no finger
  touchDown_ = true;
  touchIndex_ = e.idx;
  updateKnob(p->x, p->y);
}

void Joystick::touchMoveHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (!touchDown_ || touchIndex_ != e.idx) return;
  if (const auto p = boxPoint(e.x, e.y)) updateKnob(p->x, p->y);
}

void Joystick::touchUpHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (!touchDown_ || touchIndex_ != e.idx) return;
  // Cleared before the move, so the report of the return to the centre carries down as false.
  touchDown_ = false;
  const eng::Vec2 c = getCenterLoc();
  updateKnob(c.x, c.y);
}

void Joystick::touchCancelHandler(Event&) {
  touchDown_ = false;
  setCenterKnob();
}

}  // namespace fl
