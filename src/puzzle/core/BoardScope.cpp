/*
 * Runs a board's actions and timers in one action group made on demand, and lets a timer's call
 * through only while the scope lives and its generation is unchanged.
 */
#include "puzzle/core/BoardScope.hpp"

#include "eng/core/Engine.hpp"

namespace vantor {

BoardScope::~BoardScope() {
  if (group_) group_->stop();
}

const std::shared_ptr<eng::ActionGroup>& BoardScope::group() {
  // A fresh engine (a restart, each test) has a new root: the group moves there.
  if (!group_ || !group_->isActive() || !group_->parent()) {
    group_ = eng::ActionGroup::make();
    group_->start();
  }
  return group_;
}

void BoardScope::run(const std::shared_ptr<eng::Action>& action) {
  action->start(group());
}

std::shared_ptr<eng::Timer> BoardScope::after(double seconds, std::function<void()> fn) {
  // Here fn runs before after() returns, so the caller gets null and has nothing to cancel.
  if (seconds <= 0) {
    if (fn) fn();
    return nullptr;
  }
  auto timer = eng::Timer::make(seconds);
  const uint64_t gen = generation_;
  timer->setOnComplete([self = weak_from_this(), gen, fn = std::move(fn)] {
    auto scope = self.lock();
    if (scope && gen == scope->generation_ && fn) fn();
  });
  run(timer);
  return timer;
}

void BoardScope::cancel(std::shared_ptr<eng::Timer>& timer) {
  if (timer) timer->stop();
  timer = nullptr;
}

void BoardScope::reset() {
  // Counting up first makes a completion that arrives during the stop already stale.
  ++generation_;
  if (group_) group_->stopChildren();
}

size_t BoardScope::pendingCount() const {
  return group_ ? group_->childCount() : 0;
}

}  // namespace vantor
