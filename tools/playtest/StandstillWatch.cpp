#include "StandstillWatch.hpp"

#include <string>
#include <utility>

#include "play/PlayContext.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/ScoreManager.hpp"
#include "puzzle/core/Match3.hpp"
#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/rules/MatchFinder.hpp"
#include "puzzle/rules/SwapRules.hpp"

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

// What a player would see as the reason, where the board shows one: in the match game, a hint
// whose swap makes no line (the swap reverts and the same hint comes back).
std::string visibleCause() {
  auto& ctx = play::playContext();
  if (!ctx.vantorEngine || !ctx.vantorEngine->coreEngine || !ctx.puzzleContext ||
      ctx.puzzleContext->engineType != EngineType::Swap)
    return {};
  BoardView board = ctx.vantorEngine->coreEngine->view();
  const auto hint = swap::findHint(board);
  if (!hint) return {};
  const auto [a, b] = *hint;
  std::swap(board.at(a), board.at(b));
  if (checkMatch(board, a, 3, sideToward(a, b)) || checkMatch(board, b, 3, sideToward(b, a)))
    return {};
  return "; the hinted swap (" + std::to_string(a.row) + "," + std::to_string(a.col) + ")-(" +
         std::to_string(b.row) + "," + std::to_string(b.col) + ") makes no line";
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
  log.line(step, "standstill: nothing in the game changed for 60 s" + visibleCause());
  logLines_ = log.lines().size();
  told_ = true;
}

}  // namespace vantor
