/*
 * Turns a destroyed match into its reward in three steps. destroyMatchCells empties the matched
 * cells and records what they held, planEarnedPiece picks value, colour and cell without seeing
 * the board, and placeEarnedPiece writes a piece that is not queued. Placing must come after
 * destroying, or the new piece would be wiped with the match.
 */
#include "puzzle/rules/SpecialPieces.hpp"

namespace vantor {

int getGenNewPieceValue(int maxCount, int destroyedValue, int colorValue, const RuleContext& ctx,
                        RuleRandom& random) {
  if (maxCount >= 5) {
    constexpr int kBig[5] = {LARGER_BOMB_PIECE_VALUE, BOARD_BLAST_2_PIECE_VALUE,
                             BOARD_BLAST_3_PIECE_VALUE, CROSS_DESTROY_PIECE_VALUE,
                             NUKE_PIECE_VALUE};
    return kBig[random.range(0, 4)];
  }
  if (maxCount != 4) return 0;
  FixedList<int, 5> list;
  // The module flag is tested first, so no random number is drawn while it is off; otherwise 49 of
  // the 100 values pass.
  if (MODULE_MATCH_3_MULTI_COLOR_PIECE && random.range(1, 100) < 50)
    list.push(MULTI_COLOR_PIECE_VALUE);
  if (destroyedValue <= MAX_PIECES && MODULE_MATCH_3_MULTI_DESTROY_PIECE &&
      random.range(1, 100) <= (ctx.isScorePanic() ? 70 : 100))
    list.push(MULTI_DESTROY_PIECE_VALUE);
  // Pushed without a condition, so the list is never empty and the final draw has a valid range.
  // With both multi pieces, the freeze piece and one colour piece it fills the capacity of five.
  list.push(BOMB_PIECE_VALUE);
  if (!ctx.isEndless() && random.range(1, 100) < 40) list.push(FREEZE_TIME_PIECE_VALUE);
  switch (colorValue) {
    case YELLOW_PIECE:
      list.push(LEFT_BLOWING_PIECE_VALUE);
      break;
    case PINK_PIECE:
      list.push(RIGHT_BLOWING_PIECE_VALUE);
      break;
    case RED_PIECE:
      list.push(SEEKER_PIECE_VALUE);
      break;
    case ORANGE_PIECE:
      list.push(BOARD_BLAST_1_PIECE_VALUE);
      break;
    case LIGHT_BLUE_PIECE:
      list.push(HORIZONTAL_BLOWING_PIECE_VALUE);
      break;
    case BLUE_PIECE:
      list.push(VERTICAL_BLOWING_PIECE_VALUE);
      break;
    case GREEN_PIECE:
      list.push(BOARD_ROTATE_PIECE_VALUE);
      break;
    default:
      break;
  }
  return list[random.range(0, static_cast<int>(list.size()) - 1)];
}

int flipBlowerForColumn(int value, int col) {
  if (value == LEFT_BLOWING_PIECE_VALUE && col <= 1) return RIGHT_BLOWING_PIECE_VALUE;
  if (value == RIGHT_BLOWING_PIECE_VALUE && col >= 6) return LEFT_BLOWING_PIECE_VALUE;
  return value;
}

void destroyMatchCells(BoardView& board, const MatchedObject& m,
                       FixedList<DestroyedCell, 64>& destroyed) {
  for (std::size_t i = m.indexList.size(); i-- > 0;) {
    CellContent& cell = board.at(m.indexList[i]);
    if (cell.value <= 0) continue;
    // The value is recorded before the reset, because cell refers to the board itself.
    destroyed.push({m.indexList[i], cell.value});
    cell = CellContent{};
  }
}

EarnedPiece planEarnedPiece(const MatchedObject& m, const RuleContext& ctx, StoneAward* stones,
                            RuleRandom& random) {
  EarnedPiece e;
  e.at = m.index;
  const int d = m.directionVal[0];
  int n = m.directionCount[0];
  // The longest of the four directions sets the size: counts 3, 5, 0, 0 give n = 5.
  for (int i = 1; i < 4; ++i)
    if (m.directionCount[i] > n) n = m.directionCount[i];

  const bool arcade = ctx.allowGenStones && stones;
  int val = 0;
  if (isStone(d)) {
    if (arcade) val = stones->getGenStonesValue(d, n);
    // A stone match without an award falls back to the ordinary draw, which still yields 0 for n =
    // 3.
    if (val <= 0) val = getGenNewPieceValue(n, d, m.colorValue, ctx, random);
  } else if (n == 3) {
    if (arcade) val = stones->getGenStonesValue(d, 3);
  } else {
    val = getGenNewPieceValue(n, d, m.colorValue, ctx, random);
  }
  if (ctx.tutorialStep1 && n > 3) {
    val = CROSS_DESTROY_PIECE_VALUE;
    e.tutorialCell = true;
  }
  if (val <= 0) return e;

  int colour = m.colorValue;
  if (val == MULTI_DESTROY_PIECE_VALUE && !isColor(colour)) colour = random.range(1, MAX_PIECES);
  e.colorValue = colour;
  if (specialPieceAppearFromTop(ctx.engine)) {
    e.queued = true;
  } else if (!isStone(val) && val != MULTI_DESTROY_PIECE_VALUE) {
    // Only a piece that stands at once is turned, since only then is m.index.col its column.
    val = flipBlowerForColumn(val, m.index.col);
  }
  e.value = val;
  return e;
}

void placeEarnedPiece(BoardView& board, const EarnedPiece& earned) {
  if (earned.value <= 0 || earned.queued) return;
  CellContent& cell = board.at(earned.at);
  cell = CellContent{};
  cell.value = static_cast<int16_t>(earned.value);
  cell.colorValue = static_cast<int8_t>(earned.colorValue);
}

}  // namespace vantor
