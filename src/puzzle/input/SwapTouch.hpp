#pragma once
// The swap game's touch rules: select by tap, exchange by a tap on a neighbour or a drag onto it,
// let go by tapping the selection again, fire a power-up by a double tap. The controller supplies
// the board's answers and carries out the actions through SwapTouchHost.
#include <optional>

#include "puzzle/rules/BoardGeometry.hpp"

namespace vantor {

// A touch on the board, its point in touch units.
struct BoardTouch {
  int idx = 0;
  Point point;
  int tapCount = 1;
};

class SwapTouchHost {
 public:
  virtual ~SwapTouchHost() = default;
  // ---- questions ----
  virtual bool isStateReady() = 0;
  virtual bool isCellReady(CellIndex index) = 0;
  virtual bool isCellSelecting(CellIndex index) = 0;
  virtual bool isShowingTutorial() = 0;
  // Steps 1 and 2 accept only their own two cells.
  virtual bool isValidTutorialTouch(Point touch) = 0;
  virtual bool isTutorialStep3() = 0;
  // The point in board-layer units lies on the step-3 power-up cell.
  virtual bool isValidTutorialStep3(Point boardPoint) = 0;
  // Tutorial step 3 in arcade mode: opens the rock-phase explanation the first time; true when
  // it opened.
  virtual bool openTutorialRockDialog() = 0;
  // ---- actions ----
  virtual void hideHint() = 0;
  virtual void pauseAutoHint() = 0;
  virtual void resumeAutoHint() = 0;
  virtual void selectCell(CellIndex index) = 0;    // starts its bounce
  virtual void deselectCell(CellIndex index) = 0;  // stops it
  virtual void swap(CellIndex index1, CellIndex index2) = 0;
  virtual void pauseTutorial() = 0;
  virtual void doneTutorial() = 0;
  virtual void activateSpecialPieceAtIndex(CellIndex index) = 0;
};

class SwapTouch {
 public:
  SwapTouch(SwapTouchHost& host, const BoardGeometry& geometry, int fingerBegin)
      : host_(host), geometry_(geometry), fingerBegin_(fingerBegin) {}

  void processTouchesDown(const BoardTouch& t);
  void processTouchesMove(const BoardTouch& t);
  void processTouchesUp(const BoardTouch& t);
  void processTouchesTap(const BoardTouch& t);

  // Ready state, orthogonal neighbours, both cells ready; the values play no part.
  bool canSwap(CellIndex index1, CellIndex index2);
  // Forgets the selection and the holding touch; `deselect` also stops the piece's bounce.
  void resetTouch(bool deselect);
  // The rock-phase dialog of the tutorial's last step keeps the tapped cell.
  void onArcadeDialogShowed(CellIndex index) { selectedIndex = index; }

  std::optional<CellIndex> selectedIndex;
  int touchFingerId = -1;
  bool touchJustSelected = false;

 private:
  // The cell under an allowed touch on the board area, or nothing.
  std::optional<CellIndex> cellUnder(Point p) const;
  bool onBoard(Point p) const { return geometry_.isOnBoardTouchArea(p); }

  SwapTouchHost& host_;
  const BoardGeometry& geometry_;
  int fingerBegin_;
};

}  // namespace vantor
