#include "puzzle/rules/InstantPlay.hpp"

#include "puzzle/rules/BlockRotation.hpp"
#include "puzzle/rules/PowerupCells.hpp"

namespace vantor {

namespace {

int destroyCells(BoardView& board, const CellList& cells) {
  int n = 0;
  for (CellIndex i : cells)
    if (!board.at(i).isEmpty()) {
      board.at(i) = CellContent{};
      ++n;
    }
  return n;
}

int bombReports(const BombEvents& events) {
  int n = 0;
  for (const BombEvent& e : events)
    if (e.kind == BombEvent::Kind::Report) n += e.count;
  return n;
}

void destroyOne(BoardView& board, CellIndex i) {
  board.at(i) = CellContent{};
}

}  // namespace

void landAll(BoardView& board) {
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      board.at(r, c).busy = false;
}

int firePowerupAt(BoardView& board, CellIndex index, RuleRandom& random, int matchMin) {
  if (!isValidPieceIndex(index) || !board.at(index).isReady()) return -1;
  const int value = board.value(index);
  if (!isPowerup(value)) return -1;
  int count = 0;
  switch (value) {
    case BOMB_PIECE_VALUE: {
      BombEvents ev;
      explodeBomb(board, index, ev);
      count = bombReports(ev);
      break;
    }
    case MULTI_DESTROY_PIECE_VALUE: {
      // It reports the pieces of its colour; the power-up itself goes uncounted.
      CellList marked = planMultiDestroy(board, index, board.at(index).colorValue);
      count = destroyCells(board, marked);
      destroyOne(board, index);
      break;
    }
    case CROSS_DESTROY_PIECE_VALUE:
      count = destroyCells(board, planCrossDestroy(board, index).taken);
      break;
    case LEFT_BLOWING_PIECE_VALUE:
    case RIGHT_BLOWING_PIECE_VALUE: {
      ThreeRowPlan p = planThreeRowBlow(board, index, value == LEFT_BLOWING_PIECE_VALUE);
      for (const WaveLine& line : p.lines)
        destroyCells(board, line.cells);
      count = p.count;
      break;
    }
    case HORIZONTAL_BLOWING_PIECE_VALUE:
    case VERTICAL_BLOWING_PIECE_VALUE:
      count = destroyCells(
          board, planLineBlow(board, index, value == HORIZONTAL_BLOWING_PIECE_VALUE).taken);
      break;
    case FREEZE_TIME_PIECE_VALUE:
      destroyOne(board, index);
      count = 1;
      break;
    case SEEKER_PIECE_VALUE: {
      destroyOne(board, index);
      CellList targets = drawTargets(board, index, drawSeekerCount(random), random);
      destroyCells(board, targets);
      count = static_cast<int>(targets.size());
      break;
    }
    case LARGER_BOMB_PIECE_VALUE: {
      destroyOne(board, index);
      CellList targets = drawTargets(board, index, BOMBER_COUNT, random);
      // The targets are drawn before any goes off. A blast can take a later target first: that one
      // is then no bomb and explodes around its cell without taking or counting it.
      for (CellIndex t : targets) {
        BombEvents ev;
        const bool ready = board.at(t).isReady();
        if (ready) board.at(t).value = BOMB_PIECE_VALUE;
        explodeBomb(board, t, ev, ready);
        count += bombReports(ev);
      }
      break;
    }
    case NUKE_PIECE_VALUE:
      count = destroyCells(board, takeReadyCells(board));
      break;
    case BOARD_BLAST_1_PIECE_VALUE:
    case BOARD_BLAST_2_PIECE_VALUE:
    case BOARD_BLAST_3_PIECE_VALUE: {
      // The blaster leaves before its walk: its cell can lie on its own order, and would count.
      destroyOne(board, index);
      BoardBlastWalk walk = walkBoardBlast(board, value);
      for (const TimedCell& s : walk.steps)
        destroyOne(board, s.cell);
      count = static_cast<int>(walk.steps.size());
      break;
    }
    case BOARD_ROTATE_PIECE_VALUE: {
      RotationPlan plan = planRotation(index);
      applyMoves(board, plan.moves.begin(), plan.moves.size());
      // The piece turns with its block and goes when the turn ends, as in play, so the edges are
      // checked with its cell already a hole.
      destroyOne(board, plan.tracker.index);
      count = 1;
      checkRotatedBlockEdges(board, plan.tracker, matchMin,
                             [&](BoardView& b, const MatchedObject& m) {
                               FixedList<DestroyedCell, 64> d;
                               destroyMatchCells(b, m, d);
                             });
      break;
    }
    default:
      return -1;
  }
  // The plans mark what they take busy, as in play while the effects run; with no time to wait,
  // everything has landed.
  landAll(board);
  return count;
}

SettleResult settleBoard(BoardView& board, SpecialQueue& queue, const RuleContext& ctx,
                         RuleRandom& random, LockBudget* locks, int matchMin) {
  SettleResult result;
  for (; result.rounds < SETTLE_ROUND_LIMIT; ++result.rounds) {
    checkMatches(board, matchMin, [&](BoardView& b, const MatchedObject& m) {
      FixedList<DestroyedCell, 64> d;
      destroyMatchCells(b, m, d);
      result.destroyed += static_cast<int>(d.size());
      EarnedPiece earned = planEarnedPiece(m, ctx, nullptr, random);
      if (earned.value <= 0) return;
      if (earned.queued)
        queue.push(QueuedSpecial{earned.value, earned.colorValue});
      else
        placeEarnedPiece(b, earned);
    });
    // At rest means a sweep found nothing to destroy and left no hole. A board without holes can
    // still match, so the sweep comes first.
    bool holes = false;
    for (int r = 0; r < BOARD_ROWS && !holes; ++r)
      for (int c = 0; c < BOARD_COLS && !holes; ++c)
        holes = board.at(r, c).isEmpty();
    if (!holes) {
      result.settled = true;
      return result;
    }
    // The refill's pieces arrive busy (falling or popping in); landed at once, the next sweep can
    // match them. A cascade that keeps refilling into matches ends at the round limit.
    planRefill(board, ctx.engine, queue, random, locks);
    landAll(board);
  }
  return result;
}

}  // namespace vantor
