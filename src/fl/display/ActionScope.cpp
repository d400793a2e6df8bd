/*
 * Ties timers, actions and animations to one owner so that they can be ended together. Work enters
 * through after(), run() and play(); the first two start it in the group from lane(), the last
 * lists it in anims_. A shared generation number, raised by close(), silences callbacks armed
 * earlier.
 */
#include "fl/display/ActionScope.hpp"

#include <algorithm>

namespace fl {

// Asking the parent for its lane starts the parent's group too if none is running.
std::shared_ptr<eng::ActionGroup> ActionScope::parentGroup() {
  if (parent_) return parent_().lane();
  auto attached = attached_.lock();
  return attached && attached->isActive() ? attached : nullptr;  // none: the engine's root
}

const std::shared_ptr<eng::ActionGroup>& ActionScope::lane() {
  // A stopped group (its parent ended, or the engine was made afresh) gives way to a new one.
  if (!group_ || !group_->isActive() || !group_->parent()) {
    group_ = eng::ActionGroup::make();
    group_->start(parentGroup());
  }
  return group_;
}

// The callback holds the number weakly and never touches the scope itself, so it may outlive it.
// Armed at 1, it finds 2 after a close and does nothing; once the scope is gone the lock fails.
std::function<void()> ActionScope::guarded(std::function<void()> fn) const {
  return [gen = std::weak_ptr<uint64_t>(generation_), armed = *generation_, fn = std::move(fn)] {
    auto current = gen.lock();
    if (current && *current == armed && fn) fn();
  };
}

std::shared_ptr<eng::Timer> ActionScope::after(double seconds, std::function<void()> fn) {
  if (seconds <= 0) {
    if (fn) fn();
    return nullptr;
  }
  auto timer = eng::Timer::make(seconds);
  timer->setOnComplete(guarded(std::move(fn)));
  timer->start(lane());
  return timer;
}

void ActionScope::run(const std::shared_ptr<eng::Action>& action) {
  if (action) action->start(lane());
}

void ActionScope::play(const Animation::Ptr& anim, std::function<void()> onComplete) {
  if (!anim) return;
  // Drops finished animations at each play, so the list does not grow over a long-lived scope.
  std::erase_if(anims_, [](const std::weak_ptr<Animation>& a) {
    auto live = a.lock();
    return !live || !live->isRunning();
  });
  anims_.push_back(anim);
  auto context = std::make_shared<AnimationContext>();
  if (onComplete)
    context->onComplete = [fn = guarded(std::move(onComplete))](Animation&, AnimationContext&) {
      fn();
    };
  anim->play(context);
}

void ActionScope::cancel(std::shared_ptr<eng::Timer>& timer) {
  if (timer) timer->stop();
  timer = nullptr;
}

void ActionScope::close() {
  // Raised before anything is stopped, so a completion callback set off by the stopping already
  // counts as stale.
  ++*generation_;
  // Taken out first: a stop handler that starts something lands in a fresh group.
  auto group = std::move(group_);
  auto anims = std::move(anims_);
  group_ = nullptr;
  anims_.clear();
  if (group) group->stop();
  for (auto& a : anims)
    if (auto live = a.lock()) live->stop();
}

void ActionScope::attach(const std::shared_ptr<eng::ActionGroup>& group) {
  close();
  attached_ = group;
}

size_t ActionScope::pendingCount() const {
  // A stopped group counts as nothing, even while group_ still holds it.
  size_t n = group_ && group_->isActive() ? group_->childCount() : 0;
  for (const auto& a : anims_)
    if (auto live = a.lock(); live && live->isRunning()) ++n;
  return n;
}

}  // namespace fl
