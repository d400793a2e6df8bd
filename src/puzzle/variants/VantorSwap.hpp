#pragma once
// The swap game's board core: its move test, its hint and its tutorial board.
#include <optional>
#include <utility>

#include "puzzle/core/Vantor.hpp"

namespace vantor {

class VantorSwap : public Vantor {
 public:
  using Vantor::Vantor;
  bool checkAvailableMoves() override;
  bool moveMakesLine(CellIndex from, CellIndex to) const override;
  TutorialInfo initBoardForTutorial(int animatedType) override;
  // The exchange to show, or nothing (also while the automatic hint is off or the tutorial
  // shows); never an empty cell.
  std::optional<std::pair<CellIndex, CellIndex>> findHint(bool autoHint) const;
};

}  // namespace vantor
