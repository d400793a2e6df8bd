#pragma once
// The screenshot tool's scenes of the whole game, each reached from a fresh boot the way a player
// reaches it (the menu after the splash, the game from the menu, ...) or, for dialogs, opened on
// the menu with the record their opener passes. Each answers an error line when the scene does
// not come up, empty when it shows.
#include <string>

#include "GameBoot.hpp"

namespace vantor {

std::string reachSplash(BootedGame& game);
std::string reachMenu(BootedGame& game);
// An Arcade game past the first-game tutorial, its board dealt.
std::string reachPlay(BootedGame& game);
std::string reachPlayZen(BootedGame& game);
std::string reachPlayPanic(BootedGame& game);
std::string reachPause(BootedGame& game);
// A Score Panic game left alone until its time is up.
std::string reachGameOver(BootedGame& game);
std::string reachOptions(BootedGame& game);
std::string reachCredits(BootedGame& game);
std::string reachHelp(BootedGame& game);
std::string reachReward(BootedGame& game);
std::string reachNewGame(BootedGame& game);
std::string reachMessage(BootedGame& game);

}  // namespace vantor
