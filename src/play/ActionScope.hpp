#pragma once
// What one play-screen object (the HUD, the clock, a meter, the backgrounds, the camera) has
// pending in time: its timers and engine tweens run in one action group inside the play scene's
// scope (so they freeze with the whole-game pause and end with the scene), its framework
// animations are kept to be stopped. close() ends them all without a callback, so nothing armed
// for a torn-down element fires; the next use starts a fresh group.
#include <functional>
#include <memory>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/core/Timer.hpp"
#include "fl/display/Animation.hpp"

namespace play {

class ActionScope {
 public:
  ActionScope() = default;
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;
  ~ActionScope() { close(); }

  // Calls fn after `seconds` of engine time; a span of 0 calls it inside this call and returns
  // null.
  std::shared_ptr<eng::Timer> after(double seconds, std::function<void()> fn);
  // Restarts an engine action (a prop's seek or move) inside the scope.
  void run(const std::shared_ptr<eng::Action>& action);
  // Plays the animation; onComplete runs at its natural end only.
  void play(const fl::Animation::Ptr& anim, std::function<void()> onComplete = {});
  // Stops a pending timer (nothing for none) and forgets it.
  static void cancel(std::shared_ptr<eng::Timer>& timer);
  // Ends everything pending, without callbacks.
  void close();
  // Timers and actions still pending, and animations still running (for tests).
  size_t pendingCount() const;

 private:
  const std::shared_ptr<eng::ActionGroup>& group();
  std::shared_ptr<eng::ActionGroup> group_;
  std::vector<std::weak_ptr<fl::Animation>> anims_;
};

}  // namespace play
