#pragma once
// Which art and tint a destroyed piece's effect takes, by piece value, and the tints of the keyed
// per-frame scripts (piece sprite names and the menu's spread rings).
#include <array>
#include <optional>
#include <string>

#include "eng/gfx/Color.hpp"

namespace vantor {

enum class DestroyKind { Implosion, StoneBurst, BombBlast };

struct PieceLook {
  DestroyKind kind = DestroyKind::Implosion;
  std::string spriteName;  // empty for the bomb
  eng::Color color;        // the implosion's tint
};

// 1-7 the colours, 11-14 the stones, 101 the bomb, anything else "pieces-color" in white.
PieceLook pieceLook(int value);

inline const std::array<const char*, 8> kPieceSpriteNames{
    "pieces-yellow", "pieces-light-blue", "pieces-green",  "pieces-red",
    "pieces-blue",   "pieces-pink",       "pieces-orange", "pieces-color"};
inline const std::array<const char*, 4> kStoneSpriteNames{
    "pieces-arcade-grey", "pieces-arcade-brown", "pieces-arcade-black", "pieces-arcade-red"};
inline constexpr const char* kWhitePieceSpriteName = "pieces-color";

// The tint of a piece sprite name (white for a name not in the table).
eng::Color pieceSpriteColor(const std::string& spriteName);
// The ring colour of a spread index 1 to 3; none for other indices.
std::optional<eng::Color> spreadColor(int index);

}  // namespace vantor
