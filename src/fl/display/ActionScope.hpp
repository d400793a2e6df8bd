#pragma once
// Everything one owner (a scene, a play object, the play scene itself) has pending in time: its
// timers and engine actions run in one action group, its framework animations are kept to be
// stopped. The group runs under the parent scope's group, or under a group attached by hand, or
// else under the engine's current root; so it freezes with the whole-game pause and ends with its
// parent. close() ends everything pending without a callback, and a callback that comes late
// (its scope closed or gone) does nothing. The next use after a close, or after the parent ended,
// starts a fresh group.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "eng/core/Action.hpp"
#include "eng/core/Timer.hpp"
#include "fl/display/Animation.hpp"

namespace fl {

class ActionScope {
 public:
  // How a scope finds its parent when it starts a group: the accessor of a scope that may be
  // made afresh (a context's), so the current one is always taken.
  using ParentAccessor = ActionScope& (*)();

  ActionScope() = default;
  explicit ActionScope(ParentAccessor parent) : parent_(parent) {}
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;
  ~ActionScope() { close(); }

  // Calls fn after `seconds` of engine time, unless the scope is closed first; 0 or less calls it
  // inside this call and returns null.
  std::shared_ptr<eng::Timer> after(double seconds, std::function<void()> fn);
  // Starts an engine action (a prop's seek or move) inside the scope; a running one restarts.
  void run(const std::shared_ptr<eng::Action>& action);
  // Plays the animation; onComplete runs at its natural end only.
  void play(const Animation::Ptr& anim, std::function<void()> onComplete = {});
  // Stops a pending timer (nothing for none) and forgets it.
  static void cancel(std::shared_ptr<eng::Timer>& timer);
  // Ends everything pending, without callbacks.
  void close();
  // Closes, then runs later work under `group` (while that runs) instead of the parent scope.
  void attach(const std::shared_ptr<eng::ActionGroup>& group);
  // Timers and actions still pending, and animations still running.
  size_t pendingCount() const;
  // The group its work runs in, started on first use; child scopes run inside it.
  const std::shared_ptr<eng::ActionGroup>& lane();

 private:
  std::shared_ptr<eng::ActionGroup> parentGroup();
  // Wraps fn so that it runs only while this scope is in the generation it was armed in.
  std::function<void()> guarded(std::function<void()> fn) const;

  ParentAccessor parent_ = nullptr;
  std::weak_ptr<eng::ActionGroup> attached_;
  std::shared_ptr<eng::ActionGroup> group_;
  std::vector<std::weak_ptr<Animation>> anims_;
  std::shared_ptr<uint64_t> generation_ = std::make_shared<uint64_t>(1);
};

}  // namespace fl
