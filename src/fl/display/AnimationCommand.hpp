#pragma once
// One step of an Animation: four handlers and, for steps that drive one engine action (an action
// group, a timer or a frame animation), that action, whose speed follows the animation's throttle.
#include <functional>
#include <memory>

#include "eng/core/Action.hpp"

namespace fl {

class Animation;
struct AnimationContext;

struct AnimationCommand {
  // Polled once per frame after play; the run waits while it answers true.
  using Wait = std::function<bool()>;
  using Play = std::function<Wait(Animation&, AnimationContext&)>;
  using Handler = std::function<void(Animation&)>;

  Play play;  // a missing handler does nothing
  Handler stop;
  Handler resume;
  Handler pause;
  std::shared_ptr<eng::Action> action;
};

}  // namespace fl
