/*
 * Runs the timers of the play scene in one group, started under the attached parent while that is
 * active, else under the engine's default. A shared generation number backs up the group: each
 * timer remembers the number it was armed with, and reset() raises it.
 */
#include "play/PlayScope.hpp"

#include "play/PlayContext.hpp"

namespace play {

PlayScope& playScope() {
  auto& scope = playContext().scope;
  if (!scope) scope = std::make_shared<PlayScope>();
  return *scope;
}

PlayScope::~PlayScope() {
  if (group_) group_->stop();
}

const std::shared_ptr<eng::ActionGroup>& PlayScope::group() {
  // A stopped scope (its scene went, or the engine was made afresh) starts again under the
  // parent when that still runs, else under the engine's current root.
  if (!group_ || !group_->isActive() || !group_->parent()) {
    group_ = eng::ActionGroup::make();
    auto parent = parent_.lock();
    if (parent && parent->isActive())
      group_->start(parent);
    else
      group_->start();
  }
  return group_;
}

std::shared_ptr<eng::Timer> PlayScope::after(double seconds, std::function<void()> fn) {
  if (seconds <= 0) {
    if (fn) fn();
    return nullptr;
  }
  auto timer = eng::Timer::make(seconds);
  // Armed at generation 1, a timer whose scope has since been reset to 2 skips fn. The weak
  // pointer makes it skip fn too once the scope is destroyed.
  timer->setOnComplete(
      [gen = std::weak_ptr<uint64_t>(generation_), armed = *generation_, fn = std::move(fn)] {
        auto current = gen.lock();
        if (current && *current == armed && fn) fn();
      });
  timer->start(group());
  return timer;
}

void PlayScope::cancel(std::shared_ptr<eng::Timer>& timer) {
  if (timer) timer->stop();
  timer = nullptr;
}

void PlayScope::attach(const std::shared_ptr<eng::ActionGroup>& parent) {
  // Outdates the armed callbacks before the old group is stopped; the next use then starts a group
  // under the new parent.
  reset();
  parent_ = parent;
  if (group_) group_->stop();
  group_ = nullptr;
}

void PlayScope::reset() {
  ++*generation_;
  // The group itself stays in use, so later timers need no new one.
  if (group_) group_->stopChildren();
}

size_t PlayScope::pendingCount() const {
  return group_ && group_->isActive() ? group_->childCount() : 0;
}

}  // namespace play
