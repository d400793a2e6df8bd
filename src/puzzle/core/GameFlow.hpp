#pragma once
// What the puzzle engine calls of the game flow. The play layer implements these; the puzzle
// engine only declares them, so no include runs upward.
#include <memory>
#include <vector>

#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/TutorialInfo.hpp"

namespace eng {
class Layer;
}

namespace vantor {

class LevelManager {
 public:
  virtual ~LevelManager() = default;
  virtual bool isInArcadeMode() = 0;
  virtual bool isInEndlessMode() = 0;
  virtual bool isInScorePanicMode() = 0;
  virtual int getCurrentLevelNo() = 0;
  virtual void newGame() = 0;
  virtual void newLevel() = 0;
  virtual void startLevel() = 0;
  virtual void completeLevel() = 0;
  virtual void boardFilled() = 0;
  virtual void continueLevel() = 0;
  virtual void retryLevel() = 0;
  virtual void processGameOver() = 0;
  virtual void endGame() = 0;
  virtual void pauseLevel() = 0;
  virtual void resumeLevel() = 0;
  virtual void freezeLevelTimer(double seconds) = 0;
  virtual void unFreezeLevelTimer() = 0;
  virtual void shakeScreen() = 0;
  virtual void shouldChangeBackground(bool flag) = 0;
  virtual void boardCleared() = 0;
  virtual void noMoves() = 0;
  virtual void doneNoMoves() = 0;
  virtual void pointsAwarded(int points, int matchCount) = 0;
  virtual void comboAwarded(int points, int comboNum) = 0;
  virtual void progressUpdate(int progress, int displayValue) = 0;
};

// The saved points record is the points manager's own; the puzzle engine hands it on unread.
class PointsManager {
 public:
  virtual ~PointsManager() = default;
  virtual void init(int level, int scorePerPiece) = 0;
  virtual int trackPoints(int count) = 0;
  virtual int getProgress() = 0;
};

class ComboTracker {
 public:
  virtual ~ComboTracker() = default;
  virtual void init() = 0;
  virtual void reset() = 0;
  virtual void trackCombo(int count) = 0;
  virtual int calculatePoints(int matchPoints) = 0;
  virtual int getComboCount() = 0;
  virtual void misHit() = 0;
};

class ArcadeManager {
 public:
  virtual ~ArcadeManager() = default;
  // True when it opened the explanation dialog of the current rock phase.
  virtual bool showDialogMessage() = 0;
  virtual int getGenStonesValue(int destroyedValue, int maxCount) = 0;
  // True when the level's rock target is reached.
  virtual bool reportStonesDestroyed(int value, int count) = 0;
};

class EndlessModeManager {
 public:
  virtual ~EndlessModeManager() = default;
  virtual int getElapseTime() = 0;
};

// The game controller, as far as the puzzle engine calls it; it also keeps the saved state's
// tutorial flag (read and saved through persistence).
class GameHandler {
 public:
  virtual ~GameHandler() = default;
  virtual void saveGame() = 0;
  virtual bool showedTutorial() = 0;
  // Sets the flag and saves the state.
  virtual void setShowedTutorial() = 0;
  // The automatic-hint option of the saved state (absent reads as on).
  virtual bool autoHint() { return true; }
};

// The first-game tutorial object.
class Tut {
 public:
  virtual ~Tut() = default;
  // The overlay draws on the tutorial layer, placed over the board layer.
  virtual void init(const std::shared_ptr<eng::Layer>& boardLayer,
                    const std::shared_ptr<eng::Layer>& tutorialLayer, const TutorialInfo& info) = 0;
  virtual bool start() = 0;
  virtual void wait() = 0;
  virtual void showTutForCurrentStep() = 0;
  virtual void destroy() = 0;
  virtual void hideArrow() = 0;
  virtual void addInfo(const std::vector<CellIndex>& cells) = 0;
  virtual bool isStep1() = 0;
  virtual bool isStep2() = 0;
  virtual bool isStep3() = 0;
  // Steps 1 and 2: the point (touch units) lies on the step's two cells; false otherwise.
  virtual bool isValidTouch(Point touch) = 0;
  // Step 3: the point (board-layer units) lies on the step's power-up cell; false otherwise.
  virtual bool isValidStep3(Point boardPoint) = 0;
  bool waiting = true;
  bool isAddedStep3 = false;
};

}  // namespace vantor
