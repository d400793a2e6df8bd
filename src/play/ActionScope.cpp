/*
 * Timers and engine actions run in one group started under the play scene's lane, while animations
 * are tracked apart through weak pointers. after() and run() both fetch the group through group(),
 * so the scope stays usable after close(). close() and pendingCount() have to handle both stores.
 */
#include "play/ActionScope.hpp"

#include <algorithm>

#include "play/PlayScope.hpp"

namespace play {

// A group that was stopped or has lost its parent is replaced here, so callers should fetch it
// anew for each start and not keep the reference.
const std::shared_ptr<eng::ActionGroup>& ActionScope::group() {
  if (!group_ || !group_->isActive() || !group_->parent()) {
    group_ = eng::ActionGroup::make();
    group_->start(playScope().lane());
  }
  return group_;
}

std::shared_ptr<eng::Timer> ActionScope::after(double seconds, std::function<void()> fn) {
  if (seconds <= 0) {
    if (fn) fn();
    return nullptr;
  }
  auto timer = eng::Timer::make(seconds);
  timer->setOnComplete(std::move(fn));
  timer->start(group());
  return timer;
}

void ActionScope::run(const std::shared_ptr<eng::Action>& action) {
  if (action) action->start(group());
}

void ActionScope::play(const fl::Animation::Ptr& anim, std::function<void()> onComplete) {
  if (!anim) return;
  // Finished and expired entries are dropped before the new one is added, so the list does not
  // grow with each animation played.
  std::erase_if(anims_, [](const std::weak_ptr<fl::Animation>& a) {
    auto live = a.lock();
    return !live || !live->isRunning();
  });
  anims_.push_back(anim);
  auto context = std::make_shared<fl::AnimationContext>();
  if (onComplete)
    context->onComplete = [fn = std::move(onComplete)](fl::Animation&, fl::AnimationContext&) {
      fn();
    };
  anim->play(context);
}

void ActionScope::cancel(std::shared_ptr<eng::Timer>& timer) {
  if (timer) timer->stop();
  timer = nullptr;
}

void ActionScope::close() {
  // Taken out first: a stop handler that starts something lands in a fresh group.
  auto group = std::move(group_);
  // Moving the list out also keeps the loop below valid if a stop handler calls play(), which
  // changes anims_.
  auto anims = std::move(anims_);
  group_ = nullptr;
  anims_.clear();
  if (group) group->stop();
  for (auto& a : anims)
    if (auto live = a.lock()) live->stop();
}

size_t ActionScope::pendingCount() const {
  // A stopped group counts as 0; two pending timers and one running animation give 3.
  size_t n = group_ && group_->isActive() ? group_->childCount() : 0;
  for (const auto& a : anims_)
    if (auto live = a.lock(); live && live->isRunning()) ++n;
  return n;
}

}  // namespace play
