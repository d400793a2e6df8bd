/*
 * Runs a board from setup through filling to clearing, and holds back level-up and game over until
 * the board can take them. Each fill first settles the cell values and places the pieces, then
 * either becomes ready at once or waits for a timer to send the pieces in. Moves carry a numbered
 * operation, and counters of pieces still under way tell when a fill or clear has ended. The
 * shared state variable gates these steps, and results leave through a weakly held delegate, which
 * may be gone.
 */
#include "puzzle/core/Vantor.hpp"

#include <array>
#include <utility>

#include "eng/core/Log.hpp"
#include "eng/gfx/AttrTween.hpp"

namespace vantor {

// The environment takes its own copies of the sprite and effect pointers here, so replacing them
// in the context later does not reach this board. The random source is read through the context at
// each draw instead.
Vantor::Vantor(std::shared_ptr<PuzzleContext> context) : context_(std::move(context)) {
  env_ = std::make_shared<BoardEnv>();
  env_->scope = BoardScope::make(context_->geometry);
  env_->sprites = context_->sprites;
  env_->effects = context_->effects;
  powerupSprites_ = std::make_shared<PowerupSprites>(env_);
}

// Other objects share the environment and may outlive the board, so its timed work is ended here
// and not left to the environment's own destruction.
Vantor::~Vantor() {
  env_->scope->reset();
}

int Vantor::piecesGroup() const {
  auto d = delegate.lock();
  return d ? d->getPiecesGroup() : 1;
}

// The serial rises before use, so the first operation gets 1 and no two operations of one board
// share a number, even across resets.
MoveOp Vantor::newOp(MoveOp::Kind kind) {
  return MoveOp{kind, ++opSerial_};
}

// A callback may arrive after its operation was replaced. If deal 4 is followed by deal 5, a
// landing stamped 4 no longer matches dealOp_ and can be told apart. Kinds without a stored
// operation count as current.
bool Vantor::opIsCurrent(const MoveOp& op) const {
  switch (op.kind) {
    case MoveOp::Kind::Deal:
      return op.serial == dealOp_.serial;
    case MoveOp::Kind::Clear:
      return op.serial == clearOp_.serial;
    case MoveOp::Kind::Rotation:
      return op.serial == rotationOp_.serial;
    case MoveOp::Kind::Shuffle:
      return op.serial == shuffleOp_.serial;
    default:
      return true;
  }
}

// Each call replaces the layer and clears the drop-sound flags. The match length, delegate and
// board creation are taken from the first call only; later values are ignored.
void Vantor::init(std::shared_ptr<eng::Layer> layer, int min, std::weak_ptr<VantorDelegate> d) {
  env_->layer = std::move(layer);
  dropSoundPlayedCols.fill(false);
  if (didInit) return;
  didInit = true;
  matchMin = min;
  delegate = std::move(d);
  resetBoard(true);
}

// With create false the existing cell objects are kept and emptied, so pointers to them stay
// valid; with true, or on an empty board, new cells are built.
void Vantor::resetBoard(bool create) {
  state = VANTOR_STATE_INIT;
  deferredState_ = VANTOR_STATE_INIT;
  isSpawningPieces = false;
  spawnPiecesCount = 0;
  noMovesCount = 0;
  fillingPiecesCount = clearBoardPiecesCount = 0;
  // Everything this board had pending in time goes with it.
  env_->scope->reset();
  powerupSprites_->clear();
  for (const PiecePtr& p : movingPieces_)
    deletePiece(p);
  movingPieces_.clear();
  dealTimer_ = nullptr;
  dealOp_ = clearOp_ = rotationOp_ = shuffleOp_ = MoveOp{};
  rotatingList.clear();
  shuffleList.clear();
  if (create || board.empty()) {
    board.assign(BOARD_ROWS, std::vector<CellPtr>(BOARD_COLS));
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        board[r][c] = std::make_shared<Cell>(env_, CellIndex(r, c));
  }
  for (auto& row : board)
    for (auto& c : row) {
      c->reset(true);
      c->isKeepingSpecialPiece = false;
      c->nextValue = 0;
      c->belowMatched.reset();
      c->isSliding = false;
      c->multiDestroyCount = c->multiDestroyPiecesCount = 0;
    }
  spawningSpecialPiecesList.clear();
  lockedPieces->clear();
}

// Builds a snapshot, so changes to the result never touch the cells. A negative or zero value is
// not marked busy by the first test, whatever the cell is doing.
BoardView Vantor::view() const {
  BoardView v;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const Cell& cl = *board[r][c];
      CellContent& cc = v.at(r, c);
      cc.value = static_cast<int16_t>(cl.value);
      cc.busy = cl.value > 0 && !cl.isReady();
      if (cl.isEmpty() && cl.piece && cl.nextValue > 0) {
        // A piece is on its way in: the cell holds it already, busy until it lands.
        cc.value = static_cast<int16_t>(cl.nextValue);
        cc.busy = true;
      }
      if (cl.piece) {
        cc.colorValue = static_cast<int8_t>(cl.piece->colorValue);
        cc.locked = cl.piece->isLocked;
      }
    }
  return v;
}

int Vantor::getUniqueValueForCellIndex(CellIndex index) {
  return vantor::getUniqueValueForCellIndex(view(), index, random());
}

DealCorner Vantor::getRandomDealLocation() {
  return vantor::getRandomDealLocation(random());
}

// Reuses the piece the cell already holds, which is how a kept special piece survives into the
// next fill. The given value goes to the cell, and to the piece only when it is created here.
void Vantor::placePreparedPiece(Cell& c, int value, int colorValue, int animatedType,
                                DealCorner corner) {
  PiecePtr p = c.piece;
  if (!p) {
    p = createPiece(env_, value, piecesGroup(), colorValue);
    p->colorValue = colorValue;
    c.piece = p;
  }
  p->index = c.index;
  p->dealLoc = CellIndex(corner.r, corner.c);
  c.value = value;
  // Without a sprite the board data is complete and only the screen position is skipped.
  if (!p->sprite) return;
  const BoardGeometry& g = env_->geometry();
  Point at = g.getPiecePos(c.index.row, c.index.col);
  // A deal stacks the hidden pieces on the corner cell, and a drop parks them off screen. Other
  // types, such as the -1 passed for unanimated fills, put them straight on their cells.
  if (animatedType == FILL_BOARD_TYPE_DEAL) {
    at = g.getPiecePos(corner.r, corner.c);
    p->sprite->setVisible(false);
  } else if (animatedType == FILL_BOARD_TYPE_DROP) {
    at = g.getOffScreenPiecePos(c.index.row, c.index.col);
  }
  p->setPosition(at.x, at.y);
}

void Vantor::placeBoard(int animatedType, DealCorner corner,
                        const std::function<std::pair<int, int>(int, int)>& content) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      Cell& cl = cell(r, c);
      cl.reset(true);
      auto [value, colour] = content(r, c);
      placePreparedPiece(cl, value, colour, animatedType, corner);
    }
}

// Plans the whole board before touching a piece, carrying over those flagged during the preceding
// clear. The flag counts only while the cell still has a piece and a positive value.
void Vantor::fillBoard(bool animated, int animatedType) {
  state = VANTOR_STATE_SETUP_BOARD;
  noMovesCount = 0;
  const DealCorner corner =
      animatedType == FILL_BOARD_TYPE_DEAL ? getRandomDealLocation() : DealCorner{};
  KeepMask keep{};
  BoardView plan = view();
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      Cell& cl = cell(r, c);
      // The mask is flat in row order: with 8 columns, row 2, column 3 is entry 19.
      keep[r * BOARD_COLS + c] = cl.isKeepingSpecialPiece && cl.piece && cl.value > 0;
      plan.at(r, c).busy = false;
    }
  vantor::fillBoard(plan, random(), matchMin, &keep);
  const int group = piecesGroup();
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      Cell& cl = cell(r, c);
      const int v = plan.value(r, c);
      // The keep flag is used up here, so a piece must be flagged again to survive another clear.
      if (keep[r * BOARD_COLS + c]) {
        cl.isKeepingSpecialPiece = false;
        if (v != cl.value) {
          // A carried-over colour that would stand in a match is replaced.
          deletePiece(cl.piece);
          cl.piece = nullptr;
        } else {
          replacePieceGfx(env_, cl.piece, v, group, cl.piece->colorValue);
        }
      } else if (cl.piece) {
        deletePiece(cl.piece);
        cl.piece = nullptr;
      }
      const int colour = cl.piece ? cl.piece->colorValue : 0;
      placePreparedPiece(cl, v, colour, animated ? animatedType : -1, corner);
    }
  startFill(animated, animatedType, corner);
}

// An unanimated fill is ready on return and sends no boardFilled. An animated one stays in setup
// through the wait.
void Vantor::startFill(bool animated, int animatedType, DealCorner corner) {
  if (!animated) {
    state = VANTOR_STATE_READY;
    return;
  }
  // The weak pointer lets the board die during the 1.5 seconds. The board must be owned by a
  // shared_ptr, or the lock fails and the fill never starts.
  auto self = weak_from_this();
  dealTimer_ = scope().after(1.5, [self, animatedType, corner] {
    if (auto core = self.lock()) {
      if (animatedType == FILL_BOARD_TYPE_DROP)
        core->dropPiecesToFillBoard();
      else
        core->dealPiecesToFillBoard(corner);
    }
  });
}

TutorialInfo Vantor::fillBoardForTutorial(bool animated, int animatedType) {
  state = VANTOR_STATE_SETUP_BOARD;
  const DealCorner corner =
      animatedType == FILL_BOARD_TYPE_DEAL ? getRandomDealLocation() : DealCorner{};
  placeBoard(animated ? animatedType : -1, corner, [this](int, int) {
    return std::pair{random().range(1, MAX_PIECES), 0};
  });
  // The variant's hook runs after the random pieces exist, because it lays its values over them,
  // and before the fill is started.
  TutorialInfo info = initBoardForTutorial(animatedType);
  startFill(animated, animatedType, corner);
  return info;
}

bool Vantor::loadGame(const SaveBoardData* data, bool animated, int animatedType) {
  // Planning comes before any change, so a failed load leaves the board and its state as they
  // were.
  std::optional<BoardView> plan = planLoadBoard(data, random());
  if (!plan) {
    eng::log("ERROR: data object is null");
    return false;
  }
  state = VANTOR_STATE_SETUP_BOARD;
  const DealCorner corner =
      animatedType == FILL_BOARD_TYPE_DEAL ? getRandomDealLocation() : DealCorner{};
  placeBoard(animated ? animatedType : -1, corner, [&plan](int r, int c) {
    const CellContent& cc = plan->at(r, c);
    // A stored colour is passed on only for the multi-destroy piece; other values get 0.
    return std::pair{cc.value, cc.value == MULTI_DESTROY_PIECE_VALUE ? cc.colorValue : 0};
  });
  startFill(animated, animatedType, corner);
  return true;
}

// A cell with no value yet may already have a live piece on its way. Those pieces go into a second
// view with their own values, so the save can take account of them.
SaveBoardData Vantor::getSaveBoardData() const {
  BoardView incoming;
  BoardView now = view();
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const Cell& cl = cell(r, c);
      if (cl.value <= 0 && cl.piece && !cl.piece->isDeleted()) {
        incoming.at(r, c).value = static_cast<int16_t>(cl.piece->value);
        incoming.at(r, c).colorValue = static_cast<int8_t>(cl.piece->colorValue);
      }
    }
  return vantor::getSaveBoardData(now, &incoming);
}

void Vantor::dealPiecesToFillBoard(DealCorner corner) {
  state = VANTOR_STATE_SETUP_BOARD;
  // The count starts at the full board, 64 on 8x8, and the fill is over when it reaches zero.
  fillingPiecesCount = BoardView::kCells;
  dealOp_ = newOp(MoveOp::Kind::Deal);  // landings of an earlier deal are never counted here
  const CellOrder order = dealOrderForDeal(corner, random());
  const DealSchedule schedule = dealSchedule(corner, order, env_->geometry());
  const BoardGeometry& g = env_->geometry();
  std::vector<PiecePtr> atOnce;
  for (const DealStep& step : schedule) {
    Cell& cl = cell(step.cell);
    PiecePtr p = cl.piece;
    if (!p) {  // nothing to send: counted as landed
      --fillingPiecesCount;
      continue;
    }
    if (p->sprite) {
      auto sprite = p->sprite;
      const double sx = PIECE_SCALE_X + 0.2;
      // The sign is kept so that a vertically flipped sprite stays flipped.
      const double sy = (sprite->scl().y < 0 ? -1 : 1) * (PIECE_SCALE_Y + 0.2);
      // A growing piece starts at an eighth of its size and reaches full size in 0.1 seconds once
      // shown.
      if (step.grows) sprite->setScl(sx / 8, sy / 8);
      std::weak_ptr<eng::Prop> weak = sprite;
      const bool grows = step.grows;
      const double gx = g.globalScaleX, gy = g.globalScaleY;
      auto show = [weak, grows, sx, sy, gx, gy, env = std::weak_ptr<BoardEnv>(env_)] {
        auto s = weak.lock();
        auto e = env.lock();
        if (!s || !e) return;
        s->setVisible(true);
        if (!grows) return;
        e->scope->run(std::make_shared<eng::AttrTween>(
            weak,
            std::vector<eng::AttrTween::Channel>{{eng::Attr::SCL_X, sx * gx},
                                                 {eng::Attr::SCL_Y, sy * gy}},
            true, 0.1, eng::Ease::Linear));
      };
      scope().after(step.delay, show);
    }
    if (step.landsAtOnce) {
      p->desIndex = step.cell;
      p->moveOp = dealOp_;
      atOnce.push_back(p);
    } else {
      p->dropToIndex(step.cell, weak_from_this(), step.speed, step.delay, dealOp_);
    }
  }
  // These landings wait until the loop has started the other moves and subtracted the empty cells,
  // so none is handled on a half-sent deal.
  for (const PiecePtr& p : atOnce)
    pieceDropped(p);
  // Covers a deal with nothing to send. The state test avoids a second finish if a landing above
  // already ended it.
  if (fillingPiecesCount <= 0 && state == VANTOR_STATE_SETUP_BOARD) dealFinished();
}

void Vantor::dropPiecesToFillBoard() {
  state = VANTOR_STATE_SETUP_BOARD;
  fillingPiecesCount = BoardView::kCells;
  dealOp_ = newOp(MoveOp::Kind::Deal);  // landings of an earlier fill are never counted here
  std::array<int, BOARD_COLS> cols;
  for (int c = 0; c < BOARD_COLS; ++c)
    cols[c] = c;
  // A Fisher-Yates shuffle: each position swaps with itself or an earlier one, so every column
  // appears exactly once.
  for (int i = BOARD_COLS - 1; i > 0; --i)
    std::swap(cols[i], cols[random().range(0, i)]);
  // With eight columns the last one starts between 3.1 and 4.5 seconds: 1 plus seven gaps of 0.3
  // to 0.5.
  double delay = 1;
  for (int i = 0; i < BOARD_COLS; ++i) {
    if (i > 0) delay += random().range(3, 5) / 10.0;
    dropColumn(cols[i], delay);
  }
  if (fillingPiecesCount <= 0 && state == VANTOR_STATE_SETUP_BOARD) dealFinished();
}

void Vantor::dropColumn(int col, double delay) {
  double wait = delay + 0.02;
  // For column 2 and delay 1, row 7 waits 1.02 seconds with speed argument 0.32, and row 0 waits
  // 1.37 with 0.11. An empty cell still uses up its 0.05 step.
  for (int r = BOARD_ROWS - 1; r >= 0; --r, wait += 0.05) {
    const PiecePtr p = cell(r, col).piece;
    if (!p) {  // nothing to send: counted as landed
      --fillingPiecesCount;
      continue;
    }
    p->dropToIndex(CellIndex(r, col), weak_from_this(), 0.05 + 0.03 * r + 0.03 * col, wait,
                   dealOp_);
  }
}

// The state is ready before the delegate hears of it, and a deferred request is settled last. If
// the delegate starts another fill, the request stays deferred.
void Vantor::dealFinished() {
  state = VANTOR_STATE_READY;
  if (auto d = delegate.lock()) d->boardFilled();
  settleDeferredState();
}

void Vantor::settleDeferredState() {
  // The init state in deferredState_ means that nothing is waiting.
  if (deferredState_ == VANTOR_STATE_INIT || isOperationRunning()) return;
  state = deferredState_;
  deferredState_ = VANTOR_STATE_INIT;
  doubleCheckEngineState();
}

void Vantor::postProcessAfterBoardFilled() {
  // A match will change the board, so available moves are looked at only when there is none.
  if (checkMatches()) return;
  if (!checkAvailableMoves())
    if (auto d = delegate.lock()) d->noVailableMoves();
}

// Both paths report notifyLevelUp before boardCleared. The unanimated path resets everything,
// special pieces included; the animated one lets some stay for the next fill.
void Vantor::clearBoard(bool animated) {
  auto d = delegate.lock();
  if (!animated) {
    resetBoard(false);
    if (d) d->notifyLevelUp();
    if (d) d->boardCleared();
    return;
  }
  clearOp_ = newOp(MoveOp::Kind::Clear);
  const ClearSchedule schedule = clearSchedule(random());
  clearBoardPiecesCount = 0;
  for (const ClearStep& step : schedule) {
    Cell& cl = cell(step.cell);
    cl.deselect();
    // Only the pieces actually sent are counted (an empty cell sends none).
    if (!cl.piece || cl.value <= 0) continue;
    ++clearBoardPiecesCount;
    cl.piece->dropOutOfScreenBottom(weak_from_this(), step.speed, step.delayMs / 1000.0, clearOp_);
  }
  if (clearBoardPiecesCount == 0) {
    if (d) d->notifyLevelUp();
    if (d) d->boardCleared();
  }
}

void Vantor::pieceMovedOutOfScreen(const PiecePtr& piece) {
  // A piece from a replaced clear must leave the current count alone, or the clear would end
  // early.
  if (piece->moveOp.kind != MoveOp::Kind::Clear || !opIsCurrent(piece->moveOp)) return;
  Cell& cl = cell(piece->index);
  // The cell may hold another piece by now; then it is left untouched, but the departure still
  // counts.
  if (cl.piece == piece) {
    const bool zen = context_->levelManagerService && context_->levelManager().isInEndlessMode();
    if (!piece->isDeleted() && keepsOverLevelClear(cl.value, zen))
      cl.isKeepingSpecialPiece = true;
    else
      cl.reset(true);
  }
  if (--clearBoardPiecesCount == 0) {
    auto d = delegate.lock();
    if (d) d->notifyLevelUp();
    if (d) d->boardCleared();
  }
}

// Passing false skips the state test, which a caller in a pending state needs, since that state is
// not the ready one.
bool Vantor::isBoardReady(bool checkEngineState) const {
  if (checkEngineState && state != VANTOR_STATE_READY) return false;
  if (isSpawningPieces) return false;
  for (const auto& row : board)
    for (const auto& c : row)
      if (!c->isReady()) return false;
  return true;
}

bool Vantor::isOperationRunning() const {
  return state == VANTOR_STATE_SETUP_BOARD || state == VANTOR_STATE_PRE_SHUFFLE_BOARD ||
         state == VANTOR_STATE_SHUFFLE_BOARD || shuffleOp_.kind != MoveOp::Kind::None;
}

void Vantor::prepareLevelUp() {
  // A level-up already handed to the delegate is not started again.
  if (state == VANTOR_STATE_LEVEL_UP) return;
  if (isOperationRunning()) {
    if (deferredState_ != VANTOR_STATE_LEVEL_UP) deferredState_ = VANTOR_STATE_PRE_LEVEL_UP;
    return;
  }
  state = VANTOR_STATE_PRE_LEVEL_UP;
}

void Vantor::prepareGameOver() {
  if (isOperationRunning()) {
    // There is one deferred slot, so this replaces a level-up waiting in it.
    deferredState_ = VANTOR_STATE_PRE_GAME_OVER;
    return;
  }
  state = VANTOR_STATE_PRE_GAME_OVER;
}

void Vantor::prepareShuffleBoard() {
  // This state already counts as a running operation, so level-ups asked for from here on are
  // deferred.
  state = VANTOR_STATE_PRE_SHUFFLE_BOARD;
}

void Vantor::doubleCheckEngineState() {
  auto d = delegate.lock();
  if (!d) return;
  if (state == VANTOR_STATE_PRE_LEVEL_UP) {
    if (isBoardReady(false)) {
      // Set before the report, so a repeated or nested call finds no pending level-up and does not
      // report it twice.
      state = VANTOR_STATE_LEVEL_UP;
      d->readyForLevelUp();
    }
  } else if (state == VANTOR_STATE_PRE_GAME_OVER) {
    if (isBoardReady(false)) d->readyForGameOver();
  } else if (state == VANTOR_STATE_READY && isBoardReady(true)) {
    if (!checkAvailableMoves()) d->noVailableMoves();
  }
}

// Scans from the top row, left to right, and gives the first match, or nothing if the board has
// none.
std::optional<CellIndex> Vantor::getPowerupIndexForTutorial() const {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (cell(r, c).value > MAX_DESTROYABLE_VAL) return CellIndex(r, c);
  return std::nullopt;
}

// Five falling pieces and two cells in rotatingList give 7; zero means none of these counters or
// lists is waiting.
int Vantor::pendingCountsTotal() const {
  return fillingPiecesCount + clearBoardPiecesCount + spawnPiecesCount +
         static_cast<int>(rotatingList.size() + shuffleList.size());
}

}  // namespace vantor
