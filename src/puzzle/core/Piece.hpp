#pragma once
// The visible token of a board cell: a sprite plus the bookkeeping of its timed moves. Every
// timed move ends in exactly one completion call on the object that started it.
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/core/BoardEnv.hpp"
#include "puzzle/rules/BoardView.hpp"

namespace vantor {

class Piece;
class Cell;
using PiecePtr = std::shared_ptr<Piece>;

// The operation a move belongs to, so that its end is counted by that operation whatever the
// engine state is when it arrives.
struct MoveOp {
  enum class Kind : uint8_t { None, Deal, Refill, Clear, Rotation, Shuffle, Other };
  Kind kind = Kind::None;
  uint64_t serial = 0;
};

class PieceMoveListener {
 public:
  virtual ~PieceMoveListener() = default;
  virtual void pieceDropped(const PiecePtr& piece) = 0;
  virtual void pieceMoved(const PiecePtr& piece) = 0;
  virtual void pieceMovedOutOfScreen(const PiecePtr& piece) = 0;
};

class PieceSwapListener {
 public:
  virtual ~PieceSwapListener() = default;
  virtual void swapped(const PiecePtr& piece, bool isSwapBack) = 0;
};

using LockedPieceList = std::vector<std::weak_ptr<Piece>>;

class Piece : public std::enable_shared_from_this<Piece> {
 public:
  // The piece holds its board weakly: the board's pending moves hold the piece.
  explicit Piece(std::weak_ptr<BoardEnv> env) : env_(std::move(env)) {}

  void init(int value);

  int value = 0;
  int colorValue = 0;
  std::shared_ptr<eng::Prop> sprite;
  CellIndex index, desIndex, indexSwapTo;
  bool isMoving = false, isMovingOut = false, isDropping = false, isSwapping = false,
       isSwappingBack = false, isMovingToLeftMargin = false, isMovingToRightMargin = false,
       isMovingToTopMargin = false, isMovingToBottomMargin = false, isSlidingBack = false;
  bool isLocked = false;
  std::shared_ptr<eng::Prop> lockedBadge;
  std::weak_ptr<LockedPieceList> lockedIn;  // the board's list of locked pieces
  PiecePtr fakePiece;

  std::weak_ptr<PieceMoveListener> moveCallback;
  std::weak_ptr<PieceSwapListener> swappedCallback;
  std::weak_ptr<Cell> slideCallback;
  MoveOp moveOp;  // the operation of the current move or drop
  eng::Vec2 targetPos;
  // Kept by the variants: the slider's origin and slide, the swap controller's pair.
  CellIndex originIndex, oIndex;
  bool isSliding = false;
  int swapId = 0;
  CellIndex dealLoc;

  bool createFakePiece(int pieceGroup);
  bool deleteFakePiece();
  void setPosition(double x, double y);
  eng::Vec2 getPosition() const;
  void moveTo(double x, double y, double speed, double delay);
  void moveToIndex(CellIndex index, std::weak_ptr<PieceMoveListener> callback, double speed,
                   double delay, MoveOp op = {});
  void dropToIndex(CellIndex index, std::weak_ptr<PieceMoveListener> callback, double speed,
                   double delay, MoveOp op = {});
  void swapToIndex(CellIndex index, bool swapTo, std::weak_ptr<PieceSwapListener> callback);
  void dropOutOfScreenBottom(std::weak_ptr<PieceMoveListener> callback, double speed, double delay,
                             MoveOp op = {});
  void resetSlide(std::weak_ptr<Cell> callback, bool animated, bool isHorizontalSliding,
                  eng::Vec2 selectedPos, eng::Vec2 currentPos);
  void movedToTarget();
  void showAttention(double x, double y);
  void select();
  void deselect();
  bool isBouncing() const { return bouncing_; }
  // Deleted pieces have no sprite; a move already under way still reports its end.
  bool isDeleted() const { return deleted_; }
  std::shared_ptr<BoardEnv> env() const { return env_.lock(); }

 private:
  friend void deletePiece(const PiecePtr& piece);
  friend PiecePtr createPiece(const std::shared_ptr<BoardEnv>& env, int value, int pieceGroup,
                              int colorValue);
  void moveLeg(double x, double y, double speed, double delay);
  std::weak_ptr<BoardEnv> env_;
  bool bouncing_ = false;
  bool deleted_ = false;
  double baseSclX_ = 1, baseSclY_ = 1;
};

// A new piece with its sprite on the board layer.
PiecePtr createPiece(const std::shared_ptr<BoardEnv>& env, int value, int pieceGroup,
                     int colorValue);
void replacePieceGfx(const std::shared_ptr<BoardEnv>& env, const PiecePtr& piece, int value,
                     int pieceGroup, int colorValue);
// Releases the sprite and the lock badge; nothing for none or a deleted piece.
void deletePiece(const PiecePtr& piece);
// The piece is no longer locked: off the board's list of locked pieces, its badge gone.
void unlockPiece(const PiecePtr& piece);

}  // namespace vantor
