// The match-destroy-refill cycle of the board core.
#include "puzzle/core/Vantor.hpp"
#include "puzzle/rules/SpecialPieces.hpp"

namespace vantor {

namespace {

// The rock keeper's award, as the earning rules ask for it.
class ArcadeStones : public StoneAward {
 public:
  explicit ArcadeStones(ArcadeManager& arcade) : arcade_(arcade) {}
  int getGenStonesValue(int destroyedValue, int count) override {
    return arcade_.getGenStonesValue(destroyedValue, count);
  }

 private:
  // Held by reference, so the adapter must not outlive the manager; destroyPieces builds it on its
  // own stack for one planning call.
  ArcadeManager& arcade_;
};

}  // namespace

std::optional<FindMatchResult> Vantor::findMatch(CellIndex index, int min,
                                                 IgnoreRays ignore) const {
  return vantor::findMatch(view(), index, min, ignore);
}

std::optional<MatchedObject> Vantor::checkMatch(CellIndex index, IgnoreRays ignore) const {
  return vantor::checkMatch(view(), index, matchMin, ignore);
}

std::optional<MatchedObject> Vantor::mergeMatchedObjects(std::optional<MatchedObject> obj1,
                                                         std::optional<MatchedObject>& obj2) const {
  return vantor::mergeMatchedObjects(view(), std::move(obj1), obj2);
}

// The match is copied first because destroyPieces pops its index list empty, and the delegate is
// to see the full list of cells. The report goes out after the cells are destroyed and any earned
// piece is placed or queued.
void Vantor::consumeMatch(MatchedObject& m) {
  const MatchedObject record = m;
  destroyPieces(&m);
  if (auto d = delegate.lock())
    d->piecesDestroyed(true, record.directionCount[0], record.directionCount[1],
                       record.directionCount[2], record.directionCount[3], &record);
}

// Scans row by row and consumes each match as soon as it is found; true means at least one was
// consumed.
bool Vantor::checkMatches() {
  bool found = false;
  BoardView board = view();
  uint64_t candidates = matchCandidates(board, matchMin);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      // The bit mask spares the full match test for cells it leaves out. The live cell is asked
      // too, as the view is only a snapshot.
      if (!(candidates & cellBit(r, c)) || cell(r, c).isEmpty()) continue;
      if (auto m = vantor::checkMatch(board, CellIndex(r, c), matchMin)) {
        found = true;
        consumeMatch(*m);
        // Consuming a match changes the cells, so both the snapshot and the mask are taken anew;
        // otherwise the scan would go on matching pieces that are gone.
        board = view();
        candidates = matchCandidates(board, matchMin);
      }
    }
  return found;
}

// Destroys the listed cells, then places or queues the piece the match earns. The caller's index
// list is empty afterwards, so the planning below works from the other fields of the match. Null
// does nothing.
void Vantor::destroyPieces(MatchedObject* m) {
  if (!m) return;
  while (!m->indexList.empty()) {
    Cell& cl = cell(m->indexList.pop());
    if (cl.value > 0) cl.destroy(*this, 0);
  }
  auto d = delegate.lock();
  RuleContext rc;
  rc.engine = context_->engineType;
  // Without a level manager the game mode keeps the default of RuleContext.
  if (context_->levelManagerService) {
    LevelManager& lm = context_->levelManager();
    rc.gameMode = lm.isInEndlessMode()      ? GAME_MODE_ENDLESS
                  : lm.isInScorePanicMode() ? GAME_MODE_SCORE_PANIC
                                            : GAME_MODE_ARCADE;
  }
  rc.allowGenStones = allowGenStones;
  rc.tutorialStep1 = d && d->isShowingFirstTutorial() && d->isTutorialStep1();
  // Filled only when an arcade manager exists; otherwise the planner gets a null award.
  std::optional<ArcadeStones> stones;
  if (context_->arcadeManagerService) stones.emplace(context_->arcadeManager());
  const EarnedPiece earned = planEarnedPiece(*m, rc, stones ? &*stones : nullptr, random());
  if (earned.tutorialCell && d) d->addInfoIndice({m->index});
  if (earned.value <= 0) return;
  // A queued piece waits in the list that dropPieces hands to the refill planner; any other
  // appears at once in the planned cell.
  if (earned.queued)
    spawningSpecialPiecesList.push({earned.value, earned.colorValue});
  else
    genNewPiece(earned.value, true, earned.at, earned.colorValue);
}

// Puts a piece straight into a cell, without a fall or a spawn count. Only a special piece is also
// reported to the delegate and given the attention effect.
void Vantor::genNewPiece(int value, bool isSpecialPiece, CellIndex index, int colorValue) {
  PiecePtr p = createPiece(env_, value, piecesGroup(), colorValue);
  const Point at = env_->geometry().getPiecePos(index.row, index.col);
  p->setPosition(at.x, at.y);
  p->index = index;
  p->colorValue = colorValue;
  p->showAttention(at.x, at.y);
  Cell& cl = cell(index);
  // The old occupant is deleted before the pointer is overwritten, since afterwards the cell no
  // longer leads to it.
  if (cl.piece) deletePiece(cl.piece);
  cl.piece = p;
  cl.value = value;
  if (!isSpecialPiece) return;
  if (auto d = delegate.lock()) d->specialPieceAppearedAtIndex(index, value);
  if (env_->effects) {
    const BoardGeometry& g = env_->geometry();
    env_->effects->createSpecialAttentionEffect(p->sprite, env_->layer, 0, 0, g.BOARD_CELL_WIDTH,
                                                g.BOARD_CELL_HEIGHT, 2);
  }
}

void Vantor::pieceDestroyed(int value) {
  if (allowGenStones && isStone(value)) stonesDestroyed(value, 1);
}

// Reports destroyed stones to the arcade manager, whose true answer starts the level-up. Nothing
// is counted once a level-up or game over is under way or a deferred state is pending, so stones
// that break late cannot ask for a second level-up.
void Vantor::stonesDestroyed(int val, int count) {
  if (state == VANTOR_STATE_PRE_LEVEL_UP || state == VANTOR_STATE_LEVEL_UP ||
      state == VANTOR_STATE_PRE_GAME_OVER || deferredState_ != VANTOR_STATE_INIT)
    return;
  if (!context_->arcadeManagerService) return;
  if (context_->arcadeManager().reportStonesDestroyed(val, count))
    if (auto d = delegate.lock()) d->prepareLevelUp();
}

// Starts a refill: the plan is made on a snapshot, then carried out on the real cells, falls first
// and spawns after. The pieces report back one by one through pieceDropped and pieceSpawned.
void Vantor::dropPieces() {
  dropSoundPlayedCols.fill(false);
  isSpawningPieces = false;
  spawnPiecesCount = 0;
  auto d = delegate.lock();
  BoardView plan = view();
  LockBudget budget;
  // Stays null unless this is the slider engine with a live delegate, because the delegate decides
  // whether one more lock is allowed.
  LockBudget* locks = nullptr;
  if (context_->engineType == EngineType::Slider && d) {
    budget.lockedCount = static_cast<int>(lockedPieces->size());
    budget.allow = [&d](int locked) {
      return d->allowCreateLockedPieceInLevel(LOCKED_PIECE_LIMIT, LOCKED_PIECE_LEVEL_INCREASE,
                                              locked);
    };
    locks = &budget;
  }
  const RefillPlan refill =
      planRefill(plan, context_->engineType, spawningSpecialPiecesList, random(), locks);
  const MoveOp op{MoveOp::Kind::Refill, 0};
  // The order of the falls matters: a cell that both sends and receives must send first, as
  // receiving overwrites its piece pointer.
  for (const RefillFall& f : refill.falls) {
    Cell& from = cell(f.from);
    Cell& to = cell(f.to);
    to.piece = from.piece;
    // The target gets the piece pointer now but its value only as nextValue; pieceDropped writes
    // the real value on landing.
    to.nextValue = from.value;
    from.dropPieceToIndex(f.to, weak_from_this(), DROP_SPEED, f.delay, op);
  }
  const int group = piecesGroup();
  for (const RefillSpawn& s : refill.spawns) {
    Cell& e = cell(s.cell);
    PiecePtr p = createPiece(env_, s.value, group, s.colorValue);
    p->colorValue = s.colorValue;
    const Point at = env_->geometry().getPiecePos(s.cell.row, s.cell.col);
    p->setPosition(at.x, at.y);
    if (s.locked) {
      lockPiece(p);
      // The flag is read back after lockPiece, so only a piece that really became locked enters
      // the shared list.
      if (p->isLocked) {
        p->lockedIn = lockedPieces;
        lockedPieces->push_back(p);
      }
    }
    if (e.piece) deletePiece(e.piece);
    e.piece = p;
    e.value = s.value;
    p->index = s.cell;
    isSpawningPieces = true;
    // Counts the spawns still to finish; pieceSpawned lowers it. With three spawns the third
    // report brings it to 0 and ends the spawning phase.
    ++spawnPiecesCount;
    e.isSpawning = true;
    // The weak pointer lets a spawn that finishes after the core is gone do nothing.
    e.spawn(POP_IN_TIME, s.delay, [self = weak_from_this()](const CellPtr& c) {
      if (auto core = self.lock()) core->pieceSpawned(c);
    });
  }
}

// Called when a falling piece arrives. Pieces of the opening deal are only counted; a refill piece
// settles in its cell and may complete a match there.
void Vantor::pieceDropped(const PiecePtr& piece) {
  if (piece->moveOp.kind == MoveOp::Kind::Deal) {
    // A piece from an outdated deal must not lower the count of the current one.
    if (!opIsCurrent(piece->moveOp)) return;
    --fillingPiecesCount;
    // The count is already lowered here, so the last four arrivals are silent: with 5 on the way
    // the next one leaves 4 and plays, the one after leaves 3 and does not.
    if (fillingPiecesCount > 3 && context_->sounds) context_->vantorAudio().playZapSound(1, 0.17);
    if (fillingPiecesCount == 0 && state == VANTOR_STATE_SETUP_BOARD) dealFinished();
    return;
  }
  if (state == VANTOR_STATE_INIT) {
    deletePiece(piece);
    return;
  }
  const CellIndex index = piece->desIndex;
  Cell& c = cell(index);
  if (piece->isDeleted()) {
    // Removed on its way: the cell stays empty for the next refill.
    if (c.piece == piece) c.piece = nullptr;
    // Cleared so that a piece landing just below does not wait for a fall that will not come.
    c.nextValue = 0;
    return;
  }
  // One drop sound per column and refill; dropPieces clears the flags.
  if (!dropSoundPlayedCols[index.col]) {
    dropSoundPlayedCols[index.col] = true;
    if (context_->sounds) context_->vantorAudio().playPieceDropSound();
  }
  // The cell got a value while this piece was falling, so the newcomer is deleted unless it is
  // already the cell's own piece.
  if (!c.isEmpty()) {
    if (c.piece != piece) deletePiece(piece);
    return;
  }
  c.piece = piece;
  c.value = piece->value;
  c.nextValue = 0;
  piece->index = index;
  // Tested only after the cell has its value, so the landed piece counts in the match.
  std::optional<MatchedObject> m = checkMatch(index);
  // Example: a 3 lands in row 5 while row 4 has nextValue 3. A match found now is parked in row
  // 4's belowMatched, and the piece landing there takes it up.
  if (index.row > 0 && cell(index.row - 1, index.col).nextValue == c.value) {
    // A piece of the same value still falls onto this one: the match waits for it.
    if (m) cell(index.row - 1, index.col).belowMatched = m;
    return;
  }
  // Starts at the landing cell itself, which holds the record parked by the piece below, and walks
  // down while value and records go on. If the pieces in rows 5 and 4 each parked a match, the one
  // landing in row 3 collects both and stops at row 5.
  for (int r = index.row; r < BOARD_ROWS; ++r) {
    Cell& below = cell(r, index.col);
    if (below.value != c.value || !below.belowMatched) break;
    // The parked record may be stale by now: its centre is tested afresh.
    std::optional<MatchedObject> fresh = checkMatch(below.belowMatched->index);
    if (auto merged = mergeMatchedObjects(m, fresh)) m = std::move(merged);
    below.belowMatched.reset();
    below.nextValue = 0;
  }
  if (m && !m->indexList.empty()) consumeMatch(*m);
}

// Called when a spawned piece has finished appearing: it announces a special piece, tries a match
// and lowers the count.
void Vantor::pieceSpawned(const CellPtr& c) {
  if (state != VANTOR_STATE_SETUP_BOARD && state != VANTOR_STATE_INIT) {
    auto d = delegate.lock();
    if (c->value > MAX_PIECES) {
      if (d) d->specialPieceAppearedAtIndex(c->index, c->value);
      if (env_->effects && c->piece) {
        const BoardGeometry& g = env_->geometry();
        env_->effects->createSpecialAttentionEffect(c->piece->sprite, env_->layer, 0, 0,
                                                    g.BOARD_CELL_WIDTH, g.BOARD_CELL_HEIGHT, 2);
      }
    }
    bool matched = false;
    if (auto m = checkMatch(c->index); m && !m->indexList.empty()) {
      matched = true;
      consumeMatch(*m);
    }
    // Only a report that brings the count to zero goes on; the engine state is then checked if
    // this last piece made no match.
    if (--spawnPiecesCount > 0) return;
    isSpawningPieces = false;
    if (!matched) {
      doubleCheckEngineState();
      if (d && isBoardReady(false) && d->isShowingFirstTutorial()) d->continueTutorial();
    }
    return;
  }
  // A fill or reset began meanwhile: only the count settles.
  if (--spawnPiecesCount <= 0) isSpawningPieces = false;
}

// Exchanges pieces and values and corrects each piece's index, but neither moves the sprites nor
// looks for a match. If either cell has no piece, nothing changes.
bool Vantor::swapPiecesOfCells(Cell& a, Cell& b) {
  if (!a.piece || !b.piece) return false;
  std::swap(a.piece, b.piece);
  std::swap(a.value, b.value);
  a.piece->index = a.index;
  b.piece->index = b.index;
  return true;
}

}  // namespace vantor
