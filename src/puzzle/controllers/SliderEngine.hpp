#pragma once
// The slider game's controller: the player drags a row or column of a board at rest, the line
// follows the finger and wraps at the edge, its cells shift every half cell; at release the line
// matches or slides back. Locked lines refuse; a double tap fires a power-up; the automatic hint
// follows a slide; the tutorial's two slides are guided.
#include <memory>
#include <optional>
#include <vector>

#include "puzzle/core/Match3.hpp"
#include "puzzle/input/SliderDrag.hpp"
#include "puzzle/input/SwapTouch.hpp"
#include "puzzle/sprites/HintArrows.hpp"
#include "puzzle/variants/VantorSlider.hpp"

namespace vantor {

constexpr double LOCK_WARNING_TIME = 0.1;

class SliderEngine : public Match3, public CellSlideListener {
 public:
  // fingerBegin: the primary touch index (0 on phones, 1 for the desktop pointer).
  SliderEngine(std::shared_ptr<PuzzleContext> context, int fingerBegin);

  void init(std::shared_ptr<eng::Layer> boardLayer, std::shared_ptr<eng::Layer> tutorialLayer);
  void newGame() override;
  void loadGame(const SavedGame& savedGame) override;
  void retryGame() override;
  void endGame() override;

  // Touch points in touch units.
  bool processTouchesDown(const BoardTouch& t);
  void processTouchesMove(const BoardTouch& t);
  bool processTouchesUp(const BoardTouch& t);
  void processTouchesTap(const BoardTouch& t);
  void resetTouch(bool deselect) override;

  void slide(Point pos1, Point pos2);
  void endSlide(Point selectedTouchPos, Point currentTouchPos);
  void resetSlide(bool animated, Point selectedTouchPos);
  void cellResetSlide(const std::shared_ptr<Cell>& cell) override;
  void resetBoardIndexPiece(bool isHorizontal);
  void sortHorizontalStepNext();
  void sortHorizontalStepBack();
  void sortVerticalStepDown();
  void sortVerticalStepUp();
  bool isStateSliding() const { return sliderCore_->isStateSliding(); }

  void timerElapsed() override;
  void prepareLevelUp() override;
  void showHint() override;
  void hideHint() override;
  void onArcadeDialogShowed(CellIndex index) { dialogCell_ = index; }
  void onArcadeDialogClosed() override;
  bool allowCreateLockedPieceInLevel(int lockedPieceLimit, int lockedPieceIncreaseLevel,
                                     int currentNumbPiece) override;

  VantorSlider& sliderCore() const { return *sliderCore_; }
  const SlideHintArrow& hintArrow() const { return hintArrow_; }
  bool slideBackRunning() const { return slideBack_.running(); }
  size_t dimmedCount() const { return dimmed_.size(); }

  std::optional<Point> selectedPos, lastSlidePos;
  bool isSliding = false;
  bool isHorizontalSliding = false;
  std::vector<PiecePtr> slidePieces;
  bool allowTut1 = false, allowTut2 = false;
  bool allowPlaySoundLockedPiece = false;

 protected:
  void autoHintFired() override { showHint(); }

 private:
  // Cells of the dragged line in line order.
  std::vector<CellPtr> lineCells(bool horizontal) const;
  bool takeLine(bool horizontal);
  void moveLine(bool horizontal, double delta);
  void slideFinished();
  void forgetDrag();
  // Shakes the locked pieces of the line for a moment.
  void warnLockedLine(bool horizontal);
  void dimWouldMatch(bool horizontal);
  void restoreDimmed();
  void dimPiece(const PiecePtr& piece);

  std::shared_ptr<VantorSlider> sliderCore_;
  int fingerBegin_;
  bool slidePiecesMade_ = false;
  SlideBack slideBack_;
  std::optional<CellIndex> dialogCell_;
  SlideHintArrow hintArrow_;
  std::vector<PiecePtr> dimmed_;
};

}  // namespace vantor
