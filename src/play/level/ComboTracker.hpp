#pragma once
// The combo counter (`comboTracker`): one step per matching award up to 30, each step worth 20
// more bonus points; moves without a match cut it (1 step at the first miss, 5 at each later one)
// and below 2 steps the combo ends. The HUD's combo meteor follows it: the HUD sets the two
// callbacks when it is built.
#include <functional>

#include "puzzle/core/GameFlow.hpp"

namespace play {

class ComboTracker : public vantor::ComboTracker {
 public:
  static constexpr int MAX_COMBO = 30;

  void init() override;
  // Steps 0; the miss count stays.
  void reset() override { numCombo = 0; }
  void trackCombo(int count) override;
  int calculatePoints(int pointsPerStep) override { return numCombo * pointsPerStep; }
  int getComboCount() override { return numCombo; }
  void misHit() override;

  int numCombo = 0;
  int misHitCount = 0;
  std::function<void(int steps)> onMiss;  // after each miss, with the steps left
  std::function<void()> onEnd;            // when a miss ends the combo
};

ComboTracker& comboTracker();

}  // namespace play
