#pragma once
// The level manager (`levelManager`): keeps the game mode and the level number and runs the
// levels of one game (new game, new level, start, completion, time-out with the "Time Up"
// dialog, retry, continue, end). It observes the level countdown, the zen clock and the rock
// rules, takes the puzzle engine's reports and drives the head-up display and the leaderboard.
#include <memory>
#include <string>

#include "eng/core/Timer.hpp"
#include "play/flow/GameSave.hpp"
#include "play/level/TimerManager.hpp"
#include "play/modes/ArcadeManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "puzzle/core/GameFlow.hpp"

namespace eng {
class Layer;
}

namespace play {

class LevelManager : public vantor::LevelManager,
                     public TimerObserver,
                     public ZenClockObserver,
                     public RockProgressObserver,
                     public std::enable_shared_from_this<LevelManager> {
 public:
  void init(std::shared_ptr<eng::Layer> boardLayer);
  void setGameMode(base::GameMode mode);
  base::GameMode getGameMode() const { return gameMode; }
  bool isInArcadeMode() override;
  bool isInEndlessMode() override { return gameMode == vantor::GAME_MODE_ENDLESS; }
  bool isInScorePanicMode() override { return gameMode == vantor::GAME_MODE_SCORE_PANIC; }
  int getCurrentLevelNo() override { return levelNo; }

  void newGame() override;
  void newLevel() override;
  void startLevel() override;
  void completeLevel() override;
  void loadLevelData(const SaveLevelData& data);
  void continueLevel() override;
  void retryLevel() override;
  void endGame() override;
  SaveLevelData getSaveLevelData() const;
  // The start of the level that follows a completed one: full time, empty counters.
  SaveLevelData getNextLevelStartData() const;
  // The level's countdown limit in the current mode.
  int getTimerLimit() const;

  void timerTick(const std::string& id, int remainingPercent, int remainingSeconds) override;
  void timerElapsed(const std::string& id) override;
  void unFreezeLevelTimer(const std::string& id) override;
  void updatePlayTime(bool checkLevelUp) override;
  void progressUpdate(int progress, int displayValue) override;
  void pointsAwarded(int points, int matchCount) override;
  void comboAwarded(int points, int comboSteps) override;
  void freezeLevelTimer(double seconds) override;
  void unFreezeLevelTimer() override;
  void processGameOver() override;
  void submitScore();
  void pauseLevel() override;
  void resumeLevel() override;
  void noMoves() override;
  void doneNoMoves() override;
  void boardCleared() override;
  void boardFilled() override;
  void shouldChangeBackground(bool flag) override { willChangeBackground = flag; }
  void shakeScreen() override;

  base::GameMode gameMode = vantor::GAME_MODE_ARCADE;
  int levelNo = 0;
  bool gameOver = false;
  bool levelCompleted = false;
  int remainingTime = 0;
  bool willChangeBackground = false;
  std::shared_ptr<eng::Layer> layer;

 private:
  // Sets the level's target in the mode's rules and shows the counter and icon.
  void setModeTarget();
  // The target, counter, icon, progress and meter, as a new or continued level shows them.
  void showModeTarget();
  // The level number and score; the zen clock runs, or the mode's target shows.
  void showLevelAndTarget();
  void rewindClock();
  void playLevelStartSound();
  void showCompletionMessage();
  void hideNoMovesText();
  // Opens "Time Up"; while a dialog blocks it, tries again until that one has closed.
  void openTimeUpDialog();
  std::shared_ptr<eng::Timer> timeUpRetry_;
};

LevelManager& levelManager();

}  // namespace play
