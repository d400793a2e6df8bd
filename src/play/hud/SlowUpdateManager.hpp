#pragma once
// The score count-up (`slowUpdateManager`): the score text runs up (or down) to the latest total
// in steps of 10 points, one step every 0.005 s, instead of jumping. One count runs at a time; a
// new target takes over from the number shown.
#include <memory>

#include "fl/display/ActionScope.hpp"
#include "fl/display/TextLabel.hpp"
#include "play/PlayContext.hpp"

namespace play {

inline constexpr int SCORE_COUNT_STEP = 10;
inline constexpr double SCORE_COUNT_STEP_SECONDS = 0.005;

class SlowUpdateManager {
 public:
  // Shown value and target 0; a count under way stops.
  void reset();
  // Shows the score at once, without counting.
  void loadEffectScore(int score);
  void slowEffectUpdateScore(int target, bool firstCall, std::shared_ptr<fl::TextLabel> label,
                             bool thousandsSeparators);
  // Stops a count under way (the play screen goes); the numbers stay.
  void cancel();

  int effectScore = 0;
  int desScore = 0;
  bool isCounting() const { return timer_ != nullptr; }

 private:
  fl::ActionScope scope_{playScope};
  std::shared_ptr<eng::Timer> timer_;
};

SlowUpdateManager& slowUpdateManager();

}  // namespace play
