#pragma once
// The play scene's action scope: every timer that the game flow's singletons arm runs in one
// action group under the play scene's own scope, so the scene's teardown cancels them all and a
// late callback never reaches a torn-down game. Like any engine action they freeze with the
// whole-game pause.
#include <cstdint>
#include <functional>
#include <memory>

#include "eng/core/Action.hpp"
#include "eng/core/Timer.hpp"

namespace play {

class PlayScope {
 public:
  PlayScope() = default;
  ~PlayScope();
  PlayScope(const PlayScope&) = delete;
  PlayScope& operator=(const PlayScope&) = delete;

  // Calls fn after `seconds` (at once, returning null, when 0 or less), unless the scope is reset
  // first.
  std::shared_ptr<eng::Timer> after(double seconds, std::function<void()> fn);
  // Stops a pending timer (nothing for null) and forgets it.
  static void cancel(std::shared_ptr<eng::Timer>& timer);
  // Drops everything pending and runs later timers under `parent` (the play scene's scope).
  void attach(const std::shared_ptr<eng::ActionGroup>& parent);
  // Drops everything pending without running a callback.
  void reset();
  size_t pendingCount() const;
  // The group its timers run in, started on first use; the play objects' own scopes run inside
  // it, so the scene's teardown ends theirs too.
  const std::shared_ptr<eng::ActionGroup>& lane() { return group(); }

 private:
  const std::shared_ptr<eng::ActionGroup>& group();
  std::shared_ptr<eng::ActionGroup> group_;
  std::weak_ptr<eng::ActionGroup> parent_;
  std::shared_ptr<uint64_t> generation_ = std::make_shared<uint64_t>(1);
};

// The scope of the current play scene (made on first use).
PlayScope& playScope();

}  // namespace play
