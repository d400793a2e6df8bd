/*
 * Measures points against a target looked up by level; reset clears both, so the target must be
 * set again afterwards.
 */
#include "play/modes/ScorePanicManager.hpp"

#include <algorithm>
#include <memory>

#include "play/PlayContext.hpp"
#include "play/modes/ModesTable.hpp"

namespace play {

ScorePanicManager& scorePanicManager() {
  auto& m = playContext().scorePanicManager;
  if (!m) m = std::make_shared<ScorePanicManager>();
  return *m;
}

void ScorePanicManager::setAttackScoreForLevel(int level) {
  attackScore = scorePanicTarget(level);
}

int ScorePanicManager::getProgress() const {
  if (score == 0) return 0;
  if (attackScore == 0) return 100;
  // Multiplied in the wider type to avoid int overflow: 750 points toward 500 give 150.
  return static_cast<int>(static_cast<long long>(score) * 100 / attackScore);
}

int ScorePanicManager::getTimeLimitForLevel(int level) const {
  return scorePanicTimeLimit(level);
}

int ScorePanicManager::getDisplayScorePanic() const {
  // Past the target the difference turns negative, so it is held at 0.
  return std::max(0, attackScore - score);
}

}  // namespace play
