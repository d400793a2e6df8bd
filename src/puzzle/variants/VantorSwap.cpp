/*
 * Answers the swap game's questions by passing a view of the board and the shortest line length,
 * matchMin, to the swap rules, and lays the tutorial grid.
 */
#include "puzzle/variants/VantorSwap.hpp"

#include "puzzle/core/TutorialBoard.hpp"
#include "puzzle/rules/SwapRules.hpp"

namespace vantor {

bool VantorSwap::checkAvailableMoves() {
  return swap::checkAvailableMoves(view(), matchMin);
}

bool VantorSwap::moveMakesLine(CellIndex from, CellIndex to) const {
  return swap::exchangeMakesLine(view(), from, to, matchMin);
}

TutorialInfo VantorSwap::initBoardForTutorial(int /*animatedType*/) {
  layTutorialGrid(*this, swap::tutorialGrid(), piecesGroup());
  return swap::tutorialInfo();
}

std::optional<std::pair<CellIndex, CellIndex>> VantorSwap::findHint(bool autoHint) const {
  auto d = delegateLock();
  // Tested before the search, so a suppressed hint costs no board scan.
  if (!autoHint || (d && d->isShowingFirstTutorial())) return std::nullopt;
  return swap::findHint(view(), matchMin);
}

}  // namespace vantor
