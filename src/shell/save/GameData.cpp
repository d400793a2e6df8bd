#include "shell/save/GameData.hpp"

#include <filesystem>

#include "base/WLP.hpp"
#include "eng/core/Log.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/Paths.hpp"
#include "eng/io/TableText.hpp"
#include "shell/ShellGlobals.hpp"
#include "shell/save/SavedFileReports.hpp"

namespace shell {

namespace GameData {
namespace {

// Saved files are small (the largest holds 64 board cells); anything far beyond is not ours.
constexpr eng::TableTextLimits kLimits{.maxBytes = 1u << 20, .maxDepth = 16};
// One extension for every kind of saved file.
constexpr const char* kExtension = ".sav";

// A saved file's table, or why there is none.
struct TableRead {
  std::optional<eng::TValue> table;
  eng::FileRead::Status status = eng::FileRead::Status::Missing;
  std::string why;
  bool refused = false;  // it reads, but the caller's check refuses it
  bool missing() const { return status == eng::FileRead::Status::Missing; }
  // "missing", "unreadable (why)" or "refused (why)", for a log line.
  std::string state() const {
    if (missing()) return "missing";
    return (refused ? "refused (" : "unreadable (") + why + ")";
  }
};

TableRead readTable(const std::string& path, const TableCheck& check = {}) {
  auto read = eng::readRegularFile(path, kLimits.maxBytes);
  if (!read.ok()) return {std::nullopt, read.status, read.reason};
  auto table = eng::readTableText(read.data, kLimits);
  if (!table || !table->isTable()) return {std::nullopt, read.status, "not a saved table"};
  if (check) {
    if (std::string why = check(*table); !why.empty())
      return {std::nullopt, read.status, why, true};
  }
  return {std::move(table), read.status, {}};
}

// Moves an unreadable or refused saved file to `<path>.bad`, where no save overwrites it: it may
// still be good (too large for the reader, a passing read error) or worth a look. Only regular
// files move; a folder or FIFO stays where it is. The line says so when `say` holds. False when
// it could not be moved.
bool keepAside(const std::string& path, const TableRead& read, bool say = true) {
  if (read.missing() || read.status == eng::FileRead::Status::NotRegular) return false;
  const std::string bad = path + ".bad";
  std::error_code ec;
  std::filesystem::rename(path, bad, ec);
  if (ec) {
    reportSavedFile(path, "keep aside",
                    "could not keep the " + read.state() + " saved file " + path + " aside as " +
                        bad + ": " + ec.message());
    return false;
  }
  if (say)
    reportSavedFile(path, "kept aside", "saved file " + read.state() + ", kept aside as " + bad);
  reportSavedFile(path, "missing", "");  // the file is missing from now on because of this line
  return true;
}

std::string gameFileName(base::GameMode mode) {
  return std::to_string(base::gameModeNumber(mode)) + "game-data";
}

}  // namespace

std::string directory() {
  auto& dir = shellGlobals().gameDataDirectory;
  if (!dir) dir = eng::documentsPath("");
  return *dir;
}

std::string pathOf(const std::string& name) {
  return eng::joinPath(directory(), name + kExtension);
}

void saveFile(const std::string& filepath, std::string_view dataString) {
  if (auto blocker = eng::saveBlocker(filepath); !blocker.empty()) {
    // Once per path: the same folder would fail every later save the same way.
    if (shellGlobals().reportedSaveBlockers.insert(blocker).second) {
      eng::log("could not save ", filepath, ": ", blocker, " is in the way (not a regular file)");
    }
    return;
  }
  // The backup must stay the last good copy: a current file that no longer reads goes aside
  // instead of over it, and the save stops when it cannot.
  if (eng::fileExists(filepath)) {
    auto current = readTable(filepath);
    if (!current.table && !keepAside(filepath, current)) return;
  }
  if (!eng::writeFileAtomic(filepath, dataString)) eng::log("could not save ", filepath);
}

void saveData(const eng::TValue& data, const std::string& filepath) {
  saveFile(filepath, eng::writeTableText(data));
}

std::optional<eng::TValue> loadFile(const std::string& filepath, const TableCheck& check) {
  auto current = readTable(filepath, check);
  if (current.table) return std::move(current.table);
  const std::string backupPath = eng::backupPathFor(filepath);
  auto backup = readTable(backupPath, check);
  // A refused file reads as a table: left in place, the next save would take it for the good
  // copy and put it over the backup.
  const bool keptAside = current.refused && keepAside(filepath, current, false);
  const std::string state =
      current.state() + (keptAside ? ", kept aside as " + filepath + ".bad" : "");
  // One line per damaged file and run, however often it is read.
  const std::string kind = current.missing() ? "missing"
                           : current.refused ? "refused"
                                             : "unreadable";
  if (backup.table) {
    // Missing is the moment between a save's two renames; unreadable is damage.
    reportSavedFile(filepath, kind, "saved file " + state + ", using its backup: " + filepath);
    return std::move(backup.table);
  }
  if (current.missing() && backup.missing()) return std::nullopt;  // never saved
  reportSavedFile(filepath, kind,
                  "saved file " + state + " and no usable backup, defaults used: " + filepath);
  if (!keptAside) keepAside(filepath, current);
  keepAside(backupPath, backup);
  return std::nullopt;
}

void saveState(const eng::TValue& state) {
  saveData(state, pathOf("state-data"));
}
std::optional<eng::TValue> loadState() {
  return loadFile(pathOf("state-data"));
}

void saveConfig(const eng::TValue& config) {
  saveData(config, pathOf("config-data"));
}
std::optional<eng::TValue> loadConfig() {
  return loadFile(pathOf("config-data"));
}

void saveGame(base::GameMode mode, const eng::TValue& pointData, const eng::TValue& levelData,
              const eng::TValue& boardData) {
  eng::TValue save = eng::TValue::table();
  save.set("levelData", levelData);
  save.set("pointData", pointData);
  save.set("boardData", boardData);
  saveData(save, pathOf(gameFileName(mode)));
}

std::optional<eng::TValue> loadGame(base::GameMode mode, const TableCheck& check) {
  return loadFile(pathOf(gameFileName(mode)), check);
}

std::optional<eng::TValue> readSavedGame(std::string_view text) {
  auto table = eng::readTableText(text, kLimits);
  if (!table || !table->isTable() || !(*table)["levelData"]["level"].isNumber()) {
    return std::nullopt;
  }
  return table;
}

void handleGameDataConflicts(const WhispersyncMap& map, const std::string& key,
                             std::string_view localValue, std::string_view cloudValue) {
  if (!base::WLP::isMobile()) return;
  if (key.size() != 5 || !key.starts_with("game")) return;
  auto local = readSavedGame(localValue);
  auto cloud = readSavedGame(cloudValue);
  bool useLocal = false;
  if (local && cloud) {
    useLocal = (*local)["levelData"]["level"].number() >= (*cloud)["levelData"]["level"].number();
  } else {
    useLocal = local.has_value();
  }
  if (auto& resolve = shellGlobals().resolveWhispersyncConflict) resolve(map, key, useLocal);
}

void setResolveWhispersyncConflict(ResolveWhispersyncConflict resolve) {
  shellGlobals().resolveWhispersyncConflict = std::move(resolve);
}

}  // namespace GameData

}  // namespace shell
