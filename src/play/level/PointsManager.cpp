/*
 * Turns destroyed pieces into level points and measures them against a requirement that init
 * derives from the level.
 */
#include "play/level/PointsManager.hpp"

#include "play/PlayContext.hpp"

namespace play {

PointsManager& pointsManager() {
  auto& m = playContext().pointsManager;
  if (!m) m = std::make_shared<PointsManager>();
  return *m;
}

void PointsManager::init(int lvl, int perPiece) {
  level = lvl;
  scorePerPiece = perPiece;
  // Level 3 needs 1000 + 200 * 2 = 1400.
  requiredPoints = 1000 + 200 * (lvl - 1);
  levelPoints = 0;
}

int PointsManager::trackPoints(int count) {
  const int award = count * scorePerPiece;
  levelPoints += award;
  return award;
}

int PointsManager::getProgress() {
  if (levelPoints == 0 || requiredPoints <= 0) return 0;
  // Widened before multiplying so the product cannot overflow int; the result may pass 100.
  return static_cast<int>(static_cast<long long>(levelPoints) * 100 / requiredPoints);
}

}  // namespace play
