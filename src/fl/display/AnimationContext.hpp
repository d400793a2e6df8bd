#pragma once
// The record of one run of an Animation: the animation keeps its flags up to date, the caller may
// set a completion callback and fields of its own.
#include <any>
#include <functional>
#include <memory>

#include "fl/event/Event.hpp"

namespace fl {

class Animation;
struct AnimationCommand;

struct AnimationContext {
  using OnComplete = std::function<void(Animation&, AnimationContext&)>;

  bool stopped = false;
  bool paused = false;
  std::shared_ptr<AnimationCommand> currentCommand;  // the command in progress
  OnComplete onComplete;                             // called once when the run completes
  std::any object;                                   // the caller's own field
};

// Dispatched by an animation when a run completes (type Event::COMPLETE).
class AnimationEvent : public Event {
 public:
  explicit AnimationEvent(std::shared_ptr<AnimationContext> ctx)
      : Event(Event::COMPLETE), context(std::move(ctx)) {}
  std::shared_ptr<AnimationContext> context;
};

}  // namespace fl
