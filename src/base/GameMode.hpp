#pragma once
// The three game modes. A mode's number is stored in its saved game and names the saved-game file
// ("0game-data" ...), so it crosses to and from a number only through these conversions, and a
// number from outside is checked.
#include <optional>

namespace base {

enum class GameMode : int { Arcade = 0, Endless = 1, ScorePanic = 2 };

constexpr int gameModeNumber(GameMode mode) {
  return static_cast<int>(mode);
}

// The mode a stored number names; none for any other number.
constexpr std::optional<GameMode> gameModeFromNumber(int number) {
  if (number < gameModeNumber(GameMode::Arcade) || number > gameModeNumber(GameMode::ScorePanic))
    return std::nullopt;
  return static_cast<GameMode>(number);
}

}  // namespace base
