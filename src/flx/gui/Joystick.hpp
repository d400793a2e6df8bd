#pragma once
// A virtual stick: a base skin the size of the box and a knob that follows one finger, limited to
// the inscribed ellipse (analog) or snapped to the centre or an edge middle (digital). Box points
// count from the box's top-left corner, x right and y down; the centre is (width / 2, height / 2).
// Every knob move reports "stickChanged"; the joystick never stops a touch event.
#include <memory>
#include <optional>
#include <string>

#include "eng/gfx/Geometry.hpp"
#include "fl/gui/Component.hpp"

namespace fl {

class Sprite;

// "stickChanged": input rates of the knob's old and new places, the new place's direction and
// whether a finger holds the stick.
class StickEvent : public Event {
 public:
  using Event::Event;
  double oldX = 0, oldY = 0, newX = 0, newY = 0;
  std::string direction;
  bool down = false;
};

class Joystick : public Component {
 public:
  static constexpr const char* EVENT_STICK_CHANGED = "stickChanged";
  static constexpr const char* STICK_CENTER = "center";
  static constexpr const char* STICK_LEFT = "left";
  static constexpr const char* STICK_TOP = "top";
  static constexpr const char* STICK_RIGHT = "right";
  static constexpr const char* STICK_BOTTOM = "bottom";
  static constexpr const char* MODE_ANALOG = "analog";
  static constexpr const char* MODE_DIGITAL = "digital";
  // The digital centre zone: half the box's half extent each way.
  static constexpr double RANGE_OF_CENTER_RATE = 0.5;

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  const std::string& getStickMode() const { return stickMode_; }
  // MODE_ANALOG or MODE_DIGITAL; raises for another name.
  void setStickMode(const std::string& mode);
  void setOnStickChanged(const Delegate& f) { setEventListener(EVENT_STICK_CHANGED, f); }

  eng::Vec2 getCenterLoc() const { return {getWidth() / 2, getHeight() / 2}; }
  eng::Vec2 getKnobLoc() const { return knobLoc_; }
  // The knob to the centre, without an event.
  void setCenterKnob();
  // The knob towards a box point; a move reports "stickChanged".
  void updateKnob(double x, double y);
  // Where the knob goes for a box point in the current mode.
  eng::Vec2 getKnobNewLoc(double x, double y) const;
  // ((x - cx) / cx, (y - cy) / cy); 0 on an axis of no extent.
  eng::Vec2 getKnobInputRate(double x, double y) const;
  // The direction of the knob's current place.
  std::string getStickDirection() const;
  bool isTouchDown() const { return touchDown_; }

  const std::shared_ptr<Sprite>& getBase() const { return base_; }
  const std::shared_ptr<Sprite>& getKnob() const { return knob_; }

 protected:
  void initInternal() override;
  void createChildren() override;
  void updateDisplay() override;
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;

 private:
  std::string directionOf(eng::Vec2 p) const;
  // A world point in box coordinates; none while the joystick's transform collapses.
  std::optional<eng::Vec2> boxPoint(double x, double y) const;
  void placeKnob(eng::Vec2 p);

  bool touchDown_ = false;
  std::optional<int> touchIndex_;
  std::string stickMode_ = MODE_ANALOG;
  std::unique_ptr<StickEvent> changeEvent_;
  eng::Vec2 knobLoc_;
  std::shared_ptr<Sprite> base_, knob_;
};

}  // namespace fl
