#pragma once
// One-shot timers on the engine's action tree: they freeze with the whole-game pause, and one
// started during a pause runs during it.
#include <functional>
#include <memory>
#include <utility>

#include "base/BindArgs.hpp"
#include "eng/core/Timer.hpp"

namespace base {

// The handle startTimer returns; held only to cancel it.
struct TimerRecord {
  double id = 0;                       // the engine's device time at the start
  std::function<void()> callbackFunc;  // the callback with its extra arguments bound
  std::shared_ptr<eng::Timer> timer;   // null once fired or cancelled
};

namespace WLPTimer {

// 0 seconds: calls the callback at once, inside this call, and returns null. Otherwise starts a
// one-shot timer; when it ends the record is cleared first, then the callback runs once. An empty
// callback makes the end do nothing.
std::shared_ptr<TimerRecord> startTimer(double seconds, std::function<void()> callback);

template <typename F, typename... Args>
requires(sizeof...(Args) > 0) std::shared_ptr<TimerRecord> startTimer(double seconds, F callback,
                                                                      Args... args) {
  return startTimer(seconds, std::function<void()>(
                                 [callback = std::move(callback),
                                  ... args = std::move(args)]() mutable { callback(args...); }));
}

// Stops a running record's timer so its callback never runs; null, fired and cancelled records
// are left alone.
void cancelTimer(const std::shared_ptr<TimerRecord>& record);

}  // namespace WLPTimer

}  // namespace base
