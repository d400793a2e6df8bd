#include "eng/core/Action.hpp"

#include <algorithm>

#include "eng/core/Engine.hpp"

namespace eng {

Action& Action::start(const std::shared_ptr<ActionGroup>& parent) {
  auto group = parent ? parent : Engine::get().root();
  if (active_) {
    active_ = false;  // a restart: the old tree entry goes stale, no callback runs
  }
  ++generation_;
  parent_ = group;
  Engine& engine = Engine::get();
  startSerial_ = engine.isUpdating() ? engine.updateSerial() : 0;
  onStart();
  active_ = true;
  if (group) group->add(shared_from_this());
  return *this;
}

void Action::stop() {
  if (active_) finish(false);
}

void Action::tick(double dt) {
  if (!active_ || paused_) return;
  if (onUpdate(dt * throttle_) && active_) finish(true);
}

void Action::finish(bool natural) {
  active_ = false;
  onEnd(natural);
  // Copies: a callback may restart this action and set new callbacks.
  auto self = shared_from_this();
  if (natural && onComplete_) {
    auto f = onComplete_;
    f();
  }
  if (onStop_) {
    auto f = onStop_;
    f();
  }
}

bool ActionGroup::isCurrent(const Entry& e) const {
  // An entry is made only where the action's parent is set (a start or a move), and each of
  // these gives the action a new generation: an entry whose generation still matches is in the
  // action's one parent, with no need to look the parent up.
  return e.action->active_ && e.action->generation_ == e.generation;
}

bool ActionGroup::isBusy() const {
  if (!isActive()) return false;
  for (const auto& e : children_) {
    if (isCurrent(e) && e.action->isBusy()) return true;
  }
  return false;
}

size_t ActionGroup::childCount() const {
  size_t n = 0;
  for (const auto& e : children_)
    n += isCurrent(e) ? 1 : 0;
  return n;
}

void ActionGroup::add(const std::shared_ptr<Action>& child) {
  children_.push_back({child, child->generation_});
}

bool ActionGroup::onUpdate(double dt) {
  Engine& engine = Engine::get();
  uint64_t serial = engine.updateSerial();
  ++updating_;
  // Index loop: children added meanwhile land at the end and wait for the next step. No entry
  // leaves the list while it is updated (see compact), so the entry keeps its action alive.
  for (size_t i = 0; i < children_.size(); ++i) {
    const Entry& e = children_[i];
    if (!isCurrent(e)) continue;
    Action* action = e.action.get();
    if (action->startSerial_ != 0 && action->startSerial_ == serial) continue;
    action->tick(dt);
  }
  --updating_;
  if (updating_ == 0) compact();
  return false;
}

void ActionGroup::runAsRoot(double dt) {
  active_ = true;
  if (!paused_) onUpdate(dt * throttle());
}

void ActionGroup::compact() {
  std::erase_if(children_, [this](const Entry& e) { return !isCurrent(e); });
}

void ActionGroup::onEnd(bool) {
  stopChildren();
}

void ActionGroup::stopChildren() {
  auto copy = children_;
  for (auto& e : copy) {
    if (isCurrent(e)) e.action->stop();
  }
  if (updating_ == 0) compact();
}

void ActionGroup::moveChildrenTo(const std::shared_ptr<ActionGroup>& other) {
  if (!other || other.get() == this) return;
  for (auto& e : children_) {
    if (!isCurrent(e)) continue;
    // A new generation leaves this entry stale, should this group be in its update now.
    Action& action = *e.action;
    action.parent_ = other;
    other->children_.push_back({e.action, ++action.generation_});
  }
  if (updating_ == 0) children_.clear();
}

void ActionGroup::abandonChildren() {
  for (auto& e : children_) {
    if (!isCurrent(e)) continue;
    e.action->active_ = false;
    if (auto g = std::dynamic_pointer_cast<ActionGroup>(e.action)) g->abandonChildren();
  }
  if (updating_ == 0) children_.clear();
}

}  // namespace eng
