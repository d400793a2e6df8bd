#pragma once
// The shuffle when no move is left: the random permutation, the moves it makes, the decision once
// the pieces have landed, and the fresh deal that ends a run of failed shuffles.
#include "puzzle/rules/BlockRotation.hpp"
#include "puzzle/rules/RuleRandom.hpp"

namespace vantor {

// After this many shuffles in a row without a playable board the board is dealt afresh.
constexpr int SHUFFLE_LIMIT = 10;

struct ShufflePlan {
  FixedList<PieceMove, 64> moves;  // destinations in row-major order; empty: nothing moved
};

ShufflePlan planShuffle(RuleRandom& random);

enum class ShuffleOutcome {
  Matched,   // the shuffle made a match: it is destroyed, the episode ends
  Playable,  // a move exists
  Accepted,  // no move, but the third shuffle in a row on a board with a special piece
  ShuffleAgain,
  DealAfresh,  // the shuffle limit is reached: a fresh board with a move and no match
};

// noMovesCount counts this shuffle already (it went up when the pieces landed).
ShuffleOutcome decideAfterShuffle(bool matched, bool hasMove, int noMovesCount,
                                  bool hasSpecialPiece);
bool hasSpecialPiece(const BoardView& board);

// Any move for the game on this board (slider: locks respected).
bool hasAvailableMove(const BoardView& board, EngineType engine, int matchMin = 3);

// A fresh board of new unlocked colours with no match and at least one move.
void dealFreshPlayableBoard(BoardView& board, EngineType engine, RuleRandom& random,
                            int matchMin = 3);

}  // namespace vantor
