/*
 * Turns a finger drag into the sliding of a whole row or column. Touch down picks the cell, the
 * first clear movement fixes the line, and later moves shift its pieces, wrap them round the edges
 * and rotate the cells' contents one step at a time. On release the line is checked: a match is
 * consumed and the line stays, otherwise the contents are put back and the pieces travel home,
 * counted in by `slideBack_`. `selectedIndex` names the line throughout, so it has to stay set
 * until the release has been dealt with.
 */
#include "puzzle/controllers/SliderEngine.hpp"

#include <cmath>

namespace vantor {

namespace {

const eng::Color kDimmed{0.2, 0.2, 0.2, 0.1};
const eng::Color kLit{1, 1, 1, 1};

}  // namespace

SliderEngine::SliderEngine(std::shared_ptr<PuzzleContext> context, int fingerBegin)
    : Match3(context),
      sliderCore_(std::make_shared<VantorSlider>(context)),
      fingerBegin_(fingerBegin) {}

void SliderEngine::init(std::shared_ptr<eng::Layer> boardLayer,
                        std::shared_ptr<eng::Layer> tutorialLayer) {
  Match3::init(std::move(boardLayer), sliderCore_, std::move(tutorialLayer));
  // Done here and not in the constructor, where no shared_ptr owns the engine yet and the weak
  // pointer would be empty.
  coreEngine->engineCallback = weak_from_this();
  coreEngine->lockedPieces->clear();
  hintArrow_.hide();
  forgetDrag();
}

// A board reset stops every move under way: no drag or slide-back can end any more.
void SliderEngine::forgetDrag() {
  // A cell that reports home from the old board must not end a later slide; cellResetSlide() drops
  // reports while no slide-back is running.
  slideBack_ = SlideBack{};
  slidePieces.clear();
  slidePiecesMade_ = false;
  dimmed_.clear();
  dialogCell_.reset();
  resetTouch(false);
}

void SliderEngine::newGame() {
  forgetDrag();
  Match3::newGame();
}
void SliderEngine::loadGame(const SavedGame& savedGame) {
  forgetDrag();
  Match3::loadGame(savedGame);
}
void SliderEngine::retryGame() {
  forgetDrag();
  Match3::retryGame();
}
void SliderEngine::endGame() {
  Match3::endGame();
  forgetDrag();
}

void SliderEngine::resetTouch(bool deselect) {
  Match3::resetTouch(deselect);
  selectedPos.reset();
  lastSlidePos.reset();
  isSliding = false;
}

// ---- touches ----

bool SliderEngine::processTouchesDown(const BoardTouch& t) {
  // A double tap is handled on the way down and starts no drag.
  if (t.tapCount >= 2) {
    processTouchesTap(t);
    return false;
  }
  if (!coreEngine->isBoardReady(true)) return false;
  const BoardGeometry& g = context_->geometry;
  // Just the first finger can begin a drag; further fingers are turned away here.
  if (t.idx != fingerBegin_ || !g.isOnBoardTouchArea(t.point)) return false;
  hideHint();
  pauseAutoHint();
  const CellIndex cell = g.getPieceIndex(t.point);
  if (showingFirstTutorial && context_->tutHandler) {
    Tut& tut = *context_->tutHandler;
    if (tut.isStep1()) {
      // The tutorial gates are set here and enforced in slide(): step 1 accepts a touch in column
      // 3 and step 2 one in row 4, both counted from 0. The arrow goes away once the right line is
      // touched.
      allowTut1 = cell.col == 3;
      if (allowTut1) tut.hideArrow();
    } else if (tut.isStep2()) {
      allowTut2 = cell.row == 4;
      if (allowTut2) tut.hideArrow();
    }
  }
  if (!isValidPieceIndex(cell)) return false;
  selectedIndex = cell;
  // Both start at the touch, but `selectedPos` stays there for the slide-back while `lastSlidePos`
  // follows the finger.
  selectedPos = lastSlidePos = t.point;
  touchFingerId = t.idx;
  // Set again for each touch, so a locked line sounds once per touch and not on every move.
  allowPlaySoundLockedPiece = true;
  return true;
}

void SliderEngine::processTouchesMove(const BoardTouch& t) {
  if (!context_->geometry.isOnBoardTouchArea(t.point) || !selectedIndex || !lastSlidePos) return;
  if (touchFingerId >= fingerBegin_ && t.idx != touchFingerId) return;
  slide(*lastSlidePos, t.point);
  // A tutorial gate may have let the touch go.
  if (selectedIndex) lastSlidePos = t.point;
}

bool SliderEngine::processTouchesUp(const BoardTouch& t) {
  if (!sliderCore_->isStateSliding()) return false;
  resumeAutoHint();
  // Another finger's lift is reported as handled but does not end the drag.
  if (touchFingerId < fingerBegin_ || t.idx != touchFingerId || !selectedPos) return true;
  // endSlide() finds the line through `selectedIndex`, so the touch is reset after it.
  endSlide(*selectedPos, t.point);
  resetTouch(false);
  restoreDimmed();
  return true;
}

void SliderEngine::processTouchesTap(const BoardTouch& t) {
  const BoardGeometry& g = context_->geometry;
  // Touch down sends counts of 2 and more here; a third quick tap is dropped at this point, so it
  // does not fire a second time.
  if (t.tapCount != 2 || !g.isOnBoardTouchArea(t.point)) return;
  // A line under way (dragged or sliding back) takes no double tap.
  if (sliderCore_->isStateSliding()) return;
  if (showingFirstTutorial) {
    // isValidStep3() compares with piece positions, so the touch is scaled to board units first,
    // while getPieceIndex() takes the raw point.
    const Point board{t.point.x * g.globalScaleX, t.point.y * g.globalScaleY};
    if (!isTutorialStep3() || !context_->tutHandler || !context_->tutHandler->isValidStep3(board))
      return;
  }
  const CellIndex cell = g.getPieceIndex(t.point);
  if (!isValidPieceIndex(cell)) return;
  // When the dialog opens, the tap ends here without firing the power-up.
  if (showingFirstTutorial && showTutorialRockDialog()) {
    onArcadeDialogShowed(cell);
    return;
  }
  if (showingFirstTutorial) doneTutorial();
  firePowerup(cell);
  if (selectedIndex && *selectedIndex == cell) resetTouch(true);
  resumeAutoHint();
}

void SliderEngine::onArcadeDialogClosed() {
  if (!showingFirstTutorial) {
    Match3::onArcadeDialogClosed();
    return;
  }
  finishTutorialDialog(dialogCell_);
  dialogCell_.reset();
}

// ---- the drag ----

std::vector<CellPtr> SliderEngine::lineCells(bool horizontal) const {
  std::vector<CellPtr> cells;
  // With nothing selected the list is empty, and the callers' loops simply do nothing. Otherwise
  // the cells come in rising order along the line.
  if (!selectedIndex) return cells;
  for (int k = 0; k < (horizontal ? BOARD_COLS : BOARD_ROWS); ++k)
    cells.push_back(horizontal ? coreEngine->cellPtr(CellIndex(selectedIndex->row, k))
                               : coreEngine->cellPtr(CellIndex(k, selectedIndex->col)));
  return cells;
}

void SliderEngine::warnLockedLine(bool horizontal) {
  for (const CellPtr& c : lineCells(horizontal)) {
    if (!c->piece || !c->piece->isLocked) continue;
    c->shake();
    // The timer holds the cell weakly, so a cell that is gone after the warning time is skipped
    // and not kept alive by it.
    coreEngine->scope().after(LOCK_WARNING_TIME, [weak = std::weak_ptr<Cell>(c)] {
      if (auto cell = weak.lock()) cell->unShake(false);
    });
  }
}

bool SliderEngine::takeLine(bool horizontal) {
  // The lock test comes before anything is changed, so a refused line leaves no cell in the
  // sliding state.
  if (sliderCore_->checkLockPiece(*selectedIndex, horizontal, !horizontal)) {
    warnLockedLine(horizontal);
    return false;
  }
  // Later moves and the release read this flag, so the direction stays fixed for the rest of the
  // drag.
  isHorizontalSliding = horizontal;
  for (const CellPtr& c : lineCells(horizontal)) {
    c->startSlide();
    slidePieces.push_back(c->piece);
  }
  return true;
}

void SliderEngine::slide(Point pos1, Point pos2) {
  if (!selectedIndex) return;
  if (showingFirstTutorial && context_->tutHandler) {
    Tut& tut = *context_->tutHandler;
    // A drag on the wrong line lets go of the touch, so its remaining moves are ignored until a
    // new touch down. Step 3 wants a tap, so there no drag is taken at all.
    if ((tut.isStep1() && !allowTut1) || (tut.isStep2() && !allowTut2) || tut.isStep3()) {
      resetTouch(false);
      return;
    }
  }
  const double dx = std::fabs(pos1.x - pos2.x), dy = std::fabs(pos1.y - pos2.y);
  // The line is chosen from one move's distances. While they give no line, or the line is locked,
  // `isSliding` stays false and the next move tries again.
  if (!isSliding) {
    slidePieces.clear();
    slidePiecesMade_ = true;
    const SlideLine line = chooseLine(dx, dy);
    if (line == SlideLine::None) return;
    if (takeLine(line == SlideLine::Row)) {
      isSliding = true;
      sliderCore_->startSlide();
    } else if (allowPlaySoundLockedPiece) {
      if (context_->sounds) context_->vantorAudio().playLockedPieceSound();
      allowPlaySoundLockedPiece = false;
    }
  }
  if (!isSliding) return;
  // Step 0 stands for play outside the tutorial.
  const int step = showingFirstTutorial && context_->tutHandler
                       ? (context_->tutHandler->isStep1()   ? 1
                          : context_->tutHandler->isStep2() ? 2
                                                            : 3)
                       : 0;
  const SlideLine line = isHorizontalSliding ? SlideLine::Row : SlideLine::Column;
  if (!tutorialLetsLineMove(showingFirstTutorial, step, line)) return;
  const BoardGeometry& g = context_->geometry;
  // The distance gets its sign back and is scaled to board units: a move from x 100 to 92 at a
  // scale of 2 gives a delta of -16.
  if (isHorizontalSliding)
    moveLine(true, pos2.x > pos1.x ? dx * g.globalScaleX : -dx * g.globalScaleX);
  else
    moveLine(false, pos2.y > pos1.y ? dy * g.globalScaleY : -dy * g.globalScaleY);
}

void SliderEngine::moveLine(bool horizontal, double delta) {
  const BoardGeometry& g = context_->geometry;
  const WrapAxis axis = horizontal ? WrapAxis{g.SLIDE_LEFT_MARGIN, g.SLIDE_RIGHT_MARGIN,
                                              g.SLIDE_BOARD_WIDTH, g.BOARD_CELL_WIDTH}
                                   : WrapAxis{g.SLIDE_TOP_MARGIN, g.SLIDE_BOTTOM_MARGIN,
                                              g.SLIDE_BOARD_HEIGHT, g.BOARD_CELL_HEIGHT};
  // Each piece moves by the same delta. While a piece crosses the edge, its copy shows the part
  // that comes in on the other side; wrapMove() is told whether a copy exists and answers whether
  // to place or remove one.
  for (auto it = slidePieces.rbegin(); it != slidePieces.rend(); ++it) {
    Piece& p = **it;
    const eng::Vec2 at = p.getPosition();
    const WrapResult w = wrapMove(horizontal ? at.x : at.y, delta, p.fakePiece != nullptr, axis);
    if (horizontal)
      p.setPosition(w.pos, at.y);
    else
      p.setPosition(at.x, w.pos);
    if (w.copy == WrapResult::Copy::Remove) {
      p.deleteFakePiece();
    } else if (w.copy == WrapResult::Copy::Place) {
      p.createFakePiece(getPiecesGroup());
      if (horizontal)
        p.fakePiece->setPosition(w.copyPos, at.y);
      else
        p.fakePiece->setPosition(at.x, w.copyPos);
    }
  }
  // The line's cells follow once the middle cell's piece is more than half a cell off.
  const CellIndex mid =
      horizontal ? CellIndex(selectedIndex->row, 4) : CellIndex(4, selectedIndex->col);
  const Point centre = g.getPiecePos(mid.row, mid.col);
  const PiecePtr& held = coreEngine->cell(mid).piece;
  // With no piece in the middle cell there is nothing to measure, so the cells' contents do not
  // step.
  if (!held) return;
  const eng::Vec2 q = held->getPosition();
  // One call shifts the contents by one cell at most. With cells 80 wide and the middle one
  // centred at 400, a piece dragged right to 441 is past the half of 40, so the row takes one step
  // to the next column.
  const int stepDir = horizontal ? slider::slideStep(centre.x, q.x, g.BOARD_CELL_WIDTH, delta)
                                 : slider::slideStep(centre.y, q.y, g.BOARD_CELL_HEIGHT, delta);
  if (stepDir == 0) return;
  if (horizontal)
    stepDir > 0 ? sortHorizontalStepNext() : sortHorizontalStepBack();
  else
    stepDir > 0 ? sortVerticalStepDown() : sortVerticalStepUp();
  // Matches depend on the cells' contents, so the dimming is worked out again after a step and not
  // on each small move.
  dimWouldMatch(horizontal);
  if (context_->sounds) context_->vantorAudio().playSlideSound();
}

void SliderEngine::sortHorizontalStepNext() {
  // Swapping from the far end down carries the last piece to the front: A B C D E F G H becomes H
  // A B C D E F G. Running the loop upwards would rotate the row the other way.
  for (int c = 6; c >= 0; --c)
    coreEngine->swapPiecesOfCells(coreEngine->cell(selectedIndex->row, c),
                                  coreEngine->cell(selectedIndex->row, c + 1));
}
void SliderEngine::sortHorizontalStepBack() {
  // The mirror of the step above: the first piece is carried to the end, so A B C D E F G H
  // becomes B C D E F G H A.
  for (int c = 1; c <= 7; ++c)
    coreEngine->swapPiecesOfCells(coreEngine->cell(selectedIndex->row, c),
                                  coreEngine->cell(selectedIndex->row, c - 1));
}
void SliderEngine::sortVerticalStepDown() {
  // The same rotation for a column: the bottom piece goes to row 0 and the others move down one.
  for (int r = 6; r >= 0; --r)
    coreEngine->swapPiecesOfCells(coreEngine->cell(r, selectedIndex->col),
                                  coreEngine->cell(r + 1, selectedIndex->col));
}
void SliderEngine::sortVerticalStepUp() {
  // The top piece goes to row 7 and the others move up one.
  for (int r = 1; r <= 7; ++r)
    coreEngine->swapPiecesOfCells(coreEngine->cell(r, selectedIndex->col),
                                  coreEngine->cell(r - 1, selectedIndex->col));
}

// ---- dimming ----

void SliderEngine::dimPiece(const PiecePtr& piece) {
  if (!piece) return;
  // A piece that belongs to several matches is listed more than once; restoring sets a fixed
  // colour, so the repeats do not matter.
  dimmed_.push_back(piece);
  if (piece->sprite) piece->sprite->setColor(kDimmed);
}

void SliderEngine::dimWouldMatch(bool horizontal) {
  // The previous step's pieces are lit first, or those that no longer match would stay dark.
  restoreDimmed();
  // The count leaves out the cell itself: for a matchMin of 3, two like neighbours are asked for.
  const int min = coreEngine->matchMin - 1;
  for (const CellPtr& c : lineCells(horizontal)) {
    const std::optional<FindMatchResult> m = coreEngine->findMatch(c->index, min);
    if (!m) continue;
    auto dimRay = [&](const RayList& ray) {
      if (ray.empty()) return;
      dimPiece(c->piece);
      // A piece on the edge is seen twice, so its copy is dimmed with it.
      if (c->piece && c->piece->fakePiece) dimPiece(c->piece->fakePiece);
      for (CellIndex i : ray)
        dimPiece(coreEngine->cell(i).piece);
    };
    if (m->hCount >= 2) {
      dimRay(m->l);
      dimRay(m->r);
    }
    if (m->vCount >= 2) {
      dimRay(m->u);
      dimRay(m->d);
    }
  }
}

void SliderEngine::restoreDimmed() {
  for (const PiecePtr& p : dimmed_)
    if (p->sprite) p->sprite->setColor(kLit);
  dimmed_.clear();
}

// ---- release and slide-back ----

void SliderEngine::endSlide(Point selectedTouchPos, Point /*currentTouchPos*/) {
  isSliding = false;
  restoreDimmed();
  const std::vector<CellPtr> cells = lineCells(isHorizontalSliding);
  const BoardGeometry& g = context_->geometry;
  // The pieces are set exactly on their cells and the edge copies removed before matches are
  // looked for, so matched pieces vanish from their proper places.
  for (const CellPtr& c : cells) {
    if (!c->isReady() || !c->piece) continue;
    const Point p = g.getPiecePos(c->index.row, c->index.col);
    c->piece->setPosition(p.x, p.y);
    c->piece->deleteFakePiece();
  }
  bool matched = false;
  for (const CellPtr& c : cells) {
    // Readiness is asked again for each cell, since a match found earlier in this loop may have
    // consumed it.
    if (!c->isReady()) continue;
    if (std::optional<MatchedObject> m = coreEngine->checkMatch(c->index)) {
      matched = true;
      coreEngine->consumeMatch(*m);
      coreEngine->deleteMatchedObject(m);
    }
  }
  // One match anywhere on the line is enough for the whole line to keep its new order.
  if (matched) {
    for (const CellPtr& c : cells)
      c->isSliding = false;
    slidePieces.clear();
    sliderCore_->endSlide();
    return;
  }
  if (context_->sounds) context_->vantorAudio().playWrongMoveSound();
  // The contents are put back before the animation starts, because resetSlide() sends each piece
  // home through the cell that holds it.
  resetBoardIndexPiece(isHorizontalSliding);
  resetSlide(true, selectedTouchPos);
  context_->comboTracker().misHit();
}

void SliderEngine::resetBoardIndexPiece(bool horizontal) {
  if (!selectedIndex) return;
  const std::vector<CellPtr> cells = lineCells(horizontal);
  // For each cell in turn, the piece that started there is looked for further along and swapped
  // in. H A B C becomes A H B C, then A B H C, then A B C H. A piece already in place has no match
  // further on and is left alone, and the last cell comes right once the others are.
  for (size_t k = 0; k + 1 < cells.size(); ++k)
    for (size_t j = k + 1; j < cells.size(); ++j) {
      const PiecePtr& p = cells[j]->piece;
      if (p && p->originIndex == cells[k]->index && cells[j]->value == cells[k]->originValue) {
        coreEngine->swapPiecesOfCells(*cells[k], *cells[j]);
        break;
      }
    }
}

void SliderEngine::resetSlide(bool animated, Point selectedTouchPos) {
  const BoardGeometry& g = context_->geometry;
  const CellIndex gi = g.getPieceIndex(selectedTouchPos);
  // With no slide prepared, or a start point off the board, there is nothing to send home and the
  // slide ends at once.
  if (!slidePiecesMade_ || !isValidPieceIndex(gi)) {
    slideFinished();
    return;
  }
  const Point home = g.getPiecePos(gi.row, gi.col);
  const PiecePtr& touched = coreEngine->cell(gi).piece;
  const eng::Vec2 selected{home.x, home.y};
  // Each cell is given the same pair of points, so the line travels back as one. If the touched
  // cell is empty, both points are equal and the distance is zero.
  const eng::Vec2 current = touched ? touched->getPosition() : selected;
  std::vector<CellPtr> sent;
  while (!slidePieces.empty()) {
    PiecePtr p = slidePieces.back();
    slidePieces.pop_back();
    const CellPtr& c = coreEngine->cellPtr(p->index);
    // A piece whose cell is busy or now holds another piece is left out, so the count does not
    // wait for it.
    if (c->isReady() && c->piece == p) sent.push_back(c);
  }
  // Every piece on its way holds its cell, so the board is not at rest until the last is home.
  if (slideBack_.begin(static_cast<int>(sent.size()))) {
    slideFinished();
    return;
  }
  // Marked in a loop of its own, before any cell is sent: a cell that reports at once clears its
  // mark, and that must not be set again afterwards.
  for (const CellPtr& c : sent)
    c->isMoving = true;
  auto self = std::static_pointer_cast<SliderEngine>(shared_from_this());
  // Held weakly, so a cell still on its way does not keep the engine alive.
  const std::weak_ptr<CellSlideListener> listener = self;
  for (const CellPtr& c : sent)
    c->resetSlide(listener, animated, isHorizontalSliding, selected, current);
}

void SliderEngine::cellResetSlide(const std::shared_ptr<Cell>& cell) {
  if (!slideBack_.running()) return;
  cell->isMoving = false;
  // With eight pieces sent, the first seven arrivals just release their cells and the eighth ends
  // the slide.
  if (slideBack_.arrive()) slideFinished();
}

void SliderEngine::slideFinished() {
  // The sliding state is left first, so the engine check below does not run while the line still
  // counts as sliding.
  sliderCore_->endSlide();
  resetTutorialForCurrentStep();
  // A level-up or game over asked for meanwhile goes on now that the line is home.
  if (coreEngine->isStatePreLevelUp() || coreEngine->isStatePreGameOver())
    coreEngine->doubleCheckEngineState();
}

// ---- interrupts ----

void SliderEngine::timerElapsed() {
  // The slide is undone without animation, and before resetTouch(), which clears both the flag and
  // the start point tested here.
  if (isSliding && selectedPos) resetSlide(false, *selectedPos);
  resetTouch(true);
  Match3::timerElapsed();
}

void SliderEngine::prepareLevelUp() {
  if (isSliding && selectedPos) {
    resetSlide(false, *selectedPos);
    restoreDimmed();
  }
  Match3::prepareLevelUp();
}

// ---- hint and locks ----

void SliderEngine::showHint() {
  if (!coreEngine->isBoardReady(true)) return;
  // If the core finds no move to suggest, no arrow is shown.
  if (auto hint = sliderCore_->showSlideModeHint(autoHintOption()))
    hintArrow_.show(*coreEngine->env(), *hint);
}

void SliderEngine::hideHint() {
  hintArrow_.hide();
}

bool SliderEngine::allowCreateLockedPieceInLevel(int lockedPieceLimit, int lockedPieceIncreaseLevel,
                                                 int currentNumbPiece) {
  LevelManager& lm = context_->levelManager();
  // Endless is asked first, then score panic; a level in neither mode counts as arcade.
  const GameMode mode = lm.isInEndlessMode()      ? GAME_MODE_ENDLESS
                        : lm.isInScorePanicMode() ? GAME_MODE_SCORE_PANIC
                                                  : GAME_MODE_ARCADE;
  // Without the endless service the elapsed time is taken as 0.
  const double elapsed =
      context_->endlessModeManagerService ? context_->endlessModeManager().getElapseTime() : 0;
  return slider::allowCreateLockedPieceInLevel(mode, lm.getCurrentLevelNo(), elapsed,
                                               lockedPieceLimit, lockedPieceIncreaseLevel,
                                               currentNumbPiece);
}

}  // namespace vantor
