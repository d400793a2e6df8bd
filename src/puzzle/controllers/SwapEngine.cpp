#include "puzzle/controllers/SwapEngine.hpp"

#include <algorithm>

namespace vantor {

SwapEngine::SwapEngine(std::shared_ptr<PuzzleContext> context, int fingerBegin)
    : Match3(context),
      swapCore_(std::make_shared<VantorSwap>(context)),
      touch_(*this, context->geometry, fingerBegin) {}

void SwapEngine::init(std::shared_ptr<eng::Layer> boardLayer,
                      std::shared_ptr<eng::Layer> tutorialLayer) {
  Match3::init(std::move(boardLayer), swapCore_, std::move(tutorialLayer));
  coreEngine->engineCallback = weak_from_this();
  pairs_.clear();
  hintArrow_.hide();
  step3InfoWanted_ = false;
}

// A board reset stops every move under way, so no exchange can end any more.
void SwapEngine::newGame() {
  pairs_.clear();
  Match3::newGame();
}
void SwapEngine::loadGame(const SavedGame& savedGame) {
  pairs_.clear();
  Match3::loadGame(savedGame);
}
void SwapEngine::retryGame() {
  pairs_.clear();
  Match3::retryGame();
}
void SwapEngine::endGame() {
  pairs_.clear();
  Match3::endGame();
}

void SwapEngine::resetTouch(bool deselect) {
  touch_.resetTouch(deselect);
  Match3::resetTouch(false);
}

void SwapEngine::onArcadeDialogClosed() {
  if (!showingFirstTutorial) {
    Match3::onArcadeDialogClosed();
    return;
  }
  finishTutorialDialog(touch_.selectedIndex);
}

bool SwapEngine::isValidTutorialTouch(Point touch) {
  return context_->tutHandler && context_->tutHandler->isValidTouch(touch);
}

bool SwapEngine::isValidTutorialStep3(Point boardPoint) {
  return context_->tutHandler && context_->tutHandler->isValidStep3(boardPoint);
}

// ---- hint ----

void SwapEngine::autoHintFired() {
  if (auto hint = swapCore_->findHint(autoHintOption()))
    hintArrow_.show(*coreEngine->env(), hint->first, hint->second);
}

void SwapEngine::hideHint() {
  hintArrow_.hide();
}

// ---- exchanges ----

void SwapEngine::swap(CellIndex index1, CellIndex index2) {
  const CellPtr c1 = coreEngine->cellPtr(index1), c2 = coreEngine->cellPtr(index2);
  if (!c1->piece || !c2->piece) return;
  c1->setSwapping(true);
  c2->setSwapping(true);
  SwapPair pair;
  pair.id = nextPairId_++;
  pair.cell1 = c1;
  pair.cell2 = c2;
  pairs_.push_back(pair);
  auto self = std::static_pointer_cast<SwapEngine>(shared_from_this());
  const std::weak_ptr<PieceSwapListener> listener = self;
  for (const PiecePtr& p : {c1->piece, c2->piece}) {
    p->swapId = pair.id;
    p->oIndex = p->index;
  }
  c1->piece->swapToIndex(index2, true, listener);
  c2->piece->swapToIndex(index1, true, listener);
}

std::list<SwapPair>::iterator SwapEngine::findPair(int id) {
  return std::find_if(pairs_.begin(), pairs_.end(), [id](const SwapPair& p) { return p.id == id; });
}

void SwapEngine::endPair(std::list<SwapPair>::iterator it) {
  it->cell1->setSwapping(false);
  it->cell2->setSwapping(false);
  pairs_.erase(it);
}

bool SwapEngine::consumeMatches(Cell& a, IgnoreRays ignoreA, Cell& b, IgnoreRays ignoreB) {
  // Both answers first: destroying one line must not hide the other.
  std::optional<MatchedObject> m1 = coreEngine->checkMatch(a.index, ignoreA);
  std::optional<MatchedObject> m2 = coreEngine->checkMatch(b.index, ignoreB);
  bool any = false;
  for (auto* m : {&m1, &m2}) {
    if (!*m || (*m)->indexList.empty()) continue;
    any = true;
    coreEngine->consumeMatch(**m);
    coreEngine->deleteMatchedObject(*m);
  }
  return any;
}

void SwapEngine::swapped(const PiecePtr& piece, bool swapBack) {
  auto it = findPair(piece->swapId);
  if (it == pairs_.end()) return;
  SwapPair& pair = *it;
  if (piece->index == pair.cell1->index) pair.swapped1 = true;
  if (piece->index == pair.cell2->index) pair.swapped2 = true;
  if (!pair.swapped1 || !pair.swapped2) return;
  Cell& c1 = *pair.cell1;
  Cell& c2 = *pair.cell2;
  if (!coreEngine->swapPiecesOfCells(c1, c2)) {
    // A cell lost its piece on the way: the survivor goes back onto its own cell.
    for (Cell* c : {&c1, &c2})
      if (c->piece) {
        const Point p = coreEngine->env()->geometry().getPiecePos(c->index.row, c->index.col);
        c->piece->setPosition(p.x, p.y);
      }
    endPair(it);
    return;
  }
  if (!swapBack) {
    const IgnoreRays ignore1 = sideToward(c1.index, c1.piece->oIndex);
    const IgnoreRays ignore2 = sideToward(c2.index, c2.piece->oIndex);
    if (consumeMatches(c1, ignore1, c2, ignore2)) {
      endPair(it);
      return;
    }
    context_->comboTracker().misHit();
    pair.swapped1 = pair.swapped2 = false;
    auto self = std::static_pointer_cast<SwapEngine>(shared_from_this());
    const std::weak_ptr<PieceSwapListener> listener = self;
    c1.piece->swapToIndex(c1.piece->oIndex, false, listener);
    c2.piece->swapToIndex(c2.piece->oIndex, false, listener);
    return;
  }
  if (context_->sounds) context_->vantorAudio().playWrongMoveSound();
  // Free both cells before the test, so that a line running through both is found too.
  CellPtr keep1 = pair.cell1, keep2 = pair.cell2;
  endPair(it);
  if (consumeMatches(*keep1, {}, *keep2, {})) return;
  coreEngine->doubleCheckEngineState();
  // A guided exchange that made no line: its step shows again (the tutorial waits since the
  // exchange began).
  resetTutorialForCurrentStep();
}

// ---- tutorial ----

void SwapEngine::addInfoIndice(const std::vector<CellIndex>& cells) {
  // The earned piece is queued and enters through the top row, so the match's centre is not
  // where it will stand; the cell is taken when the last step begins (the centre stays as the
  // fallback should no power-up stand then).
  if (!context_->tutHandler || context_->tutHandler->isAddedStep3) return;
  step3InfoWanted_ = true;
  fallbackStep3_ = cells;
}

void SwapEngine::beforeLastTutorialStep() {
  if (!step3InfoWanted_) return;
  step3InfoWanted_ = false;
  const std::optional<CellIndex> at = coreEngine->getPowerupIndexForTutorial();
  Match3::addInfoIndice(at ? std::vector<CellIndex>{*at} : fallbackStep3_);
}

}  // namespace vantor
