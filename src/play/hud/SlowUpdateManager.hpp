#pragma once
// The score count-up: a label counts toward the latest score in steps.
#include <memory>

#include "fl/display/TextLabel.hpp"

namespace play {

class SlowUpdateManager {
 public:
  void reset();
  // Shows the score at once, without counting.
  void loadEffectScore(int score);
  void slowEffectUpdateScore(int target, bool firstCall, std::shared_ptr<fl::TextLabel> label,
                             bool thousandsSeparators);
};

SlowUpdateManager& slowUpdateManager();

}  // namespace play
