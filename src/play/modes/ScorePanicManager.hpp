#pragma once
// The score-panic rules (`scorePanicManager`): the level's target score and the points scored
// toward it.
namespace play {

class ScorePanicManager {
 public:
  void init() { reset(); }
  void reset() {
    attackScore = 0;
    score = 0;
  }
  void setAttackScoreForLevel(int level);
  int getAttackScore() const { return attackScore; }
  void setScore(int value) { score = value; }
  int getScore() const { return score; }
  void addScore(int points) { score += points; }
  // 0 without points; with no target set any points count as complete (100); else
  // floor(score / target * 100), above 100 past the target.
  int getProgress() const;
  int getTimeLimitForLevel(int level) const;
  // The points still needed, never below 0.
  int getDisplayScorePanic() const;

  int attackScore = 0;
  int score = 0;
};

ScorePanicManager& scorePanicManager();

}  // namespace play
