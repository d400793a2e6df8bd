#pragma once
// The answers the bot gives to the questions the game asks, as a player would: No to the
// leaderboard sign-in, Continue to the menu's Continue / New Game question (New Game when the
// script says so), Retry after "Time Up", and the back key for a message over the game. A
// dialog the script opened itself (the pause, the options, the credits) is left to the script.
#include <optional>

#include "eng/gfx/Geometry.hpp"

namespace vantor {

struct BotChoices {
  bool newGame = false;  // the answer to Continue / New Game
};

struct BotAnswer {
  enum class Kind { Tap, BackKey };
  Kind kind = Kind::Tap;
  eng::Vec2 at;  // Tap: the window point of the button
};

// The answer to the dialog on top, once it takes taps; none when there is nothing to answer.
std::optional<BotAnswer> answerToDialogOnTop(const BotChoices& choices);

}  // namespace vantor
