#pragma once
// The board core: the 8x8 cells and their pieces, the engine state, dealing, loading, saving and
// clearing boards, the match-destroy-refill cycle, rotation and shuffle. The variants derive from
// it and fill its hooks; it reports only to its delegate.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "puzzle/core/Cell.hpp"
#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/core/VantorDelegate.hpp"
#include "puzzle/rules/BlockRotation.hpp"
#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/PowerupCells.hpp"
#include "puzzle/rules/Refill.hpp"
#include "puzzle/rules/SaveBoardData.hpp"
#include "puzzle/sprites/PowerupSprites.hpp"

namespace vantor {

class Vantor : public PieceMoveListener,
               public PieceDestroyListener,
               public std::enable_shared_from_this<Vantor> {
 public:
  explicit Vantor(std::shared_ptr<PuzzleContext> context);
  ~Vantor() override;

  // ---- hooks of the variants (variants/VantorSwap.cpp, variants/VantorSlider.cpp) ----
  // At least one move for the player; the base answers true.
  virtual bool checkAvailableMoves() { return true; }
  // Whether the variant's move of the piece at `from` to `to` makes a line now (a tutorial step's
  // guided move); the base answers true.
  virtual bool moveMakesLine(CellIndex /*from*/, CellIndex /*to*/) const { return true; }
  // Lays the variant's tutorial board over the new pieces.
  virtual TutorialInfo initBoardForTutorial(int /*animatedType*/) { return {}; }
  // Slider game: may lock a new colour piece.
  virtual void lockPiece(const PiecePtr& /*piece*/) {}

  // ---- life cycle (core/Vantor.cpp) ----
  void init(std::shared_ptr<eng::Layer> layer, int matchMin,
            std::weak_ptr<VantorDelegate> delegate);
  void enableGenStones(bool enable) { allowGenStones = enable; }
  void resetBoard(bool create);
  void endGame() { resetBoard(false); }
  void fillBoard(bool animated, int animatedType);
  TutorialInfo fillBoardForTutorial(bool animated, int animatedType);
  bool loadGame(const SaveBoardData* data, bool animated, int animatedType);
  SaveBoardData getSaveBoardData() const;
  void dealPiecesToFillBoard(DealCorner corner);
  // The drop fill: the columns in a random order, the first after 1 s and each next 0.3, 0.4 or
  // 0.5 s after the one before, each piece falling from its off-screen cell.
  void dropPiecesToFillBoard();
  // One column of the drop fill, starting `delay` seconds from now: rows 7 up to 0.
  void dropColumn(int col, double delay);
  void postProcessAfterBoardFilled();
  void clearBoard(bool animated);
  bool isBoardReady(bool checkEngineState) const;
  int getUniqueValueForCellIndex(CellIndex index);
  DealCorner getRandomDealLocation();
  void prepareLevelUp();
  void prepareGameOver();
  void prepareShuffleBoard();
  void doubleCheckEngineState();
  std::optional<CellIndex> getPowerupIndexForTutorial() const;
  // A deal, clear or shuffle is under way (its end settles a pending level-up or game over).
  bool isOperationRunning() const;

  bool isStateInit() const { return state == VANTOR_STATE_INIT; }
  bool isStateSetupBoard() const { return state == VANTOR_STATE_SETUP_BOARD; }
  bool isStateReady() const { return state == VANTOR_STATE_READY; }
  bool isStatePreLevelUp() const { return state == VANTOR_STATE_PRE_LEVEL_UP; }
  bool isStateLevelUp() const { return state == VANTOR_STATE_LEVEL_UP; }
  bool isStatePreGameOver() const { return state == VANTOR_STATE_PRE_GAME_OVER; }
  bool isStateShuffleBoard() const { return state == VANTOR_STATE_SHUFFLE_BOARD; }
  bool isStateActivatingPowerup() const { return state == VANTOR_STATE_ACTIVATING_POWERUP; }

  // ---- matches (core/VantorCycle.cpp) ----
  std::optional<MatchedObject> checkMatch(CellIndex index, IgnoreRays ignore = {}) const;
  std::optional<FindMatchResult> findMatch(CellIndex index, int matchMin,
                                           IgnoreRays ignore = {}) const;
  std::optional<MatchedObject> mergeMatchedObjects(std::optional<MatchedObject> obj1,
                                                   std::optional<MatchedObject>& obj2) const;
  void deleteMatchedObject(std::optional<MatchedObject>& obj) const { obj.reset(); }
  bool checkMatches();
  // destroyPieces, the delegate's report, then the record is dropped.
  void consumeMatch(MatchedObject& m);

  // ---- destruction, special pieces, refill (core/VantorCycle.cpp) ----
  void destroyPieces(MatchedObject* m);
  void genNewPiece(int value, bool isSpecialPiece, CellIndex index, int colorValue);
  void pieceDestroyed(int value) override;
  void stonesDestroyed(int val, int count);
  void dropPieces();
  void pieceDropped(const PiecePtr& piece) override;
  void pieceSpawned(const CellPtr& cell);
  bool swapPiecesOfCells(Cell& a, Cell& b);

  // ---- rotation and shuffle (core/VantorShuffle.cpp) ----
  bool rotateBoard(CellIndex index, int length = ROTATE_BLOCK_LENGTH, bool clockwise = true,
                   bool animated = true);
  void movePiece(Cell& cell, int desRow, int desCol, MoveOp op);
  void pieceMoved(const PiecePtr& piece) override;
  void pieceMovedOutOfScreen(const PiecePtr& piece) override;
  void boardRotated();
  void shuffleBoard();
  void boardShuffled();
  void boardShuffledPart2();

  // ---- power-ups (powerups/VantorPowerups.cpp; lines and waves in powerups/VantorLasers.cpp;
  // seekers, bombers and blasters in powerups/VantorProjectiles.cpp) ----
  // Sets off the power-up of a ready cell (slider game: only on a wholly ready board). Its count
  // goes to the delegate as piecesDestroyed(false, count, 0, 0, 0): once per activation, once per
  // bomb for bombs (a chained bomb and each bomber report their own).
  void activateSpecialPieceAtIndex(CellIndex index);
  void explodeBomb(CellIndex index);
  void activateMultiDestroyPiece(CellIndex index);
  void activateCrossDestroyPiece(CellIndex index);
  void activateCrossDestroyPiecePart2(const CellList& taken);
  void activateLeftBlowingPiece(CellIndex index);
  void activateRightBlowingPiece(CellIndex index);
  // One wave line: its k-th cell goes waveDelay(k) after the line starts.
  void deleteHVWaveBlowingPiece(const WaveLine& line);
  void deleteThreeRowBlowingPiece(int count);
  void activateHorizontalBlowingPiece(CellIndex index);
  void activateVerticalBlowingPiece(CellIndex index);
  void deleteRowBlowingPiece(const CellList& taken);
  void activeFreezeTimePiece(CellIndex index);
  // The seekers of one activation; each activation counts and reports its own.
  struct SeekerRun {
    int seekersCount = 0;  // still flying
    int numSeekers = 0;    // launched
  };
  void activateSeekerPiece(CellIndex index);
  void seekerReachedTarget(SeekerRun& run, CellIndex target,
                           const std::shared_ptr<eng::Prop>& arrow);
  void explodeLargeBomb(CellIndex index);
  void bomberReachedTarget(CellIndex target, const std::shared_ptr<eng::Prop>& bomber);
  void activeNukePiece(CellIndex index);
  void activeNukePiecePart2();
  void activateBoardBlast(CellIndex index, int value);
  void blasterReachedTarget(int value, const std::shared_ptr<eng::Prop>& blaster);
  void boardBlastComplete(int count);
  void activeBoardRotatePiece(CellIndex index);
  // The effect sprites power-ups have on screen.
  const PowerupSprites& powerupSprites() const { return *powerupSprites_; }

  // ---- board access (core/Vantor.cpp) ----
  Cell& cell(CellIndex i) const { return *board[i.row][i.col]; }
  Cell& cell(int r, int c) const { return *board[r][c]; }
  const CellPtr& cellPtr(CellIndex i) const { return board[i.row][i.col]; }
  void deselectCellAtIndex(CellIndex i) { cell(i).deselect(); }
  // The board as the rules see it.
  BoardView view() const;
  const std::shared_ptr<BoardEnv>& env() const { return env_; }
  BoardScope& scope() const { return *env_->scope; }
  PuzzleContext& context() const { return *context_; }
  std::shared_ptr<VantorDelegate> delegateLock() const { return delegate.lock(); }
  int pendingCountsTotal() const;

  // ---- fields ----
  int matchMin = 3;
  std::weak_ptr<VantorDelegate> delegate;
  std::weak_ptr<VantorDelegate> engineCallback;
  bool didInit = false;
  std::vector<std::vector<CellPtr>> board;
  VantorState state = VANTOR_STATE_INIT;
  bool isSpawningPieces = false;
  int spawnPiecesCount = 0;
  int noMovesCount = 0;
  SpecialQueue spawningSpecialPiecesList;
  std::array<bool, BOARD_COLS> dropSoundPlayedCols{};
  int fillingPiecesCount = 0;
  int clearBoardPiecesCount = 0;
  bool allowGenStones = false;
  std::vector<CellIndex> rotatingList;
  RotateTracker rotateTracker;
  std::vector<CellIndex> shuffleList;
  std::shared_ptr<LockedPieceList> lockedPieces = std::make_shared<LockedPieceList>();

 protected:
  std::shared_ptr<BoardEnv> env_;
  std::shared_ptr<PuzzleContext> context_;
  RuleRandom& random() const { return *context_->random; }
  int piecesGroup() const;
  void placePreparedPiece(Cell& c, int value, int colorValue, int animatedType, DealCorner corner);
  // Resets every cell and places the piece that `content(row, col)` gives as {value, colour}.
  void placeBoard(int animatedType, DealCorner corner,
                  const std::function<std::pair<int, int>(int, int)>& content);
  void startFill(bool animated, int animatedType, DealCorner corner);
  void dealFinished();
  void settleDeferredState();
  MoveOp newOp(MoveOp::Kind kind);
  bool opIsCurrent(const MoveOp& op) const;
  // Power-ups.
  void reportPowerup(int count);
  void takePowerupState();
  void blastBomb(CellIndex index, bool destroyCenter);
  void markTaken(const CellList& cells);
  void destroyTaken(CellIndex index);
  void showLasers(const LaserList& lasers);
  void activateThreeRowBlow(CellIndex index, bool towardLeft);
  void activateLineBlow(CellIndex index, bool horizontal);
  std::shared_ptr<eng::Prop> launch(
      EffectSpriteKind kind, CellIndex from, CellIndex to,
      std::function<void(const std::shared_ptr<eng::Prop>&)> onArrive);
  Point centreOf(CellIndex index) const;
  std::shared_ptr<PowerupSprites> powerupSprites_;
  // Pieces on their way in a rotation or shuffle: no cell holds them until they land, so a board
  // reset deletes them from here.
  std::vector<PiecePtr> movingPieces_;

  // The pending level-up or game over asked for while a deal or shuffle ran.
  VantorState deferredState_ = VANTOR_STATE_INIT;
  uint64_t opSerial_ = 0;
  MoveOp dealOp_, clearOp_, rotationOp_, shuffleOp_;
  std::shared_ptr<eng::Timer> dealTimer_;
};

}  // namespace vantor
