#pragma once
// The slider game's board core: the sliding state, locked pieces, the move test, the hint
// search and the tutorial board.
#include <optional>

#include "puzzle/core/Vantor.hpp"
#include "puzzle/rules/SliderRules.hpp"

namespace vantor {

class VantorSlider : public Vantor {
 public:
  using Vantor::Vantor;
  bool checkAvailableMoves() override;
  bool moveMakesLine(CellIndex from, CellIndex to) const override;
  TutorialInfo initBoardForTutorial(int animatedType) override;
  // The refill decided the lock; the piece carries it from now on.
  void lockPiece(const PiecePtr& piece) override;

  void startSlide() { state = VANTOR_STATE_SLIDING; }
  // Ready again, unless a level-up or game over was asked for meanwhile.
  void endSlide();
  bool isStateSliding() const { return state == VANTOR_STATE_SLIDING; }
  bool checkLockPiece(CellIndex index, bool isHorizontal, bool isVertical) const;
  // Nothing while the automatic hint is off or the tutorial shows.
  std::optional<slider::SlideHint> showSlideModeHint(bool autoHint) const;
};

}  // namespace vantor
