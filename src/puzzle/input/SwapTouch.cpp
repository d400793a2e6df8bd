/*
 * Turns touches into selections, swaps and power-up activations, asking the host before it acts. A
 * touch down selects a cell or swaps with the earlier selection, a move swaps once the finger
 * reaches a neighbour, and a touch up ends the hold or the selection. The selected cell, the
 * holding finger and the just-selected flag carry the gesture from one call to the next.
 */
#include "puzzle/input/SwapTouch.hpp"

#include <cstdlib>

namespace vantor {

std::optional<CellIndex> SwapTouch::cellUnder(Point p) const {
  CellIndex i = geometry_.getPieceIndex(p);
  if (!isValidPieceIndex(i)) return std::nullopt;
  return i;
}

bool SwapTouch::canSwap(CellIndex a, CellIndex b) {
  if (!host_.isStateReady()) return false;
  const int dr = std::abs(a.row - b.row), dc = std::abs(a.col - b.col);
  // The sum is 1 only for orthogonal neighbours: a diagonal gives 2, the same cell 0.
  if (dr + dc != 1) return false;
  return host_.isCellReady(a) && host_.isCellReady(b);
}

void SwapTouch::resetTouch(bool deselect) {
  if (deselect && selectedIndex) host_.deselectCell(*selectedIndex);
  selectedIndex.reset();
  touchFingerId = -1;
}

void SwapTouch::processTouchesDown(const BoardTouch& t) {
  if (!host_.isStateReady()) return;
  if (t.tapCount >= 2) {
    processTouchesTap(t);
    return;
  }
  // While one finger holds a selection, further touches down are ignored.
  if (t.idx > fingerBegin_ || !onBoard(t.point) || touchFingerId >= 0) return;
  host_.hideHint();
  host_.pauseAutoHint();
  const std::optional<CellIndex> cell = cellUnder(t.point);
  if (!cell) return;
  if (host_.isCellReady(*cell) && !host_.isCellSelecting(*cell)) {
    if (selectedIndex) {
      // The old selection stops bouncing either way: it is swapped, or the new cell takes its
      // place.
      host_.deselectCell(*selectedIndex);
      if (canSwap(*selectedIndex, *cell)) {
        if (host_.isShowingTutorial()) {
          if (!host_.isValidTutorialTouch(t.point)) return;
          host_.pauseTutorial();
        }
        host_.swap(*selectedIndex, *cell);
        resetTouch(false);
      }
    }
    // Asked again because a swap just above may have made the cell busy, and then it must not
    // become the new selection.
    if (host_.isCellReady(*cell)) {
      if (host_.isShowingTutorial() && !host_.isValidTutorialTouch(t.point)) return;
      selectedIndex = *cell;
      host_.selectCell(*cell);
      touchJustSelected = true;
    }
  }
  if (touchJustSelected) touchFingerId = t.idx;
}

void SwapTouch::processTouchesMove(const BoardTouch& t) {
  if (!host_.isStateReady() || !onBoard(t.point)) return;
  // With no holding finger (-1) any finger may drag the selection.
  if (touchFingerId >= 0 && t.idx != touchFingerId) return;
  const std::optional<CellIndex> cell = cellUnder(t.point);
  if (!cell || !host_.isCellReady(*cell) || !selectedIndex || *cell == *selectedIndex) return;
  if (!canSwap(*selectedIndex, *cell)) return;
  if (host_.isShowingTutorial()) {
    if (!host_.isValidTutorialTouch(t.point)) return;
    host_.pauseTutorial();
  }
  host_.deselectCell(*selectedIndex);
  host_.swap(*selectedIndex, *cell);
  resetTouch(false);
}

void SwapTouch::processTouchesUp(const BoardTouch& t) {
  if (!host_.isStateReady()) return;
  host_.resumeAutoHint();
  // Lifting the finger that made the selection keeps it, so that a later tap on a neighbour can
  // swap.
  if (touchJustSelected && t.idx == touchFingerId) {
    touchFingerId = -1;
    touchJustSelected = false;
    return;
  }
  if (t.idx > fingerBegin_ || !onBoard(t.point)) return;
  const std::optional<CellIndex> cell = cellUnder(t.point);
  // Reached by a later tap on the selected cell, which lets it go.
  if (selectedIndex && cell && *cell == *selectedIndex) {
    host_.deselectCell(*selectedIndex);
    resetTouch(false);
  }
  touchJustSelected = false;
}

void SwapTouch::processTouchesTap(const BoardTouch& t) {
  // Touches down send every count from 2 up here, but a third tap in a row must not fire again.
  if (t.tapCount != 2) return;
  if (!(touchFingerId < 0 || (touchJustSelected && touchFingerId == t.idx))) return;
  if (!onBoard(t.point)) return;
  const bool tutorial = host_.isShowingTutorial();
  if (tutorial) {
    // The step-3 test expects board-layer units, so the touch point is scaled first.
    const Point board{t.point.x * geometry_.globalScaleX, t.point.y * geometry_.globalScaleY};
    if (!host_.isTutorialStep3() || !host_.isValidTutorialStep3(board)) return;
  }
  const std::optional<CellIndex> cell = cellUnder(t.point);
  if (!cell) return;
  if (tutorial && host_.openTutorialRockDialog()) {
    // The tapped cell stays selected while the dialog is open, and the power-up does not fire yet.
    onArcadeDialogShowed(*cell);
    return;
  }
  if (tutorial) host_.doneTutorial();
  host_.activateSpecialPieceAtIndex(*cell);
  // The first tap of the pair may have selected this very cell, so that selection is dropped and
  // its bounce stopped.
  if (selectedIndex && *selectedIndex == *cell) resetTouch(true);
  host_.resumeAutoHint();
}

}  // namespace vantor
