#include "base/WLPTimer.hpp"

#include "eng/core/Engine.hpp"

namespace base {

namespace WLPTimer {

std::shared_ptr<TimerRecord> startTimer(double seconds, std::function<void()> callback) {
  if (seconds == 0) {
    if (callback) callback();
    return nullptr;
  }
  auto record = std::make_shared<TimerRecord>();
  record->id = eng::Engine::get().deviceTime();
  record->callbackFunc = callback;
  record->timer = eng::Timer::make(seconds);
  // The timer keeps the callback; the record is only watched, so dropping it never stops a timer.
  std::weak_ptr<TimerRecord> watched = record;
  record->timer->setOnComplete([watched, callback = std::move(callback)] {
    if (auto r = watched.lock()) cancelTimer(r);
    if (callback) callback();
  });
  record->timer->start();
  return record;
}

void cancelTimer(const std::shared_ptr<TimerRecord>& record) {
  if (!record || !record->timer) return;
  auto timer = std::move(record->timer);
  record->timer = nullptr;
  timer->stop();
}

}  // namespace WLPTimer

}  // namespace base
