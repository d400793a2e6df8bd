/*
 * Turns a mode and a level number into limits, targets, rocks and texts by plain arithmetic, with
 * no stored state. In arcade the level first picks a phase, and the phase then picks the formula,
 * the rock, the icon and the message; levelTimeLimit does that step itself for callers that know
 * just the mode and level.
 */
#include "play/flow/ModesTable.hpp"

#include <algorithm>

namespace play {

using namespace vantor;

std::string gameModeName(base::GameMode mode) {
  if (mode == GAME_MODE_ENDLESS) return "Zen";
  if (mode == GAME_MODE_SCORE_PANIC) return "Score Panic";
  return "Arcade";
}

int arcadePhaseForLevel(int level) {
  if (level <= 10) return 1;
  if (level <= 20) return 2;
  if (level <= 30) return 3;
  return 4;
}

// The count restarts low in each phase: level 10 asks for 10 + 5 * 10 = 60, level 11 for 3 + 3 * 1
// = 6, level 21 for 4 and level 31 for 3.
int arcadeRequiredStones(int level) {
  switch (arcadePhaseForLevel(level)) {
    case 1:
      return 10 + 5 * level;
    case 2:
      return 3 + 3 * (level - 10);
    case 3:
      return 2 + 2 * (level - 20);
    default:
      return 2 + (level - 30);
  }
}

int arcadeTimeLimit(int phase, int level) {
  if (phase <= 2) return 180 + 30 * level;
  if (phase == 3) return 180 + 60 * level;
  return 600 + 60 * level;
}

int arcadeStoneOfPhase(int phase) {
  switch (phase) {
    case 1:
      return STONE_GREY_PIECE;
    case 2:
      return STONE_BROWN_PIECE;
    case 3:
      return STONE_BLACK_PIECE;
    default:
      return STONE_RED_PIECE;
  }
}

std::string arcadeIconOfPhase(int phase) {
  switch (phase) {
    case 1:
      return "ARCADE-GREY.png";
    case 2:
      return "ARCADE-BROWN.png";
    case 3:
      return "ARCADE-BLACK.png";
    default:
      return "ARCADE-RED.png";
  }
}

// A match climbs one step, and from grey or brown a line of four or more can skip one: in phase 3
// a grey line of three gives brown, one of four gives black. The phase caps the climb, so its own
// rock creates nothing when matched.
int arcadeGenStonesValue(int phase, int destroyed, int longestLine) {
  const bool long4 = longestLine > 3;
  if (destroyed >= 1 && destroyed <= MAX_PIECES) return STONE_GREY_PIECE;
  if (destroyed == STONE_GREY_PIECE) {
    if (phase == 2) return STONE_BROWN_PIECE;
    if (phase >= 3) return long4 ? STONE_BLACK_PIECE : STONE_BROWN_PIECE;
    return 0;
  }
  if (destroyed == STONE_BROWN_PIECE) {
    if (phase == 3) return STONE_BLACK_PIECE;
    if (phase >= 4) return long4 ? STONE_RED_PIECE : STONE_BLACK_PIECE;
    return 0;
  }
  if (destroyed == STONE_BLACK_PIECE && phase >= 4) return STONE_RED_PIECE;
  return 0;
}

std::string arcadeRockMessage(int phase) {
  switch (phase) {
    case 1:
      return "Match three or more pieces to create a grey space rock.\n\n"
             "Match three or more grey rocks to remove them from the board and add to your rock "
             "collecting tally.\n\n"
             "You need to collect the target number of rocks (top right) before your time runs "
             "out.\n\n"
             "Good luck!";
    case 2:
      return "You are now collecting brown space rocks. You need to match three or more grey "
             "space rocks to create a brown space rock.\n\nGood luck!";
    case 3:
      return "You are now collecting black space rocks. You need to match three or more brown "
             "space rocks to create a black space rock.\n\nGood luck!";
    default:
      return "You are now collecting red space rocks. You need to match three or more black "
             "space rocks to create a red space rock.\n\nGood luck!";
  }
}

int scorePanicTarget(int level) {
  return 900 + 100 * level;
}

int scorePanicTimeLimit(int level) {
  // The limit drops after level 5, from 340 s to 210 s at level 6, then grows by 20 s a level
  // until the cap of 1800 s holds from level 86.
  if (level <= 5) return 240 + 20 * level;
  return std::min(90 + 20 * level, 1800);
}

int zenTimeLimit(int level) {
  return level < 20 ? 180 + 5 * level : 280;
}

bool isZenSectorChange(int elapsed) {
  // True for one exact second, so a caller that steps over 300 misses that sector.
  return elapsed > 0 && elapsed % ZEN_SECTOR_SECONDS == 0;
}

int levelTimeLimit(base::GameMode mode, int level) {
  if (mode == GAME_MODE_ENDLESS) return zenTimeLimit(level);
  if (mode == GAME_MODE_SCORE_PANIC) return scorePanicTimeLimit(level);
  return arcadeTimeLimit(arcadePhaseForLevel(level), level);
}

bool isCountdownWarning(int remainingPercent, int remainingSeconds) {
  return remainingPercent <= 20 && remainingSeconds <= 30;
}

double countdownTickVolume(int remainingPercent) {
  // Falls below 0 above 20 %, so check isCountdownWarning first. With a 600 s limit the zone opens
  // at 30 s, which is 5 %, and the volume starts at 0.75.
  return 1 - remainingPercent * 0.05;
}

std::string timeUpMessage(long long score) {
  return "Sorry, you ran out of time!\n\nPoints scored: " + std::to_string(score) +
         "\n\nWould you like to play again?";
}

}  // namespace play
