/*
 * Counts play seconds with a one-shot timer armed again at each step; init clears the clock, and
 * start sets it going.
 */
#include "play/modes/EndlessModeManager.hpp"

#include "fl/display/ActionScope.hpp"
#include "play/PlayContext.hpp"

namespace play {

EndlessModeManager& endlessModeManager() {
  auto& m = playContext().endlessModeManager;
  if (!m) m = std::make_shared<EndlessModeManager>();
  return *m;
}

void EndlessModeManager::init(std::weak_ptr<ZenClockObserver> observer) {
  // Cancels a tick left from an earlier run, which would otherwise count into the new one.
  pause();
  isPaused = false;
  elapseTime = 0;
  observer_ = std::move(observer);
}

void EndlessModeManager::start() {
  isPaused = false;
  step(false);
}

void EndlessModeManager::pause() {
  isPaused = true;
  fl::ActionScope::cancel(loopId);
}

void EndlessModeManager::step(bool counting) {
  if (isPaused) return;
  fl::ActionScope::cancel(loopId);
  // Armed before the observer is told, so an observer that calls pause also cancels this next
  // tick.
  loopId = playScope().after(1, [self = weak_from_this()] {
    if (auto m = self.lock()) {
      m->loopId = nullptr;
      m->step(true);
    }
  });
  if (!counting) return;
  ++elapseTime;
  if (auto o = observer_.lock()) o->updatePlayTime(true);
}

}  // namespace play
