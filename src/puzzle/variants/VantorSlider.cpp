/*
 * Joins the slider rules to the board: move tests and hints hand a view of the board to the slider
 * functions and return their answer. What changes here is the board's own state, namely the
 * tutorial layout, a piece's lock with its badge, and the return from sliding to ready.
 */
#include "puzzle/variants/VantorSlider.hpp"

#include "puzzle/core/TutorialBoard.hpp"

namespace vantor {

bool VantorSlider::checkAvailableMoves() {
  return slider::checkAvailableMoves(view());
}

bool VantorSlider::moveMakesLine(CellIndex from, CellIndex to) const {
  return slider::slideMakesLine(view(), from, to, matchMin);
}

TutorialInfo VantorSlider::initBoardForTutorial(int /*animatedType*/) {
  layTutorialGrid(*this, slider::tutorialGrid(), piecesGroup());
  return slider::tutorialInfo();
}

void VantorSlider::lockPiece(const PiecePtr& piece) {
  if (!piece) return;
  // Set before any drawing, so the lock holds even on a board without sprites. Locking again adds
  // no second badge.
  piece->isLocked = true;
  // The badge stands where the sprite is now and follows the piece from here on.
  if (env_ && env_->sprites && !piece->lockedBadge) {
    piece->lockedBadge = env_->sprites->createPieceLockBadge(env_->layer);
    const eng::Vec2 at = piece->getPosition();
    if (piece->lockedBadge) piece->lockedBadge->setLoc(at.x, at.y);
  }
}

void VantorSlider::endSlide() {
  if (state == VANTOR_STATE_PRE_LEVEL_UP || state == VANTOR_STATE_PRE_GAME_OVER) return;
  state = VANTOR_STATE_READY;
}

bool VantorSlider::checkLockPiece(CellIndex index, bool isHorizontal, bool isVertical) const {
  return slider::checkLockPiece(view(), index, isHorizontal, isVertical);
}

std::optional<slider::SlideHint> VantorSlider::showSlideModeHint(bool autoHint) const {
  auto d = delegateLock();
  // A board without a delegate counts as showing no tutorial.
  if (!autoHint || (d && d->isShowingFirstTutorial())) return std::nullopt;
  return slider::showSlideModeHint(view());
}

}  // namespace vantor
