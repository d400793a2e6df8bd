/*
 * Keeps the records of a screen's timers, so that those still pending can be counted or cancelled
 * together.
 */
#include "screens/SceneTimers.hpp"

#include <algorithm>

namespace screens {

std::shared_ptr<base::TimerRecord> SceneTimers::keep(std::shared_ptr<base::TimerRecord> record) {
  // A record without a timer is finished; sweeping these out on each start keeps the list from
  // growing.
  std::erase_if(records_, [](const auto& r) { return !r->timer; });
  if (record) records_.push_back(record);
  return record;
}

void SceneTimers::cancelAll() {
  for (const auto& record : records_)
    base::WLPTimer::cancelTimer(record);
  records_.clear();
}

size_t SceneTimers::pendingCount() const {
  return static_cast<size_t>(
      std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->timer; }));
}

}  // namespace screens
