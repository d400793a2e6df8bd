#pragma once
// Game-flow services that let a board run without the play layer: a Score Panic game at level 1
// whose reports go nowhere, with no tutorial to show. The screenshot scenes stand on them until
// the real play screen exists.
#include "puzzle/core/GameFlow.hpp"

namespace vantor {

class QuietLevelManager : public LevelManager {
 public:
  // Exactly one of the three mode queries answers true, so code that tests them in any order lands
  // on the same mode.
  bool isInArcadeMode() override { return false; }
  bool isInEndlessMode() override { return false; }
  bool isInScorePanicMode() override { return true; }
  int getCurrentLevelNo() override { return 1; }
  void newGame() override {}
  void newLevel() override {}
  void startLevel() override {}
  void completeLevel() override {}
  void boardFilled() override {}
  void continueLevel() override {}
  void retryLevel() override {}
  void processGameOver() override {}
  void endGame() override {}
  void pauseLevel() override {}
  void resumeLevel() override {}
  // The duration is dropped and no timer is kept, so a freeze needs no matching unfreeze.
  void freezeLevelTimer(double) override {}
  void unFreezeLevelTimer() override {}
  void shakeScreen() override {}
  void shouldChangeBackground(bool) override {}
  void boardCleared() override {}
  void noMoves() override {}
  void doneNoMoves() override {}
  void pointsAwarded(int, int) override {}
  void comboAwarded(int, int) override {}
  void progressUpdate(int, int) override {}
};

class QuietPointsManager : public PointsManager {
 public:
  void init(int, int) override {}
  // Returns the count with no multiplier and no running total: 3 gives 3 on every call, while
  // getProgress stays at 0.
  int trackPoints(int count) override { return count; }
  int getProgress() override { return 0; }
};

class QuietComboTracker : public ComboTracker {
 public:
  void init() override {}
  void reset() override {}
  void trackCombo(int) override {}
  // Zero whatever trackCombo was told before, so combos add nothing to a score.
  int calculatePoints(int) override { return 0; }
  int getComboCount() override { return 0; }
  void misHit() override {}
};

class QuietArcadeManager : public ArcadeManager {
 public:
  bool showDialogMessage() override { return false; }
  int getGenStonesValue(int, int) override { return 0; }
  bool reportStonesDestroyed(int, int) override { return false; }
};

class QuietEndlessModeManager : public EndlessModeManager {
 public:
  int getElapseTime() override { return 0; }
};

class QuietGameHandler : public GameHandler {
 public:
  void saveGame() override {}
  // True from the first call; it does not depend on setShowedTutorial having run.
  bool showedTutorial() override { return true; }
  void setShowedTutorial() override {}
};

}  // namespace vantor
