#pragma once
// The saved files: the player state, the settings and one saved game per mode, kept as table text
// in the documents directory. The tables are opaque here: the callers fill and read them. Every
// file is read strictly as data; a save never loses the previous copy (see saveFile).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/GameMode.hpp"
#include "eng/io/TValue.hpp"
#include "shell/save/WhispersyncResolver.hpp"

namespace shell {

namespace GameData {

// Why a table that reads is still no usable record; empty when it is one.
using TableCheck = std::function<std::string(const eng::TValue&)>;

void saveState(const eng::TValue& state);
// Absent when the file is missing or does not read as a table.
std::optional<eng::TValue> loadState();

void saveConfig(const eng::TValue& config);
std::optional<eng::TValue> loadConfig();

// Writes {levelData, pointData, boardData} to the mode's file (note: points before level).
void saveGame(base::GameMode mode, const eng::TValue& pointData, const eng::TValue& levelData,
              const eng::TValue& boardData);
// A file the check refuses counts as unreadable: the backup serves, and the refused file is kept
// aside as `.bad`.
std::optional<eng::TValue> loadGame(base::GameMode mode, const TableCheck& check = {});

// Settles a conflict between the device's and the cloud's copy of a saved game (keys of five
// characters beginning "game") by the higher level number, a tie keeping the device's copy, and
// answers it through the installed resolver. Off mobile, and for other keys, no answer.
void handleGameDataConflicts(const WhispersyncMap& map, const std::string& key,
                             std::string_view localValue, std::string_view cloudValue);
// Installed by the leaderboard service.
void setResolveWhispersyncConflict(ResolveWhispersyncConflict resolve);

// The shared steps. saveData serializes the table and hands the text to saveFile, which replaces
// the file atomically (the previous good copy stays as a backup); a failed write is logged.
// loadFile reads the file back as a table, falling back to the backup; absent when neither reads
// (or passes the check). Each damaged file is logged once per run.
void saveData(const eng::TValue& data, const std::string& filepath);
void saveFile(const std::string& filepath, std::string_view dataString);
std::optional<eng::TValue> loadFile(const std::string& filepath, const TableCheck& check = {});

// A text in the saved-files form as a saved game: absent unless it reads as a table whose
// levelData.level is a number.
std::optional<eng::TValue> readSavedGame(std::string_view text);

// Where the files lie: the documents directory, fixed at first use ("./" when there is none).
std::string directory();
// The full path of a saved file by its base name ("state-data", "0game-data", ...).
std::string pathOf(const std::string& name);

}  // namespace GameData

}  // namespace shell
