#pragma once
// One square of the board: the value every rule reads, the piece that shows it and the busy flags
// that decide whether the square takes part in matches, falls, swaps and power-ups.
#include <functional>
#include <memory>
#include <optional>

#include "puzzle/core/Piece.hpp"
#include "puzzle/rules/MatchFinder.hpp"

namespace vantor {

class PieceDestroyListener {
 public:
  virtual ~PieceDestroyListener() = default;
  virtual void pieceDestroyed(int value) = 0;
};

class CellSlideListener {
 public:
  virtual ~CellSlideListener() = default;
  virtual void cellResetSlide(const std::shared_ptr<Cell>& cell) = 0;
};

class Cell : public std::enable_shared_from_this<Cell> {
 public:
  Cell(std::weak_ptr<BoardEnv> env, CellIndex index) : index(index), env_(std::move(env)) {}

  int value = 0;
  PiecePtr piece;
  const CellIndex index;
  bool isSwapping = false, isSelecting = false, isDestroying = false, isMoving = false,
       isSpawning = false, isShaking = false;
  std::function<void(const std::shared_ptr<Cell>&)> spawnCallback;
  // Slider game.
  bool isSliding = false;
  int originValue = 0;
  std::weak_ptr<CellSlideListener> slideCallback;
  // Multi-destroy countdown (on the multi-destroy piece's own cell).
  int multiDestroyCount = 0;
  int multiDestroyPiecesCount = 0;
  // Cascade parking and the level clear's keep mark.
  int nextValue = 0;
  std::optional<MatchedObject> belowMatched;
  bool isKeepingSpecialPiece = false;

  void reset(bool clearTile = false);
  bool isEmpty() const { return value <= 0; }
  bool isReady() const {
    return value > 0 && !isSwapping && !isDestroying && !isMoving && !isShaking && !isSpawning;
  }
  void setSwapping(bool flag) { isSwapping = flag; }
  // Pops the cell's piece in: hidden, then after `delay` grows from a tenth in animTime.
  void spawn(double animTime, double delay, std::function<void(const std::shared_ptr<Cell>&)> cb);
  void shake();
  void unShake(bool isReset);
  void select();
  void deselect();
  void dropPieceToIndex(CellIndex to, std::weak_ptr<PieceMoveListener> callback, double speed,
                        double delay, MoveOp op = {});
  void movePieceToIndex(CellIndex to, std::weak_ptr<PieceMoveListener> callback, MoveOp op = {});
  void startSlide();
  void resetSlide(std::weak_ptr<CellSlideListener> callback, bool animated, bool horizontal,
                  eng::Vec2 selectedPos, eng::Vec2 currentPos);
  void pieceSlidBack();
  // Destroys the content with its effect and reports the value; nothing on an empty cell.
  bool destroy(PieceDestroyListener& callback, int specialEffectVal = 0);
  // One step of the multi-destroy countdown on this (the multi-destroy piece's) cell.
  void markPieceAnimationEnded(const std::shared_ptr<Cell>& marked, PieceDestroyListener& core,
                               const std::function<void(int count)>& reportDestroyed);

  bool isBomb() const { return value == BOMB_PIECE_VALUE; }
  bool isMultiDestroy() const { return value == MULTI_DESTROY_PIECE_VALUE; }
  bool isCrossDestroy() const { return value == CROSS_DESTROY_PIECE_VALUE; }
  bool isLeftBlowingPiece() const { return value == LEFT_BLOWING_PIECE_VALUE; }
  bool isRightBlowingPiece() const { return value == RIGHT_BLOWING_PIECE_VALUE; }
  bool isHorizontalBlowingPiece() const { return value == HORIZONTAL_BLOWING_PIECE_VALUE; }
  bool isVerticalBlowingPiece() const { return value == VERTICAL_BLOWING_PIECE_VALUE; }
  bool isFreezeTimePiece() const { return value == FREEZE_TIME_PIECE_VALUE; }
  bool isSeekerPiece() const { return value == SEEKER_PIECE_VALUE; }
  bool isLargeBombPiece() const { return value == LARGER_BOMB_PIECE_VALUE; }
  bool isNukePiece() const { return value == NUKE_PIECE_VALUE; }
  bool isBoardBlast1Piece() const { return value == BOARD_BLAST_1_PIECE_VALUE; }
  bool isBoardBlast2Piece() const { return value == BOARD_BLAST_2_PIECE_VALUE; }
  bool isBoardBlast3Piece() const { return value == BOARD_BLAST_3_PIECE_VALUE; }
  bool isBoardRotatePiece() const { return value == BOARD_ROTATE_PIECE_VALUE; }

 private:
  void shakeStep();
  std::weak_ptr<BoardEnv> env_;
  std::shared_ptr<eng::Timer> shakeId_;
  uint64_t spawnSerial_ = 0;  // a reset forgets a pop-in under way
};

using CellPtr = std::shared_ptr<Cell>;

}  // namespace vantor
