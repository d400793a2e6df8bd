/*
 * Counts a level's seconds down with a one-shot timer that each step arms again. init sets the
 * limit and observer, start arms the first tick, and step either uses up a freeze or takes off a
 * second and reports it. At zero, end tells the observer that time has run out.
 */
#include "play/level/TimerManager.hpp"

#include <cmath>

#include "fl/display/ActionScope.hpp"
#include "play/PlayContext.hpp"

namespace play {

TimerManager& timerManager() {
  auto& m = playContext().timerManager;
  if (!m) m = std::make_shared<TimerManager>();
  return *m;
}

void TimerManager::init(int limit, std::string timerId, std::weak_ptr<TimerObserver> observer) {
  time = limit;
  id = std::move(timerId);
  observer_ = std::move(observer);
  remainingTime = limit;
  remainingTimePercentage = 100;
  isFrozen = false;
  freezeTime = 0;
}

void TimerManager::start() {
  step(false);
}

void TimerManager::stop() {
  fl::ActionScope::cancel(countdownTimer);
}

void TimerManager::arm() {
  // The weak reference lets a pending tick do nothing once the manager has gone.
  countdownTimer = playScope().after(1, [self = weak_from_this()] {
    if (auto m = self.lock()) {
      m->countdownTimer = nullptr;
      m->step(true);
    }
  });
}

void TimerManager::step(bool counting) {
  fl::ActionScope::cancel(countdownTimer);
  if (isFrozen) {
    // freeze(3) uses three ticks to reach 0; a fourth ends the freeze, and the next one counts
    // again.
    if (freezeTime > 0) {
      --freezeTime;
      arm();
    } else {
      arm();
      // The flag still stands while the observer hears of the end (the HUD's thaw reads it).
      if (auto o = observer_.lock()) o->unFreezeLevelTimer(id);
      isFrozen = false;
    }
    return;
  }
  if (!counting) {
    arm();
    return;
  }
  --remainingTime;
  // With a limit of 60, the first tick leaves 59 and reports 98; a limit of 0 reports 0 instead of
  // dividing by it.
  remainingTimePercentage =
      time > 0 ? static_cast<int>(std::floor(remainingTime * 100.0 / time)) : 0;
  // Armed before the report, so an observer that stops the countdown also stops this step.
  if (remainingTime > 0) arm();
  if (auto o = observer_.lock()) o->timerTick(id, remainingTimePercentage, remainingTime);
  if (remainingTime <= 0) end();
}

void TimerManager::end() {
  fl::ActionScope::cancel(countdownTimer);
  if (auto o = observer_.lock()) o->timerElapsed(id);
}

void TimerManager::freeze(int duration) {
  freezeTime = duration;
  isFrozen = true;
}

void TimerManager::unFreeze() {
  // Called before the flag is cleared, the same order as when a freeze runs out in step.
  if (auto o = observer_.lock()) o->unFreezeLevelTimer(id);
  freezeTime = 0;
  isFrozen = false;
}

}  // namespace play
