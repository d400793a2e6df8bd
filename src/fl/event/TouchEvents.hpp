#pragma once
// The touch and key records of the input path: what the input manager hands the scenes (window
// pixels), and what touch routers hand props and layers (layer world units).
#include <memory>
#include <vector>

#include "eng/gfx/Prop.hpp"
#include "fl/event/Event.hpp"

namespace fl {

// One finger's record, reused from its touch-down to its touch-up or cancel.
class InputTouchEvent : public Event {
 public:
  using Event::Event;
  int idx = 0;  // from 1; the mouse is 1
  double x = 0, y = 0;
  int tapCount = 1;
  double moveX = 0, moveY = 0;  // written by move events only
};

class InputKeyEvent : public Event {
 public:
  using Event::Event;
  int key = 0;
};

// One finger as a touch router sees it.
struct TouchPoint {
  int idx = 0;
  int tapCount = 1;
  double x = 0, y = 0;  // layer world units
  double oldX = 0, oldY = 0;
  double moveX = 0, moveY = 0;
  double screenX = 0, screenY = 0;        // window pixels as received
  std::weak_ptr<eng::Prop> touchingProp;  // the topmost prop under the touch-down
};

// A routed touch: the point's fields, the prop it went down on and (touch-down only) every
// active point of the router.
class RoutedTouchEvent : public Event {
 public:
  using Event::Event;
  void copyPoint(const TouchPoint& p) {
    idx = p.idx;
    tapCount = p.tapCount;
    x = p.x, y = p.y, oldX = p.oldX, oldY = p.oldY;
    moveX = p.moveX, moveY = p.moveY, screenX = p.screenX, screenY = p.screenY;
    touchingProp = p.touchingProp.lock();
  }
  int idx = 0;
  int tapCount = 1;
  double x = 0, y = 0, oldX = 0, oldY = 0, moveX = 0, moveY = 0, screenX = 0, screenY = 0;
  std::shared_ptr<eng::Prop> touchingProp;
  std::vector<std::shared_ptr<TouchPoint>> points;
};

}  // namespace fl
