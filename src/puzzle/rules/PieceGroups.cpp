#include "puzzle/rules/PieceGroups.hpp"

#include <algorithm>

namespace vantor {

namespace {
constexpr std::array<int, 7> kSliderOrder = {1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 7> kSwapGroups = {2, 6, 5, 4, 3, 7, 1};
constexpr std::array<int, 7> kSwapBackgrounds = {7, 6, 5, 4, 3, 2, 1};
}  // namespace

const std::array<int, 7>& pieceGroupList(EngineType engine) {
  return engine == EngineType::Swap ? kSwapGroups : kSliderOrder;
}

const std::array<int, 7>& backgroundList(EngineType engine) {
  return engine == EngineType::Swap ? kSwapBackgrounds : kSliderOrder;
}

bool calcPiecesGroup(PieceGroupState& state, EngineType engine, int levelNo, bool zenMode) {
  bool advance = zenMode || levelNo % 5 == 0;
  if (advance) state.pieceGroupIndex = state.pieceGroupIndex % 7 + 1;
  state.piecesGroup = pieceGroupList(engine)[state.pieceGroupIndex - 1];
  return advance;
}

int pieceGroupSteps(int levelNo, bool zenMode) {
  // Level 1 is never a level change, so zen has stepped once per level and the other modes once
  // plus once per multiple of 5.
  const int level = std::max(levelNo, 1);
  return zenMode ? level : 1 + level / 5;
}

PieceGroupState pieceGroupsAtLevel(EngineType engine, int levelNo, bool zenMode) {
  PieceGroupState state;
  state.pieceGroupIndex = pieceGroupSteps(levelNo, zenMode) % 7 + 1;
  state.piecesGroup = pieceGroupList(engine)[static_cast<size_t>(state.pieceGroupIndex - 1)];
  return state;
}

}  // namespace vantor
