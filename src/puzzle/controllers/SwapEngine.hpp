#pragma once
// The swap game's controller: takes the player's touches on the board (select, exchange by tap or
// drag, let go, double tap on a power-up), moves the two pieces, tests both cells when both have
// arrived and lets the core destroy the lines or sends the pieces back; runs the automatic hint and
// the tutorial's guided moves.
#include <list>
#include <memory>
#include <optional>

#include "puzzle/core/Match3.hpp"
#include "puzzle/input/SwapTouch.hpp"
#include "puzzle/sprites/HintArrows.hpp"
#include "puzzle/variants/VantorSwap.hpp"

namespace vantor {

// One exchange under way.
struct SwapPair {
  int id = 0;
  CellPtr cell1, cell2;  // cell1 held the selected piece
  bool swapped1 = false, swapped2 = false;
};

class SwapEngine : public Match3, public SwapTouchHost, public PieceSwapListener {
 public:
  // fingerBegin: the highest touch index that selects (0 on phones, 1 for the desktop pointer).
  SwapEngine(std::shared_ptr<PuzzleContext> context, int fingerBegin);

  void init(std::shared_ptr<eng::Layer> boardLayer, std::shared_ptr<eng::Layer> tutorialLayer);
  void newGame() override;
  void loadGame(const SavedGame& savedGame) override;
  void retryGame() override;
  void endGame() override;

  // Touch points in touch units.
  void processTouchesDown(const BoardTouch& t) { touch_.processTouchesDown(t); }
  void processTouchesMove(const BoardTouch& t) { touch_.processTouchesMove(t); }
  void processTouchesUp(const BoardTouch& t) { touch_.processTouchesUp(t); }
  void processTouchesTap(const BoardTouch& t) { touch_.processTouchesTap(t); }
  bool canSwap(CellIndex a, CellIndex b) { return touch_.canSwap(a, b); }
  void resetTouch(bool deselect) override;
  void onArcadeDialogShowed(CellIndex index) { touch_.onArcadeDialogShowed(index); }
  void onArcadeDialogClosed() override;
  bool allowCreateLockedPieceInLevel(int, int, int) override { return false; }

  // ---- hint ----
  void pauseAutoHint() override { Match3::pauseAutoHint(); }
  void resumeAutoHint() override { Match3::resumeAutoHint(); }
  void hideHint() override;
  bool hintShown() const { return hintArrow_.shown(); }
  const SwapHintArrow& hintArrow() const { return hintArrow_; }

  // ---- exchanges ----
  void swap(CellIndex index1, CellIndex index2) override;
  void swapped(const PiecePtr& piece, bool swapBack) override;
  const std::list<SwapPair>& pairSwappingList() const { return pairs_; }

  // ---- tutorial: step 3 shows and accepts the cell where the earned power-up stands ----
  void addInfoIndice(const std::vector<CellIndex>& cells) override;

  VantorSwap& swapCore() const { return *swapCore_; }
  const SwapTouch& touch() const { return touch_; }
  bool touchJustSelected() const { return touch_.touchJustSelected; }

  // ---- SwapTouchHost ----
  bool isStateReady() override { return Match3::isStateReady(); }
  bool isCellReady(CellIndex index) override { return coreEngine->cell(index).isReady(); }
  bool isCellSelecting(CellIndex index) override { return coreEngine->cell(index).isSelecting; }
  bool isShowingTutorial() override { return showingFirstTutorial; }
  bool isValidTutorialTouch(Point touch) override;
  bool isTutorialStep3() override { return Match3::isTutorialStep3(); }
  bool isValidTutorialStep3(Point boardPoint) override;
  bool openTutorialRockDialog() override { return showTutorialRockDialog(); }
  void selectCell(CellIndex index) override { coreEngine->cell(index).select(); }
  void deselectCell(CellIndex index) override { coreEngine->deselectCellAtIndex(index); }
  void pauseTutorial() override { Match3::pauseTutorial(); }
  void doneTutorial() override { Match3::doneTutorial(); }
  void activateSpecialPieceAtIndex(CellIndex index) override { firePowerup(index); }

 protected:
  void autoHintFired() override;
  void beforeLastTutorialStep() override;

 private:
  // Tests both cells, destroys and reports what matched; answers whether anything did.
  bool consumeMatches(Cell& a, IgnoreRays ignoreA, Cell& b, IgnoreRays ignoreB);
  std::list<SwapPair>::iterator findPair(int id);
  void endPair(std::list<SwapPair>::iterator it);

  std::shared_ptr<VantorSwap> swapCore_;
  SwapTouch touch_;
  std::list<SwapPair> pairs_;
  int nextPairId_ = 1;
  SwapHintArrow hintArrow_;
  bool step3InfoWanted_ = false;
  std::vector<CellIndex> fallbackStep3_;
};

}  // namespace vantor
