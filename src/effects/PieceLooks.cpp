/*
 * Maps piece values, sprite names and spread indices to art and tints through fixed tables,
 * keeping no state.
 */
#include "effects/PieceLooks.hpp"

#include "puzzle/rules/PieceValues.hpp"

namespace vantor {
namespace {

// Runs parallel to kPieceSpriteNames: both are read with the same index, so reordering one alone
// would give pieces the wrong tint.
const std::array<eng::Color, 8> kPieceColors{{{1, 0.94, 0.01, 1},
                                              {0, 0.96, 1, 1},
                                              {0.11, 1, 0, 1},
                                              {1, 0, 0, 1},
                                              {0, 0, 1, 1},
                                              {0.95, 0, 1, 1},
                                              {1, 0.41, 0, 1},
                                              {1, 1, 1, 1}}};

}  // namespace

PieceLook pieceLook(int value) {
  // Values start at 1 and the tables at 0, so value 3 reads index 2: "pieces-green" with its green
  // tint. MAX_PIECES must not exceed the eight entries.
  if (value >= 1 && value <= MAX_PIECES)
    return {DestroyKind::Implosion, kPieceSpriteNames[value - 1], kPieceColors[value - 1]};
  if (value == BOMB_PIECE_VALUE) return {DestroyKind::BombBlast, "", {}};
  // Value 13 less 11 gives index 2, "pieces-arcade-black".
  if (value >= STONE_GREY_PIECE && value <= STONE_RED_PIECE)
    return {DestroyKind::StoneBurst, kStoneSpriteNames[value - STONE_GREY_PIECE], {}};
  return {DestroyKind::Implosion, kWhitePieceSpriteName, {}};
}

eng::Color pieceSpriteColor(const std::string& spriteName) {
  for (size_t i = 0; i < kPieceSpriteNames.size(); ++i)
    if (spriteName == kPieceSpriteNames[i]) return kPieceColors[i];
  return {};
}

std::optional<eng::Color> spreadColor(int index) {
  switch (index) {
    case 1:
      return eng::Color{1, 0.003, 0.27, 1};
    case 2:
      return eng::Color{0, 0.188, 1, 1};
    case 3:
      return eng::Color{0, 1, 0.1, 1};
    default:
      return std::nullopt;
  }
}

}  // namespace vantor
