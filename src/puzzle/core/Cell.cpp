/*
 * Carries a square through pop-in, selection, shaking, sliding, moving away and destruction, each
 * step marked by flags on the cell. Timers run in the board's scope and hold the cell weakly, so
 * they do not keep it alive. Dropping a piece and destroying one both end in reset(), which
 * empties the cell and makes a pop-in under way stale.
 */
#include "puzzle/core/Cell.hpp"

#include "eng/core/Random.hpp"
#include "eng/gfx/AttrTween.hpp"

namespace vantor {

void Cell::reset(bool) {
  value = 0;
  // isShaking is left to unShake() below, which returns early when the flag is already false and
  // would then leave the shake timer armed.
  isSwapping = isSelecting = isDestroying = isMoving = isSpawning = false;
  deselect();
  if (piece) {
    deletePiece(piece);
    piece = nullptr;
  }
  ++spawnSerial_;
  unShake(true);
}

void Cell::spawn(double animTime, double delay,
                 std::function<void(const std::shared_ptr<Cell>&)> callback) {
  auto e = env_.lock();
  if (!e || !piece) return;
  isSpawning = true;
  spawnCallback = std::move(callback);
  // A newer spawn() or a reset() raises the serial, so the end of an older pop-in neither clears
  // isSpawning nor calls back.
  const uint64_t serial = ++spawnSerial_;
  auto end = [self = weak_from_this(), serial] {
    auto cell = self.lock();
    if (!cell || cell->spawnSerial_ != serial) return;
    cell->isSpawning = false;
    if (auto cb = cell->spawnCallback) cb(cell);
  };
  auto sprite = piece->sprite;
  if (!sprite) {
    e->scope->after(delay + animTime, end);
    return;
  }
  // Read before the shrink, as the tween's target: a scale of 0.8 starts at 0.08 and grows back to
  // 0.8.
  const double sx = sprite->scl().x, sy = sprite->scl().y;
  sprite->setVisible(false);
  sprite->setScl(sx * 0.1, sy * 0.1);
  e->scope->after(delay, [weakEnv = env_, weakSprite = std::weak_ptr<eng::Prop>(sprite), sx, sy,
                          animTime, end] {
    auto env = weakEnv.lock();
    auto s = weakSprite.lock();
    if (!env) return;
    if (s) s->setVisible(true);
    auto grow = std::make_shared<eng::AttrTween>(
        weakSprite,
        std::vector<eng::AttrTween::Channel>{{eng::Attr::SCL_X, sx}, {eng::Attr::SCL_Y, sy}}, true,
        animTime, eng::Ease::Linear);
    grow->setOnComplete(end);
    env->scope->run(grow);
  });
}

void Cell::shake() {
  if (isShaking) return;
  isShaking = true;
  shakeStep();
}

void Cell::shakeStep() {
  auto e = env_.lock();
  if (!e) return;
  BoardScope::cancel(shakeId_);
  const BoardGeometry& g = e->geometry();
  if (piece) {
    // Offsets start from the resting point, not the current position, so steps do not add up: with
    // lim 4 the piece stays within 4 on each axis.
    const Point p = g.getPiecePos(index.row, index.col);
    auto& rnd = eng::random(eng::Stream::Cosmetic);
    const int lim = static_cast<int>(g.iPhoneAdjust(4));
    piece->setPosition(p.x + rnd.range(-lim, lim), p.y + rnd.range(-lim, lim));
  }
  shakeId_ = e->scope->after(0.05, [self = weak_from_this()] {
    if (auto cell = self.lock(); cell && cell->isShaking) cell->shakeStep();
  });
}

void Cell::unShake(bool isReset) {
  if (!isShaking) return;
  BoardScope::cancel(shakeId_);
  if (!isReset && piece)
    if (auto e = env_.lock()) {
      const Point p = e->geometry().getPiecePos(index.row, index.col);
      piece->setPosition(p.x, p.y);
    }
  isShaking = false;
}

void Cell::select() {
  isSelecting = true;
  if (piece && !isSpawning) piece->select();
}

void Cell::deselect() {
  isSelecting = false;
  if (piece) piece->deselect();
}

void Cell::dropPieceToIndex(CellIndex to, std::weak_ptr<PieceMoveListener> callback, double speed,
                            double delay, MoveOp op) {
  if (!piece) return;
  // Taken out first, because the reset() below deletes whatever piece the cell still holds. It
  // also zeroes value, so a caller who needs that must read it before the drop.
  PiecePtr p = std::move(piece);
  p->dropToIndex(to, std::move(callback), speed, delay, op);
  piece = nullptr;  // the piece belongs to its target now
  reset();
}

void Cell::movePieceToIndex(CellIndex to, std::weak_ptr<PieceMoveListener> callback, MoveOp op) {
  if (!piece) return;
  // Unlike a drop, value stays, and isMoving keeps the cell from being ready until the flag is
  // cleared.
  isMoving = true;
  PiecePtr p = std::move(piece);
  piece = nullptr;
  p->moveToIndex(to, std::move(callback), SWAP_SPEED, 0, op);
}

void Cell::startSlide() {
  isSliding = true;
  originValue = value;
  if (piece) piece->originIndex = index;
}

void Cell::resetSlide(std::weak_ptr<CellSlideListener> callback, bool animated, bool horizontal,
                      eng::Vec2 selectedPos, eng::Vec2 currentPos) {
  slideCallback = std::move(callback);
  if (piece) piece->resetSlide(weak_from_this(), animated, horizontal, selectedPos, currentPos);
}

void Cell::pieceSlidBack() {
  isSliding = false;
  if (auto cb = slideCallback.lock()) cb->cellResetSlide(shared_from_this());
}

bool Cell::destroy(PieceDestroyListener& callback, int specialEffectVal) {
  // An empty cell has nothing to destroy and nothing to report.
  if (isEmpty()) return false;
  isDestroying = true;
  deselect();
  // Copied before reset() zeroes it; the listener is told last and finds the cell already empty.
  const int v = value;
  const int effect = specialEffectVal > 0 ? specialEffectVal : v;
  if (auto e = env_.lock(); e && e->effects) {
    const Point p = e->geometry().getPiecePos(index.row, index.col);
    e->effects->createPieceDestroyEffect(e->layer, p.x, p.y, v, effect);
  }
  reset();
  callback.pieceDestroyed(v);
  return false;
}

void Cell::markPieceAnimationEnded(const std::shared_ptr<Cell>& marked, PieceDestroyListener& core,
                                   const std::function<void(int count)>& reportDestroyed) {
  // From a multiDestroyCount of 3, three marked cells bring it to 2, 1 and 0, and the third call
  // also destroys this cell. An already empty marked cell still counts; a null one does not.
  if (marked) {
    marked->unShake(false);
    marked->destroy(core, MULTI_DESTROY_PIECE_VALUE);
    --multiDestroyCount;
  }
  if (multiDestroyCount <= 0) {
    unShake(false);
    destroy(core, value);
    // The reset() inside destroy() leaves multiDestroyPiecesCount alone, so it can still be
    // reported here.
    if (reportDestroyed) reportDestroyed(multiDestroyPiecesCount);
    multiDestroyPiecesCount = 0;
  }
}

}  // namespace vantor
