#pragma once
// Routes the touches a scene offers to one layer: finds the topmost prop under the touch, bubbles
// the event from it through its touch-enabled parents, then offers it to the layer's listeners. A
// stop by the last of them stops the scene's input event.
#include <memory>
#include <vector>

#include "fl/event/TouchEvents.hpp"

namespace fl {

class EventDispatcher;
class Layer;

// The four routed events, one per kind, shared by every router (one touch is routed completely
// before the next begins).
class RoutedTouchEvents {
 public:
  RoutedTouchEvent down{Event::TOUCH_DOWN};
  RoutedTouchEvent up{Event::TOUCH_UP};
  RoutedTouchEvent move{Event::TOUCH_MOVE};
  RoutedTouchEvent cancel{Event::TOUCH_CANCEL};
};

class TouchProcessor : public std::enable_shared_from_this<TouchProcessor> {
 public:
  explicit TouchProcessor(const std::shared_ptr<Layer>& layer);

  // Moves the four handlers from the former source to this one (none: detached).
  void setEventSource(const std::shared_ptr<EventDispatcher>& source);
  std::shared_ptr<EventDispatcher> eventSource() const { return source_.lock(); }
  void dispose() { setEventSource(nullptr); }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  // Input touch events (InputTouchEvent) from the scene's dispatch.
  void touchDownHandler(Event& e);
  void touchUpHandler(Event& e);
  void touchMoveHandler(Event& e);
  void touchCancelHandler(Event& e);

  const std::vector<std::shared_ptr<TouchPoint>>& activePoints() const { return points_; }

 private:
  // The finger's active point (or a new one) moved to the event's place.
  std::shared_ptr<TouchPoint> updatePoint(const InputTouchEvent& e);
  // Steps shared by up, move and cancel: bubble from the touch-down prop and the prop now under
  // the point, then the layer; true when the input event was stopped.
  void routeLater(Event& e, RoutedTouchEvent& routed, TouchPoint& point);
  void removePoint(const std::shared_ptr<TouchPoint>& point);

  std::weak_ptr<Layer> layer_;
  std::weak_ptr<EventDispatcher> source_;
  std::vector<std::shared_ptr<TouchPoint>> points_;
  bool enabled_ = true;
};

// Dispatches the event on `from` and each parent up to the first touch-disabled display object.
void bubbleTouch(const std::shared_ptr<eng::Prop>& from, Event& event);

}  // namespace fl
