/*
 * Raises the combo on matches and cuts it on misses, reporting through optional callbacks.
 */
#include "play/level/ComboTracker.hpp"

#include <memory>

#include "play/PlayContext.hpp"

namespace play {

ComboTracker& comboTracker() {
  auto& m = playContext().comboTracker;
  if (!m) m = std::make_shared<ComboTracker>();
  return *m;
}

void ComboTracker::init() {
  numCombo = 0;
  misHitCount = 0;
}

void ComboTracker::trackCombo(int) {
  if (numCombo < MAX_COMBO) ++numCombo;
  misHitCount = 0;
}

void ComboTracker::misHit() {
  ++misHitCount;
  // From 8 steps, misses leave 7, then 2, then -3; onMiss receives that raw value before the reset
  // below.
  numCombo -= misHitCount == 1 ? 1 : 5;
  if (onMiss) onMiss(numCombo);
  if (numCombo < 2) {
    numCombo = 0;
    misHitCount = 0;
    if (onEnd) onEnd();
  }
}

}  // namespace play
