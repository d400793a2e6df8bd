#include "StandstillWatch.hpp"

#include "play/PlayContext.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/ScoreManager.hpp"
#include "puzzle/core/Match3.hpp"

namespace vantor {
namespace {

// The score and the board's pieces into `out`; empty without a game.
void readBoardAndScore(std::vector<int>& out) {
  out.clear();
  auto& engine = play::playContext().vantorEngine;
  if (!engine || !engine->coreEngine) return;
  out.push_back(play::scoreManager().getScore());
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      out.push_back(engine->coreEngine->cell(r, c).value);
}

}  // namespace

void StandstillWatch::look(int step, RunLog& log) {
  readBoardAndScore(now_);
  if (now_ != game_ || log.lines().size() != logLines_) {
    game_.swap(now_);
    logLines_ = log.lines().size();
    lastChange_ = step;
    told_ = false;
    return;
  }
  if (told_ || step - lastChange_ < kSteps) return;
  log.line(step, "standstill: nothing in the game changed for 60 s");
  logLines_ = log.lines().size();
  told_ = true;
}

}  // namespace vantor
