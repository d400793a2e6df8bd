/*
 * Counts a displayed score toward a target by re-arming a short timer after each step. effectScore
 * is the number shown and desScore the target; a count is over when they are equal. Each call
 * replaces the pending step, so a new target continues from the number reached.
 */
#include "play/hud/SlowUpdateManager.hpp"

#include <algorithm>
#include <string>

#include "base/TextFormat.hpp"
#include "play/PlayContext.hpp"

namespace play {

SlowUpdateManager& slowUpdateManager() {
  return madeOnFirstUse(playContext().slowUpdateManager);
}

namespace {
void writeScore(fl::TextLabel& label, int score, bool separators) {
  label.setText(separators ? base::commaVvalue(static_cast<int64_t>(score))
                           : std::to_string(score));
}
}  // namespace

void SlowUpdateManager::reset() {
  cancel();
  effectScore = 0;
  desScore = 0;
}

// Sets both numbers alike, so nothing is left to count; the label itself is not written here.
void SlowUpdateManager::loadEffectScore(int score) {
  cancel();
  effectScore = score;
  desScore = score;
}

void SlowUpdateManager::cancel() {
  fl::ActionScope::cancel(timer_);
  scope_.close();
}

void SlowUpdateManager::slowEffectUpdateScore(int target, bool firstCall,
                                              std::shared_ptr<fl::TextLabel> label,
                                              bool separators) {
  fl::ActionScope::cancel(timer_);
  if (!label) return;
  // Writes the starting number even when no step follows, so the label is not left with older
  // text.
  if (firstCall) writeScore(*label, effectScore, separators);
  desScore = target;
  if (effectScore == desScore) return;
  // The last step is cut to land on the target: 95 to 120 shows 105, 115, 120.
  effectScore = effectScore < desScore ? std::min(desScore, effectScore + SCORE_COUNT_STEP)
                                       : std::max(desScore, effectScore - SCORE_COUNT_STEP);
  writeScore(*label, effectScore, separators);
  // Held weakly, so a pending step does not keep the label alive; if it has gone, the count ends.
  std::weak_ptr<fl::TextLabel> weakLabel = label;
  timer_ = scope_.after(SCORE_COUNT_STEP_SECONDS, [this, weakLabel, separators] {
    timer_ = nullptr;
    if (auto l = weakLabel.lock()) slowEffectUpdateScore(desScore, false, l, separators);
  });
}

}  // namespace play
