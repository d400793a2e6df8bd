/*
 * Runs a listener's callback; only a source given as a non-null shared pointer is checked for
 * expiry first.
 */
#include "fl/event/EventListener.hpp"

namespace fl {

void EventListener::call(Event& event) const {
  if (source.watched && source.life.expired()) return;
  callback(event);
}

}  // namespace fl
