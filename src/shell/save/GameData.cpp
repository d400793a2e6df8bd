#include "shell/save/GameData.hpp"

#include <filesystem>

#include "base/WLP.hpp"
#include "eng/core/Log.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/Paths.hpp"
#include "eng/io/TableText.hpp"
#include "shell/ShellGlobals.hpp"

namespace shell {

namespace GameData {
namespace {

// Saved files are small (the largest holds 64 board cells); anything far beyond is not ours.
constexpr eng::TableTextLimits kLimits{.maxBytes = 1u << 20, .maxDepth = 16};
// One extension for every kind of saved file.
constexpr const char* kExtension = ".sav";

std::optional<eng::TValue> readTable(const std::string& path) {
  auto text = eng::readFile(path, kLimits.maxBytes);
  if (!text) return std::nullopt;
  auto table = eng::readTableText(*text, kLimits);
  if (!table || !table->isTable()) return std::nullopt;
  return table;
}

std::string gameFileName(int mode) {
  return std::to_string(mode) + "game-data";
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
  // The backup must stay the last good copy: a current file that no longer reads is dropped
  // instead of being moved over it.
  if (eng::fileExists(filepath) && !readTable(filepath)) {
    std::error_code ignored;
    std::filesystem::remove(filepath, ignored);
  }
  if (!eng::writeFileAtomic(filepath, dataString)) eng::log("could not save ", filepath);
}

void saveData(const eng::TValue& data, const std::string& filepath) {
  saveFile(filepath, eng::writeTableText(data));
}

std::optional<eng::TValue> loadFile(const std::string& filepath) {
  if (auto table = readTable(filepath)) return table;
  auto backup = readTable(eng::backupPathFor(filepath));
  if (backup) eng::log("saved file unreadable, using its backup: ", filepath);
  return backup;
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

void saveGame(int mode, const eng::TValue& pointData, const eng::TValue& levelData,
              const eng::TValue& boardData) {
  eng::TValue save = eng::TValue::table();
  save.set("levelData", levelData);
  save.set("pointData", pointData);
  save.set("boardData", boardData);
  saveData(save, pathOf(gameFileName(mode)));
}

std::optional<eng::TValue> loadGame(int mode) {
  return loadFile(pathOf(gameFileName(mode)));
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
