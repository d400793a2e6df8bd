/*
 * Runs the stored start or stop callback when one is set, with one function-local instance serving
 * the process.
 */
#include "eng/core/ActivityEvents.hpp"

namespace eng {

void ActivityEvents::fireStart() const {
  if (start_) start_();
}

void ActivityEvents::fireStop() const {
  if (stop_) stop_();
}

void ActivityEvents::clear() {
  start_ = nullptr;
  stop_ = nullptr;
}

ActivityEvents& activityEvents() {
  static ActivityEvents events;
  return events;
}

}  // namespace eng
