#pragma once
// What a destroyed match leaves behind: the cells it empties (in order) and the special piece or
// stone it earns, where that piece stands and with which colour.
#include "puzzle/rules/MatchFinder.hpp"
#include "puzzle/rules/RuleRandom.hpp"

namespace vantor {

// The mode and game facts the earning rules read.
struct RuleContext {
  EngineType engine = EngineType::Swap;
  GameMode gameMode = GAME_MODE_ARCADE;
  bool allowGenStones = false;  // arcade mode: stones are earned and counted
  bool tutorialStep1 = false;   // the first-game tutorial shows its first step

  bool isScorePanic() const { return gameMode == GAME_MODE_SCORE_PANIC; }
  bool isEndless() const { return gameMode == GAME_MODE_ENDLESS; }
};

// The arcade rules' stone award (the rock keeper answers it; 0 or less is none).
class StoneAward {
 public:
  virtual ~StoneAward() = default;
  virtual int getGenStonesValue(int destroyedValue, int count) = 0;
};

// The special piece a colour group of maxCount cells earns, or 0.
int getGenNewPieceValue(int maxCount, int destroyedValue, int colorValue, const RuleContext& ctx,
                        RuleRandom& random);

// A blower turned away from the edge it would face: left-blowing in columns 0-1 blows right,
// right-blowing in columns 6-7 blows left.
int flipBlowerForColumn(int value, int col);

// Empties the match's cells on the board, from the list's end; cells already empty (a wildcard
// listed twice) are skipped. `destroyed` receives the cells in destruction order with the values
// they held.
struct DestroyedCell {
  CellIndex index;
  int value = 0;
};
void destroyMatchCells(BoardView& board, const MatchedObject& m,
                       FixedList<DestroyedCell, 64>& destroyed);

struct EarnedPiece {
  int value = 0;  // 0: nothing earned
  int colorValue = 0;
  // Swap game: the piece waits in the queue and enters through the top row with the next
  // refill. Slider game: it stands at `at` at once.
  bool queued = false;
  CellIndex at;
  bool tutorialCell = false;  // the tutorial learns `at` as its step-3 cell
};

// The earning decision for a match (after its cells were destroyed). `stones` is the arcade
// rules' award, consulted only when ctx.allowGenStones holds.
EarnedPiece planEarnedPiece(const MatchedObject& m, const RuleContext& ctx, StoneAward* stones,
                            RuleRandom& random);

// Places an earned piece that stands at once (slider game): the cell takes the value and colour
// and is ready.
void placeEarnedPiece(BoardView& board, const EarnedPiece& earned);

}  // namespace vantor
