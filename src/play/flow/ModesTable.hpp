#pragma once
// The rules that set the three modes apart, as pure functions of the level: time limits, the
// rock phases with their targets, icons and the rocks a match creates, the score-panic targets,
// zen sectors, the countdown warning, and the texts the flow shows. The rule-keepers and the
// level manager read them; the table tests pin them.
#include <string>

#include "puzzle/rules/PieceValues.hpp"

namespace play {

using vantor::GAME_MODE_ARCADE;
using vantor::GAME_MODE_ENDLESS;
using vantor::GAME_MODE_SCORE_PANIC;

// The level countdown's id in every report.
inline constexpr const char* LEVEL_TIMER_ID = "levelTimer";
// Zen moves to the next sector after every this many seconds of play.
inline constexpr int ZEN_SECTOR_SECONDS = 300;

// "Arcade", "Zen" or "Score Panic" (any mode but zen and score panic is arcade).
std::string gameModeName(base::GameMode mode);

// Arcade: the rock phase (1-4) of a level.
int arcadePhaseForLevel(int level);
// Rocks to collect in a level (of its phase).
int arcadeRequiredStones(int level);
// The limit follows the phase given, which is the level's own in the running game.
int arcadeTimeLimit(int phase, int level);
// The rock collected in a phase (grey, brown, black, red).
int arcadeStoneOfPhase(int phase);
// The HUD icon frame of a phase.
std::string arcadeIconOfPhase(int phase);
// The rock a match of `destroyedValue` with that longest line creates in the phase; 0 for none.
int arcadeGenStonesValue(int phase, int destroyedValue, int longestLine);
// The explanation shown the first time a phase is reached.
std::string arcadeRockMessage(int phase);

// Score panic: the level's target score and its limit.
int scorePanicTarget(int level);
int scorePanicTimeLimit(int level);

// Zen: the countdown limit (zen never starts the countdown; a saved game is checked against it).
int zenTimeLimit(int level);
// True at each whole sector of zen time (300, 600, ...; never 0).
bool isZenSectorChange(int elapsedSeconds);

// The level's limit in the mode.
int levelTimeLimit(base::GameMode mode, int level);

// The countdown is in its warning zone: at most 20 % and at most 30 s left.
bool isCountdownWarning(int remainingPercent, int remainingSeconds);
// The tick's volume in the warning zone: 0 at 20 %, 1 at 0 %.
double countdownTickVolume(int remainingPercent);

// The "Time Up" dialog's message for a total score.
std::string timeUpMessage(long long score);

}  // namespace play
