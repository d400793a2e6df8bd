/*
 * Creates and removes the sprites of pieces and runs their timed moves. A public move call sets a
 * flag for its kind, stores a weak callback and ends in moveLeg, which tweens the sprite; on
 * completion movedToTarget picks the callback by testing the flags in a fixed order. Flags left
 * over from an earlier move can therefore misdirect the report, which is why some starters clear
 * them. A slide back over the board's edge takes two legs and reports after the second. Once the
 * board environment is gone, new moves do nothing.
 */
#include "puzzle/core/Piece.hpp"

#include <algorithm>
#include <cmath>

#include "eng/core/Timer.hpp"
#include "eng/gfx/AttrTween.hpp"
#include "eng/gfx/Layer.hpp"
#include "puzzle/core/Cell.hpp"

namespace vantor {

// Resets the value, the move flags and the lock flag only; colorValue, the callbacks and the
// sprite stay as they were.
void Piece::init(int v) {
  value = v;
  isMoving = isMovingOut = isDropping = isSwapping = isSwappingBack = false;
  isMovingToLeftMargin = isMovingToRightMargin = isMovingToTopMargin = false;
  isMovingToBottomMargin = isSlidingBack = false;
  isLocked = false;
}

PiecePtr createPiece(const std::shared_ptr<BoardEnv>& env, int value, int pieceGroup,
                     int colorValue) {
  auto piece = std::make_shared<Piece>(env);
  piece->sprite = env->sprites->createSprite(env->layer, value, pieceGroup, colorValue);
  if (piece->sprite) {
    // The scale the sprite was created with is remembered so that deselect can restore it after a
    // bounce.
    piece->baseSclX_ = piece->sprite->scl().x;
    piece->baseSclY_ = piece->sprite->scl().y;
  }
  piece->init(value);
  return piece;
}

// Changes only the look: piece->value and piece->colorValue stay, so a caller that changes the
// kind of piece has to set them itself.
void replacePieceGfx(const std::shared_ptr<BoardEnv>& env, const PiecePtr& piece, int value,
                     int pieceGroup, int colorValue) {
  if (piece && piece->sprite)
    env->sprites->replaceGfx(piece->sprite, value, pieceGroup, colorValue);
}

static void takeOffLayer(std::shared_ptr<eng::Prop>& prop) {
  if (!prop) return;
  if (auto layer = prop->layer()) layer->removeProp(prop);
  prop = nullptr;
}

void unlockPiece(const PiecePtr& piece) {
  if (!piece || !piece->isLocked) return;
  if (auto list = piece->lockedIn.lock())
    std::erase_if(*list, [&](const std::weak_ptr<Piece>& p) {
      auto locked = p.lock();
      return !locked || locked == piece;
    });
  takeOffLayer(piece->lockedBadge);
  piece->isLocked = false;
}

// Unlocking comes first, so the board's list of locked pieces holds no deleted piece. The object
// lives on as long as a running move holds it.
void deletePiece(const PiecePtr& piece) {
  if (!piece) return;
  unlockPiece(piece);
  takeOffLayer(piece->sprite);
  piece->deleted_ = true;
}

bool Piece::createFakePiece(int pieceGroup) {
  auto e = env();
  if (fakePiece || !e) return false;
  fakePiece = createPiece(e, value, pieceGroup, colorValue);
  // createPiece passes the colour to the sprite only, so the field has to be set here.
  fakePiece->colorValue = colorValue;
  return true;
}

bool Piece::deleteFakePiece() {
  if (!fakePiece) return false;
  deletePiece(fakePiece);
  fakePiece = nullptr;
  return true;
}

void Piece::setPosition(double x, double y) {
  if (!sprite) return;
  sprite->setLoc(x, y);
  if (lockedBadge) lockedBadge->setLoc(x, y);
}

// A piece without a sprite reports the origin, not its last place.
eng::Vec2 Piece::getPosition() const {
  if (!sprite) return {0, 0};
  return {sprite->loc().x, sprite->loc().y};
}

// Ends the bounce before moving. The slide back calls moveLeg directly and so leaves a selected
// piece bouncing.
void Piece::moveTo(double x, double y, double speed, double delay) {
  deselect();
  moveLeg(x, y, speed, delay);
}

void Piece::moveLeg(double x, double y, double speed, double delay) {
  auto e = env();
  if (!e) return;
  const eng::Vec2 from = getPosition();
  // Distance and duration are fixed now, even if the start is delayed. A move by 30 across and 40
  // down is timed for a distance of 50.
  const double seconds = e->geometry().moveDuration(std::hypot(x - from.x, y - from.y), speed);
  // The move holds the piece, so a piece deleted on its way still reports its end.
  auto start = [self = shared_from_this(), x, y, seconds] {
    auto env = self->env();
    if (!env) return;
    auto tween = [&](const std::shared_ptr<eng::Prop>& prop) -> std::shared_ptr<eng::Action> {
      // A piece deleted before the start has no sprite to tween; a plain timer of the same length
      // keeps the completion on schedule for whoever counts it.
      if (!prop) return eng::Timer::make(seconds);
      return std::make_shared<eng::AttrTween>(
          prop, std::vector<eng::AttrTween::Channel>{{eng::Attr::LOC_X, x}, {eng::Attr::LOC_Y, y}},
          true, seconds, eng::Ease::Linear);
    };
    auto move = tween(self->sprite);
    move->setOnComplete([self] { self->movedToTarget(); });
    env->scope->run(move);
    // The badge travels alongside for the same time but has no completion handler, so the move is
    // reported once.
    if (self->lockedBadge) env->scope->run(tween(self->lockedBadge));
  };
  if (delay > 0)
    e->scope->after(delay, start);
  else
    start();
}

void Piece::moveToIndex(CellIndex i, std::weak_ptr<PieceMoveListener> callback, double speed,
                        double delay, MoveOp op) {
  auto e = env();
  if (!e) return;
  isMoving = true;
  desIndex = i;
  moveCallback = std::move(callback);
  moveOp = op;
  const Point p = e->geometry().getPiecePos(i.row, i.col);
  moveTo(p.x, p.y, speed, delay);
}

void Piece::dropToIndex(CellIndex i, std::weak_ptr<PieceMoveListener> callback, double speed,
                        double delay, MoveOp op) {
  moveToIndex(i, std::move(callback), speed, delay, op);
  // isMoving is set as well by now; movedToTarget tests isDropping first, so the end arrives as
  // pieceDropped and not as pieceMoved.
  isDropping = true;
}

// The listener gets the flag the other way round: swapTo true ends in swapped(piece, false), and
// swapTo false in swapped(piece, true).
void Piece::swapToIndex(CellIndex i, bool swapTo, std::weak_ptr<PieceSwapListener> callback) {
  auto e = env();
  if (!e) return;
  (swapTo ? isSwapping : isSwappingBack) = true;
  swappedCallback = std::move(callback);
  indexSwapTo = i;
  const Point p = e->geometry().getPiecePos(i.row, i.col);
  moveTo(p.x, p.y, SWAP_SPEED, 0.05);
}

void Piece::dropOutOfScreenBottom(std::weak_ptr<PieceMoveListener> callback, double speed,
                                  double delay, MoveOp op) {
  auto e = env();
  if (!e) return;
  // movedToTarget tests isMoving before isMovingOut, so a leftover isMoving would report the exit
  // as an ordinary move.
  isMoving = false;
  isMovingOut = true;
  moveCallback = std::move(callback);
  moveOp = op;
  moveTo(getPosition().x, e->geometry().PIECE_OFF_SCREEN_BOTTOM_TARGET_Y, speed, delay);
}

// Returns the piece to the home of its index. The two positions give only the direction of the
// drag along the slide's axis. The cell is told through pieceSlidBack, immediately if nothing has
// to be animated.
void Piece::resetSlide(std::weak_ptr<Cell> callback, bool animated, bool horizontal,
                       eng::Vec2 selectedPos, eng::Vec2 currentPos) {
  auto e = env();
  if (!e) return;
  deleteFakePiece();
  const BoardGeometry& g = e->geometry();
  const Point home = g.getPiecePos(index.row, index.col);
  auto report = [&] {
    if (auto cell = callback.lock()) cell->pieceSlidBack();
  };
  if (!animated) {
    setPosition(home.x, home.y);
    report();
    return;
  }
  // Both are tested before isSlidingBack in movedToTarget and would take over the end of the
  // slide.
  isMoving = isMovingOut = false;
  isSlidingBack = true;
  slideCallback = callback;
  const eng::Vec2 p = getPosition();
  const double pa = horizontal ? p.x : p.y, ta = horizontal ? home.x : home.y;
  const bool forward = horizontal ? selectedPos.x < currentPos.x : selectedPos.y < currentPos.y;
  if (pa == ta) {
    setPosition(home.x, home.y);
    isSlidingBack = false;
    report();
    return;
  }
  // A piece that wrapped over the far edge goes back the way it came, through the near edge.
  const bool wrapped = forward ? pa < ta : ta < pa;
  if (!wrapped) {
    moveLeg(home.x, home.y, SLIDE_SPEED, 0);
    return;
  }
  targetPos = {home.x, home.y};
  if (horizontal) {
    (forward ? isMovingToLeftMargin : isMovingToRightMargin) = true;
    // The first leg stops half a cell inside the margin, at the centre of the outermost cell;
    // movedToTarget then carries the piece to the other side.
    const double x = forward ? g.SLIDE_LEFT_MARGIN + g.BOARD_CELL_WIDTH / 2
                             : g.SLIDE_RIGHT_MARGIN - g.BOARD_CELL_WIDTH / 2;
    moveLeg(x, p.y, SLIDE_SPEED, 0);
  } else {
    (forward ? isMovingToTopMargin : isMovingToBottomMargin) = true;
    const double y = forward ? g.SLIDE_TOP_MARGIN + g.BOARD_CELL_HEIGHT / 2
                             : g.SLIDE_BOTTOM_MARGIN - g.BOARD_CELL_HEIGHT / 2;
    moveLeg(p.x, y, SLIDE_SPEED, 0);
  }
}

// One branch runs per completed move. The flag is cleared before the callback, so the callback may
// start the next move on the same piece. A callback whose owner has gone is skipped.
void Piece::movedToTarget() {
  auto self = shared_from_this();
  if (isSwapping) {
    isSwapping = false;
    if (auto cb = swappedCallback.lock()) cb->swapped(self, false);
  } else if (isSwappingBack) {
    isSwappingBack = false;
    if (auto cb = swappedCallback.lock()) cb->swapped(self, true);
  } else if (isDropping) {
    isDropping = false;
    if (auto cb = moveCallback.lock()) cb->pieceDropped(self);
  } else if (isMoving) {
    isMoving = false;
    if (auto cb = moveCallback.lock()) cb->pieceMoved(self);
  } else if (isMovingOut) {
    isMovingOut = false;
    if (auto cb = moveCallback.lock()) cb->pieceMovedOutOfScreen(self);
  } else if (isSlidingBack) {
    auto e = env();
    if (!e) return;
    const BoardGeometry& g = e->geometry();
    const eng::Vec2 p = getPosition();
    bool edge = true;
    if (isMovingToLeftMargin) {
      isMovingToLeftMargin = false;
      // Jumps to the opposite side, a little further in than the outermost cell's centre: with a
      // cell width of 60 that is 40 from the edge instead of 30.
      setPosition(g.SLIDE_RIGHT_MARGIN - g.BOARD_CELL_WIDTH / 1.5, p.y);
    } else if (isMovingToRightMargin) {
      isMovingToRightMargin = false;
      setPosition(g.SLIDE_LEFT_MARGIN + g.BOARD_CELL_WIDTH / 1.5, p.y);
    } else if (isMovingToTopMargin) {
      isMovingToTopMargin = false;
      setPosition(p.x, g.SLIDE_BOTTOM_MARGIN - g.BOARD_CELL_HEIGHT / 1.5);
    } else if (isMovingToBottomMargin) {
      isMovingToBottomMargin = false;
      setPosition(p.x, g.SLIDE_TOP_MARGIN + g.BOARD_CELL_HEIGHT / 1.5);
    } else {
      edge = false;
    }
    if (edge) {
      // The second leg carries no margin flag, so its end falls through to the report below.
      moveLeg(targetPos.x, targetPos.y, SLIDE_SPEED, 0);
      return;
    }
    isSlidingBack = false;
    if (auto cell = slideCallback.lock()) cell->pieceSlidBack();
  }
}

void Piece::showAttention(double x, double y) {
  auto e = env();
  if (!e || !e->effects) return;
  const BoardGeometry& g = e->geometry();
  e->effects->createSparkingEffect(e->layer, x, y, g.BOARD_CELL_WIDTH, g.BOARD_CELL_HEIGHT, 1);
}

void Piece::select() {
  if (!sprite || bouncing_) return;
  bouncing_ = true;
  if (auto e = env()) e->sprites->bounce(sprite, true);
}

// The bounce may stop at any size, so the scale is put back explicitly, even when the board is
// gone. Without a prior select nothing is touched.
void Piece::deselect() {
  if (!sprite || !bouncing_) return;
  if (auto e = env()) e->sprites->bounce(sprite, false);
  bouncing_ = false;
  sprite->setScl(baseSclX_, baseSclY_);
}

}  // namespace vantor
