/*
 * Fills each column from the bottom up: a hole takes the nearest ready piece above it, or a new
 * piece when none is left. Emptied sources become holes that the same upward pass reaches later,
 * so one pass is enough.
 */
#include "puzzle/rules/Refill.hpp"

namespace vantor {

bool lockPiece(RuleRandom& random) {
  return random.range(1, 100) <= LOCKED_PIECE_CHANCE;
}

RefillPlan planRefill(BoardView& board, EngineType engine, SpecialQueue& queue, RuleRandom& random,
                      LockBudget* locks) {
  RefillPlan plan;
  double delay = 0;
  for (int c = 0; c < BOARD_COLS; ++c, delay += 0.001) {
    for (int r = BOARD_ROWS - 1; r >= 0; --r) {
      CellContent& hole = board.at(r, c);
      // A cell a piece is on its way into holds that piece's value (busy), so it is no hole.
      if (!hole.isEmpty()) continue;
      // Pieces that are not ready are passed over, so a ready piece above them can fall past.
      int s = r - 1;
      while (s >= 0 && !board.at(s, c).isReady())
        --s;
      if (s >= 0) {
        CellContent& source = board.at(s, c);
        plan.falls.push({CellIndex(s, c), CellIndex(r, c), source.value, delay});
        hole = source;
        hole.busy = true;  // falling in; ready when it lands
        source = CellContent{};
        continue;
      }
      RefillSpawn spawn;
      spawn.cell = CellIndex(r, c);
      spawn.value = random.range(1, MAX_PIECES);
      // Queued specials enter only through row 0, at most one per column in a refill.
      if (engine == EngineType::Swap && r == 0 && !queue.empty()) {
        QueuedSpecial q = queue.pop();
        spawn.value = flipBlowerForColumn(q.value, c);
        spawn.colorValue = q.colorValue;
      }
      // The chance is drawn last, so no random number is spent when locking is ruled out anyway.
      if (engine == EngineType::Slider && locks && isColor(spawn.value) && locks->allowsOneMore() &&
          lockPiece(random)) {
        spawn.locked = true;
        ++locks->lockedCount;
      }
      spawn.delay = delay + 0.2;
      hole = CellContent{};
      hole.value = static_cast<int16_t>(spawn.value);
      hole.colorValue = static_cast<int8_t>(spawn.colorValue);
      hole.locked = spawn.locked;
      hole.busy = true;  // popping in
      plan.spawns.push(spawn);
    }
  }
  return plan;
}

}  // namespace vantor
