#pragma once
// The points of the current level (`pointsManager`): what each destruction earns and how far the
// level points have come toward the level's requirement.
#include <memory>

#include "puzzle/core/GameFlow.hpp"

namespace play {

// The level points as a saved game keeps them.
struct SavePointData {
  int levelPoints = 0;
  friend bool operator==(const SavePointData&, const SavePointData&) = default;
};

class PointsManager : public vantor::PointsManager {
 public:
  // Level points 0; the requirement is 1000 + 200 per further level.
  void init(int level, int scorePerPiece) override;
  // The award of n destroyed pieces, added to the level points.
  int trackPoints(int count) override;
  // floor(level points / required points * 100); 0 without points.
  int getProgress() override;
  SavePointData getSavePointData() const { return {levelPoints}; }
  void loadData(const SavePointData& data) { levelPoints = data.levelPoints; }

  int level = 1;
  int scorePerPiece = 10;
  int requiredPoints = 1000;
  int levelPoints = 0;
};

PointsManager& pointsManager();

}  // namespace play
