/*
 * Creates the score total on first use and keeps it in the play context.
 */
#include "play/level/ScoreManager.hpp"

#include <memory>

#include "play/PlayContext.hpp"

namespace play {

ScoreManager& scoreManager() {
  auto& m = playContext().scoreManager;
  if (!m) m = std::make_shared<ScoreManager>();
  return *m;
}

}  // namespace play
