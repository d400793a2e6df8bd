#pragma once
// The order of piece-art groups and backgrounds per game, and when the game steps to the next
// group.
#include <array>

#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

const std::array<int, 7>& pieceGroupList(EngineType engine);
const std::array<int, 7>& backgroundList(EngineType engine);

// Where the game stands in its art-group order: `pieceGroupIndex` 1-7 into the list.
struct PieceGroupState {
  int pieceGroupIndex = 1;
  int piecesGroup = 1;
};

// One step of the group rotation at level `levelNo` (0 when a game starts, before its first level):
// zen advances on every call; the other modes advance at level 0 and at every multiple of 5.
// Answers whether the group changed.
bool calcPiecesGroup(PieceGroupState& state, EngineType engine, int levelNo, bool zenMode);

// How often the group has stepped in a game played from its start to level `levelNo`: at the
// start, then at each level change that steps it (every one in zen, multiples of 5 otherwise).
int pieceGroupSteps(int levelNo, bool zenMode);
// Where such a game stands at level `levelNo`. A continued game takes this, so it shows the art
// it showed when it was left.
PieceGroupState pieceGroupsAtLevel(EngineType engine, int levelNo, bool zenMode);

}  // namespace vantor
