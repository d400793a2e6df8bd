#pragma once
// The action tree: everything that takes time (timers, tweens, coroutines, particle updates) is an
// action updated once per fixed step by its parent group, rooted at the engine's replaceable root.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class ActionGroup;

class Action : public std::enable_shared_from_this<Action> {
 public:
  Action() = default;
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Starts under `parent`, or under the engine's current root when none is given. Starting a
  // running action first stops it (without callbacks) and starts it again from the beginning.
  Action& start(const std::shared_ptr<ActionGroup>& parent = nullptr);
  // Ends the action now; only onStop runs.
  void stop();
  // A paused action keeps its place in the tree but is not updated.
  void pause(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  // Started and not yet ended.
  bool isActive() const { return active_; }
  // Still doing something; for a plain action the same as isActive, for a group any busy child.
  virtual bool isBusy() const { return active_; }

  // Scales the time this action (and, for a group, every child) sees.
  void setThrottle(double throttle) { throttle_ = throttle; }
  double throttle() const { return throttle_; }

  // Natural end only (a stop calls nothing of this).
  void setOnComplete(std::function<void()> f) { onComplete_ = std::move(f); }
  // Any end, natural or stopped; runs after onComplete.
  void setOnStop(std::function<void()> f) { onStop_ = std::move(f); }

  std::shared_ptr<ActionGroup> parent() const { return parent_.lock(); }

 protected:
  // Called by start, before the action is in the tree.
  virtual void onStart() {}
  // Advances by dt seconds (already throttled); true when the action has ended naturally.
  virtual bool onUpdate(double dt) = 0;
  // Called once at any end, before the callbacks.
  virtual void onEnd(bool /*natural*/) {}
  // One update now, outside the parent's turn (an eager first run); ends the action as a step
  // would.
  void updateNow(double dt) { tick(dt); }

 private:
  friend class ActionGroup;
  void tick(double dt);
  void finish(bool natural);

  std::weak_ptr<ActionGroup> parent_;
  std::function<void()> onComplete_;
  std::function<void()> onStop_;
  double throttle_ = 1.0;
  uint64_t generation_ = 0;   // bumped at each start, so stale tree entries are recognised
  uint64_t startSerial_ = 0;  // the update during which it was started (0: outside any update)
  bool active_ = false;
  bool paused_ = false;
};

// A group updates its children in start order; it does not end by itself.
class ActionGroup : public Action {
 public:
  static std::shared_ptr<ActionGroup> make() { return std::make_shared<ActionGroup>(); }
  bool isBusy() const override;
  // Stops every child (their onStop run).
  void stopChildren();
  // Moves every running child into `other`, keeping their state (used when a frozen root is
  // restored and what started meanwhile must carry on).
  void moveChildrenTo(const std::shared_ptr<ActionGroup>& other);
  // Forgets every child without running any callback (a frozen root left behind).
  void abandonChildren();
  size_t childCount() const;
  // Updates the group as a root of the tree (the engine's root, or a tree driven by hand).
  void runAsRoot(double dt);

 protected:
  bool onUpdate(double dt) override;
  void onEnd(bool natural) override;

 private:
  friend class Action;
  struct Entry {
    std::shared_ptr<Action> action;
    uint64_t generation;
  };
  bool isCurrent(const Entry& e) const;
  void add(const std::shared_ptr<Action>& child);
  void compact();
  std::vector<Entry> children_;
  int updating_ = 0;
};

// Any action made with make<T>(...) is owned by shared pointers, as the tree expects.
template <typename T, typename... Args>
std::shared_ptr<T> makeAction(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace eng
