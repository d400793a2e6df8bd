#pragma once
// The saved game of one mode: the level manager's record, the level points and the board, as
// the records the flow works with and as the table text GameData stores. A saved file is outside
// data: readGameSave checks every field before the game uses it and refuses the whole record
// when one fails, so a bad file reads as no saved game.
#include <optional>
#include <string>

#include "base/GameMode.hpp"
#include "eng/io/TValue.hpp"
#include "puzzle/rules/SaveBoardData.hpp"

namespace play {

struct SaveLevelData {
  bool gameOver = false;
  int level = 1;
  int score = 0;
  int remainingTime = 0;
  base::GameMode mode = base::GameMode::Arcade;
  std::optional<int> panicScore;  // score panic: points toward the target
  std::optional<int> elapseTime;  // zen: play time in seconds
  std::optional<int> stones;      // arcade: rocks collected in the level

  friend bool operator==(const SaveLevelData&, const SaveLevelData&) = default;
};

struct SavePointData {
  int levelPoints = 0;
  friend bool operator==(const SavePointData&, const SavePointData&) = default;
};

struct GameSave {
  SaveLevelData levelData;
  SavePointData pointData;
  vantor::SaveBoardData boardData;  // no rows: no board (a level that starts afresh)
};

eng::TValue toTable(const SaveLevelData& data);
eng::TValue toTable(const SavePointData& data);
eng::TValue toTable(const vantor::SaveBoardData& data);

// The largest level, score or counter a saved game may hold (larger values are refused).
inline constexpr int SAVE_VALUE_LIMIT = 1000000000;
inline constexpr int SAVE_LEVEL_LIMIT = 1000000;

// The checked saved game of `mode`, or nothing (logged) when the record is not one: a level
// that is a whole number from 1, seconds left in [0, the level's limit], the file's mode, whole
// non-negative score and counters. The board is taken as the puzzle engine checks it on load.
std::optional<GameSave> readGameSave(const eng::TValue& saved, base::GameMode mode);
// The mode's saved file, checked; nothing when it is missing or fails.
std::optional<GameSave> loadGameSave(base::GameMode mode);
void writeGameSave(base::GameMode mode, const GameSave& save);

}  // namespace play
