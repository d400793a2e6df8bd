#pragma once
// The button click sound. The framework does not know the game's sound catalogue; the shell
// installs the player here at start-up. Without a player a click is silent.
#include <functional>

namespace fl::ButtonSound {

using Player = std::function<void()>;

// Installs the player (none removes it).
void setPlayer(Player player);
// Plays the click sound through the installed player, if any.
void play();

}  // namespace fl::ButtonSound
