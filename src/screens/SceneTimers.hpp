#pragma once
// One-shot timers a screen starts for itself. Each callback runs only while its owner still
// lives, and cancelAll() at the owner's teardown stops every one still pending, so no timer acts
// on a screen that has gone.
#include <functional>
#include <memory>
#include <vector>

#include "base/WLPTimer.hpp"

namespace screens {

class SceneTimers {
 public:
  template <typename Owner>
  std::shared_ptr<base::TimerRecord> start(double seconds, const std::shared_ptr<Owner>& owner,
                                           std::function<void(Owner&)> callback) {
    std::weak_ptr<Owner> weak = owner;
    return keep(base::WLPTimer::startTimer(seconds, [weak, callback = std::move(callback)] {
      if (auto o = weak.lock()) callback(*o);
    }));
  }
  void cancelAll();
  // Timers started and not yet fired or cancelled.
  size_t pendingCount() const;

 private:
  std::shared_ptr<base::TimerRecord> keep(std::shared_ptr<base::TimerRecord> record);
  std::vector<std::shared_ptr<base::TimerRecord>> records_;
};

}  // namespace screens
