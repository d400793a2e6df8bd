#pragma once
// Game-flow doubles that behave as the puzzle engine relies on: real points and combo arithmetic,
// the rock keeper's stone awards, and a level manager that records what it was told.
#include <string>
#include <vector>

#include "puzzle/core/GameFlow.hpp"

namespace vantor::testing {

class LevelManagerDouble : public LevelManager {
 public:
  base::GameMode mode = GAME_MODE_SCORE_PANIC;
  int level = 0;
  std::vector<std::string> calls;
  std::vector<std::pair<int, int>> points, combos;
  // Compares whole names, so a misspelt name, or a call that is not logged here such as
  // unFreezeLevelTimer, gives 0 just like one that never came.
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls)
      n += c == name;
    return n;
  }

  bool isInArcadeMode() override { return mode == GAME_MODE_ARCADE; }
  bool isInEndlessMode() override { return mode == GAME_MODE_ENDLESS; }
  bool isInScorePanicMode() override { return mode == GAME_MODE_SCORE_PANIC; }
  int getCurrentLevelNo() override { return level; }
  void newGame() override {
    calls.push_back("newGame");
    level = 1;
  }
  void newLevel() override {
    calls.push_back("newLevel");
    ++level;
  }
  void startLevel() override { calls.push_back("startLevel"); }
  void completeLevel() override { calls.push_back("completeLevel"); }
  void boardFilled() override { calls.push_back("boardFilled"); }
  void continueLevel() override { calls.push_back("continueLevel"); }
  void retryLevel() override { calls.push_back("retryLevel"); }
  void processGameOver() override { calls.push_back("processGameOver"); }
  void endGame() override { calls.push_back("endGame"); }
  void pauseLevel() override { calls.push_back("pauseLevel"); }
  void resumeLevel() override { calls.push_back("resumeLevel"); }
  void freezeLevelTimer(double) override { calls.push_back("freezeLevelTimer"); }
  void unFreezeLevelTimer() override {}
  void shakeScreen() override { calls.push_back("shakeScreen"); }
  void shouldChangeBackground(bool) override {}
  void boardCleared() override { calls.push_back("boardCleared"); }
  void noMoves() override { calls.push_back("noMoves"); }
  void doneNoMoves() override { calls.push_back("doneNoMoves"); }
  void pointsAwarded(int p, int matchCount) override { points.push_back({p, matchCount}); }
  void comboAwarded(int p, int comboNum) override { combos.push_back({p, comboNum}); }
  void progressUpdate(int, int) override {}
};

class PointsManagerDouble : public PointsManager {
 public:
  int levelPoints = 0, required = 1000;
  void init(int lvl, int) override {
    levelPoints = 0;
    // Each level asks 200 points more: level 1 needs 1000, level 3 needs 1400.
    required = 1000 + 200 * (lvl - 1);
  }
  int trackPoints(int count) override {
    levelPoints += count * 10;
    return count * 10;
  }
  // Whole percent, rounded down and not capped: 1500 points of 1000 give 150.
  int getProgress() override { return levelPoints ? levelPoints * 100 / required : 0; }
};

class ComboTrackerDouble : public ComboTracker {
 public:
  int steps = 0, maxCombo = 0;
  void init() override { steps = maxCombo = 0; }
  void reset() override {
    // The run must be folded into maxCombo before it is zeroed; a run still going is therefore not
    // in maxCombo yet.
    maxCombo = std::max(maxCombo, steps);
    steps = 0;
  }
  void trackCombo(int) override { steps = std::min(30, steps + 1); }
  // Multiplies by the steps counted so far, so it gives 0 until trackCombo has run: 3 steps at 20
  // points give 60.
  int calculatePoints(int matchPoints) override { return steps * matchPoints; }
  int getComboCount() override { return steps; }
  void misHit() override { ++misses; }
  int misses = 0;
};

class ArcadeManagerDouble : public ArcadeManager {
 public:
  int phase = 1;
  int rocks = 0, requiredRocks = 1000;
  bool showDialogMessage() override { return false; }
  int getGenStonesValue(int d, int maxCount) override {
    if (d <= MAX_PIECES) return STONE_GREY_PIECE;
    // Phase 3 has to be tested before phase 2, whose condition it also meets; otherwise black
    // would never be awarded.
    if (d == STONE_GREY_PIECE && phase >= 3)
      return maxCount > 3 ? STONE_BLACK_PIECE : STONE_BROWN_PIECE;
    if (d == STONE_GREY_PIECE && phase >= 2) return STONE_BROWN_PIECE;
    return 0;
  }
  bool reportStonesDestroyed(int value, int count) override {
    // Only one rock value counts per phase: grey in phase 1, the value one above it in phase 2.
    if (value != STONE_GREY_PIECE + phase - 1) return false;
    rocks += count;
    // Rounds down, so 999 of 1000 is 99 and not yet enough; past the goal, each counted report
    // returns true again.
    return rocks * 100 / requiredRocks >= 100;
  }
};

class EndlessDouble : public EndlessModeManager {
 public:
  int getElapseTime() override { return elapsed; }
  int elapsed = 0;
};

class GameHandlerDouble : public GameHandler {
 public:
  int saves = 0;
  bool tutorialShown = true;
  void saveGame() override { ++saves; }
  bool showedTutorial() override { return tutorialShown; }
  void setShowedTutorial() override { tutorialShown = true; }
  bool autoHint() override { return hintOn; }
  bool hintOn = true;
};

}  // namespace vantor::testing
