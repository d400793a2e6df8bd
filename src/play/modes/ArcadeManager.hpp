#pragma once
// The rock-collecting rules of arcade (`arcadeManager`): the rock phase of the level, the rocks
// to collect and collected, the rock a match creates, and the explanation shown once per
// installation when a phase is first reached.
#include <memory>
#include <string>

#include "puzzle/core/GameFlow.hpp"

namespace play {

class RockProgressObserver {
 public:
  virtual ~RockProgressObserver() = default;
  virtual void progressUpdate(int progress, int displayValue) = 0;
};

class ArcadeManager : public vantor::ArcadeManager {
 public:
  void init(std::weak_ptr<RockProgressObserver> observer);
  // Required and collected 0; the phase stays.
  void reset() {
    requiredStones = 0;
    stonesCount = 0;
  }
  void setRequiredStonesForLevel(int level);
  int getRequiredStones() const { return requiredStones; }
  void setStonesCount(int count) { stonesCount = count; }
  int getStonesCount() const { return stonesCount; }
  // 0 without rocks, 100 when nothing is required, else floor(collected / required * 100).
  int getProgress() const;
  int getTimeLimitForLevel(int level) const;
  int getDisplayStonesCount() const;
  std::string getDisplayIcon() const;

  int getGenStonesValue(int destroyedValue, int longestLine) override;
  bool reportStonesDestroyed(int value, int count) override;
  // Opens the phase's explanation when it was never shown; true when it opened. The game freezes
  // until it closes; a refused opening freezes nothing and marks nothing.
  bool showDialogMessage() override;

  int phase = 1;
  int requiredStones = 0;
  int stonesCount = 0;

 private:
  std::weak_ptr<RockProgressObserver> observer_;
};

ArcadeManager& arcadeManager();

}  // namespace play
