#pragma once
// The total score of the game (`scoreManager`).
namespace play {

class ScoreManager {
 public:
  void init() { score = 0; }
  int getScore() const { return score; }
  void setScore(int value) { score = value; }
  void updateScore(int points) { score += points; }

  int score = 0;
};

ScoreManager& scoreManager();

}  // namespace play
