/*
 * Turns a scene's input touches into routed events for one layer. Each handler updates the
 * finger's point, sends the shared routed event up the prop's parents, then offers it to the layer
 * unless it was stopped, and passes a stop back to the input event. A touch down stores the point
 * with the prop it hit, so later moves, the up or a cancel still reach that prop after the finger
 * has left it.
 */
#include "fl/display/TouchProcessor.hpp"

#include <algorithm>

#include "fl/core/FlContext.hpp"
#include "fl/display/Layer.hpp"

namespace fl {
namespace {
RoutedTouchEvents& events() {
  return *flContext().routedTouchEvents;
}

using Handler = void (TouchProcessor::*)(Event&);
// Adding and removing listeners both walk this table, so the two can't drift apart.
constexpr std::pair<const char*, Handler> kHandlers[] = {
    {Event::TOUCH_DOWN, &TouchProcessor::touchDownHandler},
    {Event::TOUCH_UP, &TouchProcessor::touchUpHandler},
    {Event::TOUCH_MOVE, &TouchProcessor::touchMoveHandler},
    {Event::TOUCH_CANCEL, &TouchProcessor::touchCancelHandler},
};
}  // namespace

void bubbleTouch(const std::shared_ptr<eng::Prop>& from, Event& event) {
  // The shared pointer keeps the prop alive while its listeners run. Parents that aren't display
  // objects are passed through; a disabled one ends the climb before its own listeners are called.
  for (auto o = from; o; o = o->parent()) {
    auto* object = dynamic_cast<DisplayObject*>(o.get());
    if (object && !object->isTouchEnabled()) break;
    if (auto* dispatcher = dynamic_cast<EventDispatcher*>(o.get()))
      dispatcher->dispatchEvent(event);
  }
}

TouchProcessor::TouchProcessor(const std::shared_ptr<Layer>& layer) : layer_(layer) {}

void TouchProcessor::setEventSource(const std::shared_ptr<EventDispatcher>& source) {
  if (auto former = source_.lock()) {
    for (const auto& [type, handler] : kHandlers)
      former->removeEventListener(type, handler, this);
  }
  source_ = source;
  if (source) {
    // Needs a processor owned by a shared_ptr, so it can't run in the constructor. Detaching with
    // null doesn't get here.
    auto me = shared_from_this();
    for (const auto& [type, handler] : kHandlers)
      source->addEventListener(type, handler, me);
  }
}

std::shared_ptr<TouchPoint> TouchProcessor::updatePoint(const InputTouchEvent& e) {
  auto it =
      std::find_if(points_.begin(), points_.end(), [&](const auto& p) { return p->idx == e.idx; });
  bool known = it != points_.end();
  // A new point isn't stored here; touchDownHandler does that. A move or up without a known touch
  // down therefore works on a temporary point with no touchingProp.
  auto point = known ? *it : std::make_shared<TouchPoint>();
  point->idx = e.idx;
  point->tapCount = e.tapCount;
  point->oldX = point->x;
  point->oldY = point->y;
  // Without a world position the point keeps its former place, and its movement comes out as 0.
  if (auto layer = layer_.lock()) {
    if (auto world = layer->wndToWorld(e.x, e.y)) {
      point->x = world->x;
      point->y = world->y;
    }
  }
  point->screenX = e.x;
  point->screenY = e.y;
  if (known) {
    // From x 100 to 130, oldX is 100 and moveX is 30. A new point has no former place, so its
    // movement is set to 0 below.
    point->moveX = point->x - point->oldX;
    point->moveY = point->y - point->oldY;
  } else {
    point->oldX = point->x;
    point->oldY = point->y;
    point->moveX = point->moveY = 0;
  }
  return point;
}

void TouchProcessor::removePoint(const std::shared_ptr<TouchPoint>& point) {
  std::erase(points_, point);
}

void TouchProcessor::touchDownHandler(Event& e) {
  auto* input = dynamic_cast<InputTouchEvent*>(&e);
  auto layer = layer_.lock();
  if (!enabled_ || !input || !layer) return;
  layer->addTouch();
  auto point = updatePoint(*input);
  point->touchingProp = layer->propForPoint(point->x, point->y);
  // A repeated touch down of a known finger reuses its point, which mustn't be listed twice.
  if (std::find(points_.begin(), points_.end(), point) == points_.end()) points_.push_back(point);

  RoutedTouchEvent& routed = events().down;
  // The event object is shared, so a stop left from an earlier touch has to be cleared even when
  // there is no prop to bubble from.
  routed.stoped = false;
  routed.copyPoint(*point);
  routed.points = points_;
  if (routed.touchingProp) bubbleTouch(routed.touchingProp, routed);
  if (!routed.stoped) layer->dispatchEvent(routed);
  if (routed.stoped) e.stop();
}

void TouchProcessor::routeLater(Event& e, RoutedTouchEvent& routed, TouchPoint& point) {
  // Used without a null check: callers have to make sure the layer is alive.
  auto layer = layer_.lock();
  routed.stoped = false;
  routed.copyPoint(point);
  auto touching = routed.touchingProp;
  if (touching) bubbleTouch(touching, routed);
  // Looked up after the first bubbling, so it sees changes those listeners made. Pressing on one
  // prop and releasing over another informs both; the comparison keeps a single prop from being
  // served twice.
  auto under = layer->propForPoint(point.x, point.y);
  if (under && under != touching) bubbleTouch(under, routed);
  if (!routed.stoped) layer->dispatchEvent(routed);
  if (routed.stoped) e.stop();
}

void TouchProcessor::touchUpHandler(Event& e) {
  auto* input = dynamic_cast<InputTouchEvent*>(&e);
  auto layer = layer_.lock();
  if (!enabled_ || !input || !layer) return;
  auto point = updatePoint(*input);
  routeLater(e, events().up, *point);
  layer->releaseTouch();
  // Removed after routing, so the finger's next touch down starts a fresh point without old
  // movement.
  removePoint(point);
}

void TouchProcessor::touchMoveHandler(Event& e) {
  auto* input = dynamic_cast<InputTouchEvent*>(&e);
  if (!enabled_ || !input || layer_.expired()) return;
  auto point = updatePoint(*input);
  routeLater(e, events().move, *point);
}

void TouchProcessor::touchCancelHandler(Event& e) {
  auto* input = dynamic_cast<InputTouchEvent*>(&e);
  if (!enabled_ || !input || layer_.expired()) return;
  auto point = updatePoint(*input);
  routeLater(e, events().cancel, *point);
  removePoint(point);
}

}  // namespace fl
