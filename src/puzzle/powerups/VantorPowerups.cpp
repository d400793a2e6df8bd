// The power-ups' dispatcher and those that go off on the spot: bomb, multi-destroy, freeze time,
// nuke and board rotate.
#include "puzzle/core/Vantor.hpp"

namespace vantor {

// The bounds are tested before cell() is used. The ready test then stops a piece that is moving or
// already going from being set off. A slider board must be wholly at rest first; other engines
// need only this one cell ready.
void Vantor::activateSpecialPieceAtIndex(CellIndex index) {
  if (board.empty() || !isValidPieceIndex(index)) return;
  if (context_->engineType == EngineType::Slider && !isBoardReady(true)) return;
  Cell& c = cell(index);
  if (!c.isReady()) return;
  switch (c.value) {
    case BOMB_PIECE_VALUE:
      return explodeBomb(index);
    case MULTI_DESTROY_PIECE_VALUE:
      return activateMultiDestroyPiece(index);
    case CROSS_DESTROY_PIECE_VALUE:
      return activateCrossDestroyPiece(index);
    case LEFT_BLOWING_PIECE_VALUE:
      return activateLeftBlowingPiece(index);
    case RIGHT_BLOWING_PIECE_VALUE:
      return activateRightBlowingPiece(index);
    case HORIZONTAL_BLOWING_PIECE_VALUE:
      return activateHorizontalBlowingPiece(index);
    case VERTICAL_BLOWING_PIECE_VALUE:
      return activateVerticalBlowingPiece(index);
    case SEEKER_PIECE_VALUE:
      return activateSeekerPiece(index);
    case LARGER_BOMB_PIECE_VALUE:
      return explodeLargeBomb(index);
    // The three blasts share one handler, which needs the value to choose its target and walk. It
    // is passed by value, so it outlives the cell that the handler destroys.
    case BOARD_BLAST_1_PIECE_VALUE:
    case BOARD_BLAST_2_PIECE_VALUE:
    case BOARD_BLAST_3_PIECE_VALUE:
      return activateBoardBlast(index, c.value);
    case FREEZE_TIME_PIECE_VALUE:
      return activeFreezeTimePiece(index);
    case BOARD_ROTATE_PIECE_VALUE:
      return activeBoardRotatePiece(index);
    case NUKE_PIECE_VALUE:
      return activeNukePiece(index);
    default:
      return;
  }
}

// The shared last step of the power-ups that clear cells. Without a live delegate the count is
// simply dropped.
void Vantor::reportPowerup(int count) {
  if (auto d = delegate.lock()) d->piecesDestroyed(false, count, 0, 0, 0, nullptr);
}

Point Vantor::centreOf(CellIndex index) const {
  return env_->geometry().getPiecePos(index.row, index.col);
}

// The nuke and the board blasts take this state when they start. They give it back in
// activeNukePiecePart2 and boardBlastComplete, which first check that it is still the activating
// one.
void Vantor::takePowerupState() {
  // Only from the ready state: a level-up or game over already asked for is never overwritten.
  if (state == VANTOR_STATE_READY) state = VANTOR_STATE_ACTIVATING_POWERUP;
}

void Vantor::markTaken(const CellList& cells) {
  for (CellIndex i : cells)
    cell(i).isDestroying = true;
}

// Time may pass between flagging and destroying, so the cell is looked at again and skipped if it
// has emptied.
void Vantor::destroyTaken(CellIndex index) {
  Cell& c = cell(index);
  if (!c.isEmpty()) c.destroy(*this, c.value);
}

void Vantor::explodeBomb(CellIndex index) {
  blastBomb(index, true);
}

// The rule function works on a copy of the board and only records events; the loop then replays
// them on the live cells in the recorded order. destroyCenter is false when a bomber finds its
// target no longer ready.
void Vantor::blastBomb(CellIndex index, bool destroyCenter) {
  BoardView v = view();
  BombEvents events;
  // The qualifier is needed: a bare explodeBomb would find the member of that name instead of the
  // rule function.
  vantor::explodeBomb(v, index, events, destroyCenter);
  auto d = delegate.lock();
  for (const BombEvent& e : events) {
    switch (e.kind) {
      case BombEvent::Kind::Explode:
        if (context_->sounds) context_->vantorAudio().playBombExplodeSound();
        if (d) d->bombExploded();
        break;
      case BombEvent::Kind::Destroy:
        cell(e.cell).destroy(*this, BOMB_PIECE_VALUE);
        break;
      case BombEvent::Kind::Report:
        reportPowerup(e.count);
        break;
    }
  }
}

// Marks the cells planned for the colour of the piece it sits on, or for 0 when there is no piece.
// Each mark's end is passed to this cell's markPieceAnimationEnded, along with the report
// callback.
void Vantor::activateMultiDestroyPiece(CellIndex index) {
  if (context_->sounds) context_->vantorAudio().playMultiDestroySound();
  CellPtr own = cellPtr(index);
  const int colour = own->piece ? own->piece->colorValue : 0;
  BoardView v = view();
  const CellList marked = planMultiDestroy(v, index, colour);
  own->isDestroying = true;
  own->shake();
  powerupSprites_->playOnce(EffectSpriteKind::MultiDestroyMark, centreOf(index), 0);
  // Both counters are set before the first mark is placed, so they are complete when the first end
  // callback comes.
  own->multiDestroyCount = own->multiDestroyPiecesCount = static_cast<int>(marked.size());
  auto report = [self = weak_from_this()](int count) {
    if (auto core = self.lock()) core->reportPowerup(count);
  };
  // With nothing marked no end callback would ever come, so the ending is called directly, with no
  // cell, to keep the report from being lost.
  if (marked.empty()) {
    own->markPieceAnimationEnded(nullptr, *this, report);
    return;
  }
  for (CellIndex i : marked) {
    CellPtr m = cellPtr(i);
    m->isDestroying = true;
    m->shake();
    // Everything is held weakly. The ending is skipped if the core or the power-up's own cell has
    // gone, while a marked cell that has gone is passed on as null.
    auto end = [self = weak_from_this(), own = std::weak_ptr<Cell>(own), m = std::weak_ptr<Cell>(m),
                report] {
      auto core = self.lock();
      auto o = own.lock();
      if (core && o) o->markPieceAnimationEnded(m.lock(), *core, report);
    };
    if (auto mark =
            powerupSprites_->playOnce(EffectSpriteKind::MultiDestroyMark, centreOf(i), 0, end))
      mark->setPriority(PIECE_LAYER_LEVEL - 1);
  }
}

// Finishes within this one call, without a timer or the activating state, and counts itself as the
// one piece destroyed.
void Vantor::activeFreezeTimePiece(CellIndex index) {
  Cell& c = cell(index);
  c.destroy(*this, c.value);
  if (context_->sounds) context_->vantorAudio().playCrossDestroySound();
  reportPowerup(1);
  if (auto d = delegate.lock()) d->freezeLevelTimer(FREEZE_TIME_DURATION);
}

// The index is not used: the piece is not destroyed here, and part 2 gathers its cells from the
// whole board.
void Vantor::activeNukePiece(CellIndex) {
  takePowerupState();
  if (context_->sounds) context_->vantorAudio().playBombExplodeSound();
  // Only the picture depends on effects being present; the timer below runs either way.
  if (env_->effects) {
    const Point mid = env_->geometry().BOARD_MIDDLE_POS;
    env_->effects->createAtomicBombEffect(env_->layer, mid.x, mid.y);
  }
  scope().after(NUKE_DELAY, [self = weak_from_this()] {
    if (auto core = self.lock()) core->activeNukePiecePart2();
  });
}

// The ready cells are gathered now, not at the tap, so those that came to rest during the delay
// are taken too. They are destroyed and reported whatever the state is.
void Vantor::activeNukePiecePart2() {
  // A level-up or game over asked for meanwhile stands.
  if (state == VANTOR_STATE_ACTIVATING_POWERUP) state = VANTOR_STATE_READY;
  BoardView v = view();
  const CellList cells = takeReadyCells(v);
  for (CellIndex i : cells)
    destroyTaken(i);
  reportPowerup(static_cast<int>(cells.size()));
}

// The sound plays only if rotateBoard accepts the turn. No count is reported from here.
void Vantor::activeBoardRotatePiece(CellIndex index) {
  // On a board that is not wholly at rest the piece stays for a later tap.
  if (!isBoardReady(true)) return;
  if (rotateBoard(index, ROTATE_BLOCK_LENGTH, true, true) && context_->sounds)
    context_->vantorAudio().playSpinningSound();
}

}  // namespace vantor
