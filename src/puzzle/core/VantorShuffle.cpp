// Block rotation and the shuffle of the board core.
#include <algorithm>
#include <array>

#include "puzzle/core/Vantor.hpp"
#include "puzzle/rules/Shuffle.hpp"

namespace vantor {

bool Vantor::rotateBoard(CellIndex index, int length, bool, bool) {
  if (!isBoardReady(true)) return false;
  const RotationPlan plan = planRotation(index, length);
  const BoardGeometry& g = env_->geometry();
  const Point tl = g.getPiecePos(plan.tracker.topleftRow, plan.tracker.topleftCol);
  if (env_->effects)
    env_->effects->createLargerBombEffect(
        env_->layer, tl.x + length / 2.0 * g.BOARD_CELL_WIDTH - g.BOARD_CELL_WIDTH / 2,
        tl.y + length / 2.0 * g.BOARD_CELL_HEIGHT - g.BOARD_CELL_HEIGHT / 2, true);
  rotatingList.clear();
  rotateTracker = plan.tracker;
  rotationOp_ = newOp(MoveOp::Kind::Rotation);
  for (const PieceMove& mv : plan.moves)
    movePiece(cell(mv.from), mv.to.row, mv.to.col, rotationOp_);
  return true;
}

void Vantor::movePiece(Cell& c, int desRow, int desCol, MoveOp op) {
  (op.kind == MoveOp::Kind::Shuffle ? shuffleList : rotatingList)
      .push_back(CellIndex(desRow, desCol));
  if (c.piece) movingPieces_.push_back(c.piece);
  c.movePieceToIndex(CellIndex(desRow, desCol), weak_from_this(), op);
}

void Vantor::pieceMoved(const PiecePtr& piece) {
  std::erase(movingPieces_, piece);
  if (!opIsCurrent(piece->moveOp)) return;
  Cell& d = cell(piece->desIndex);
  d.isMoving = false;
  if (piece->isDeleted()) {
    // Removed on its way: its destination stays empty, the operation still counts it.
    d.piece = nullptr;
    d.value = 0;
  } else {
    d.piece = piece;
    d.value = piece->value;
    piece->index = d.index;
  }
  auto& list = piece->moveOp.kind == MoveOp::Kind::Shuffle ? shuffleList : rotatingList;
  auto it = std::find(list.begin(), list.end(), d.index);
  if (it == list.end()) return;
  list.erase(it);
  if (!list.empty()) return;
  if (piece->moveOp.kind == MoveOp::Kind::Shuffle) {
    boardShuffled();
  } else {
    rotationOp_ = MoveOp{};
    boardRotated();
  }
}

void Vantor::boardRotated() {
  auto d = delegate.lock();
  Cell& r = cell(rotateTracker.index);
  if (!r.isEmpty()) {
    r.destroy(*this, r.value);
    if (d) d->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
  }
  BoardView v = view();
  std::vector<MatchedObject> found;
  checkRotatedBlockEdges(v, rotateTracker, matchMin, [&](BoardView& b, MatchedObject& m) {
    found.push_back(m);
    // Empty the cells in the view, so later checks along the edge see them gone.
    for (CellIndex i : m.indexList)
      b.at(i) = CellContent{};
  });
  for (MatchedObject& m : found)
    consumeMatch(m);
}

void Vantor::shuffleBoard() {
  state = VANTOR_STATE_SHUFFLE_BOARD;
  shuffleOp_ = newOp(MoveOp::Kind::Shuffle);
  shuffleList.clear();
  const ShufflePlan plan = planShuffle(random());
  // Only ready cells take part (the whole board, when it is at rest). A busy or empty cell keeps
  // its content: a cell that sent its piece and got none back would stay busy for good.
  std::array<std::array<CellIndex, BOARD_COLS>, BOARD_ROWS> source;
  std::array<std::array<bool, BOARD_COLS>, BOARD_ROWS> ready;  // before any piece leaves
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      source[r][c] = CellIndex(r, c);
      ready[r][c] = cell(r, c).isReady();
    }
  for (const PieceMove& mv : plan.moves)
    source[mv.to.row][mv.to.col] = mv.from;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      if (!ready[r][c]) continue;
      // The permutation restricted to ready cells: skip over the cells that stay.
      CellIndex from = source[r][c];
      while (!ready[from.row][from.col])
        from = source[from.row][from.col];
      if (from != CellIndex(r, c)) movePiece(cell(from), r, c, shuffleOp_);
    }
  // A shuffle that moved nothing ends at once.
  if (shuffleList.empty()) boardShuffled();
}

void Vantor::boardShuffled() {
  state = VANTOR_STATE_READY;
  ++noMovesCount;
  if (checkMatches()) {
    noMovesCount = 0;
    shuffleOp_ = MoveOp{};
    if (auto d = delegate.lock()) d->doneNoMoves();
    settleDeferredState();
    return;
  }
  scope().after(0.1, [self = weak_from_this()] {
    if (auto core = self.lock()) core->boardShuffledPart2();
  });
}

void Vantor::boardShuffledPart2() {
  auto d = delegate.lock();
  auto endEpisode = [&] {
    noMovesCount = 0;
    shuffleOp_ = MoveOp{};
    if (d) d->doneNoMoves();
    settleDeferredState();
  };
  if (deferredState_ != VANTOR_STATE_INIT) {
    // The level ended meanwhile: the episode ends here and the pending state takes over.
    endEpisode();
    return;
  }
  if (!isBoardReady(true)) {
    // The decision is never skipped: it waits until the board is at rest.
    scope().after(0.1, [self = weak_from_this()] {
      if (auto core = self.lock()) core->boardShuffledPart2();
    });
    return;
  }
  const BoardView v = view();
  switch (decideAfterShuffle(false, checkAvailableMoves(), noMovesCount, hasSpecialPiece(v))) {
    case ShuffleOutcome::Matched:
    case ShuffleOutcome::Playable:
    case ShuffleOutcome::Accepted:
      endEpisode();
      break;
    case ShuffleOutcome::DealAfresh: {
      // Too many failed shuffles: the pieces take a fresh board with a move and no match. The
      // move must hold on the real board, so no lock survives the fresh deal.
      BoardView fresh = v;
      dealFreshPlayableBoard(fresh, context_->engineType, random(), matchMin);
      for (int r = 0; r < BOARD_ROWS; ++r)
        for (int c = 0; c < BOARD_COLS; ++c) {
          Cell& cl = cell(r, c);
          cl.value = fresh.value(r, c);
          if (!cl.piece) continue;
          unlockPiece(cl.piece);
          cl.piece->value = cl.value;
          cl.piece->colorValue = 0;
          replacePieceGfx(env_, cl.piece, cl.value, d ? d->getPiecesGroup() : 1, 0);
        }
      endEpisode();
      break;
    }
    case ShuffleOutcome::ShuffleAgain:
      shuffleOp_ = MoveOp{};
      if (d) d->noVailableMoves();
      break;
  }
}

}  // namespace vantor
