/*
 * Turns saved tables into checked records and records back into tables. On the way in, refusal()
 * judges the level data and points, and only a record that passes reaches build(), which copies
 * the board cell by cell and counts what is off in BoardRepairs. A bad level field thus refuses
 * the whole save, while a bad board is let through for the puzzle engine to mend. readGameSave()
 * works on a table in hand and logs a refusal; loadGameSave() goes through GameData and reports
 * the repairs. Writing runs the other way through the toTable() overloads.
 */
#include "play/flow/GameSave.hpp"

#include <cmath>
#include <limits>

#include "eng/core/Log.hpp"
#include "play/flow/ModesTable.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedFileReports.hpp"

namespace play {

namespace {

// The whole number in [lo, hi] that the value holds, or nothing.
std::optional<int> wholeIn(const eng::TValue& v, double lo, double hi) {
  if (!v.isNumber()) return std::nullopt;
  const double d = v.number();
  // The range test has to precede the cast, since converting a double that does not fit an int is
  // undefined. 3.0 passes as 3; 3.5, NaN and infinity give nothing.
  if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

// An optional counter: absent reads as absent; present it must be whole and non-negative.
bool readCounter(const eng::TValue& record, const char* key, std::optional<int>& out) {
  const eng::TValue& v = record[key];
  if (v.isNil()) return true;
  // A bad value leaves out empty, just as an absent one does; the false result is what tells them
  // apart.
  out = wholeIn(v, 0, SAVE_VALUE_LIMIT);
  return out.has_value();
}

// Checks field by field and stops at the first failure, with its reason in why. The level comes
// before the time because the time's upper bound depends on the level.
std::optional<SaveLevelData> readLevelData(const eng::TValue& t, base::GameMode mode,
                                           std::string& why) {
  if (!t.isTable()) {
    why = "no level data";
    return std::nullopt;
  }
  SaveLevelData d;
  const auto level = wholeIn(t["level"], 1, SAVE_LEVEL_LIMIT);
  if (!level) {
    why = "bad level";
    return std::nullopt;
  }
  d.level = *level;
  const auto savedMode = wholeIn(t["mode"], 0, SAVE_VALUE_LIMIT);
  if (!savedMode || base::gameModeFromNumber(*savedMode) != mode) {
    why = "mode does not match its file";
    return std::nullopt;
  }
  d.mode = mode;
  const auto score = wholeIn(t["score"], 0, SAVE_VALUE_LIMIT);
  const auto remaining = wholeIn(t["remainingTime"], 0, levelTimeLimit(mode, d.level));
  if (!score || !remaining) {
    why = !score ? "bad score" : "bad remaining time";
    return std::nullopt;
  }
  d.score = *score;
  d.remainingTime = *remaining;
  // An absent flag is accepted, but a value of another type, such as a number, refuses the save.
  if (!t["gameOver"].isNil() && !t["gameOver"].isBoolean()) {
    why = "bad game-over flag";
    return std::nullopt;
  }
  d.gameOver = t["gameOver"].boolean();
  bool ok = true;
  // Only the counter of this mode is checked; one stored under another mode's key is ignored.
  if (mode == GAME_MODE_SCORE_PANIC)
    ok = readCounter(t["scorePanicMode"], "panicScore", d.panicScore);
  else if (mode == GAME_MODE_ENDLESS)
    ok = readCounter(t["endlessMode"], "elapseTime", d.elapseTime);
  else
    ok = readCounter(t["arcadeMode"], "stones", d.stones);
  if (!ok) {
    why = "bad mode counter";
    return std::nullopt;
  }
  return d;
}

// What reading a saved board mended, by kind.
struct BoardRepairs {
  bool unreadable = false;  // a board that is no table: a fresh board is dealt
  int noPieceCode = 0;      // a value that is no piece code: a colour unlike its neighbours
  int missing = 0;          // a cell record that is not there: a random colour
};

// Cells as written; what is not a number the puzzle engine mends as a bad value.
vantor::SaveBoardData readBoard(const eng::TValue& t, BoardRepairs& repairs) {
  vantor::SaveBoardData data;
  const eng::TValue& rows = t["board"];
  if (!rows.isTable()) {
    // An absent board is no damage: toTable() leaves the key out when there are no rows. Only
    // something present that is not a table counts as unreadable.
    repairs.unreadable = !rows.isNil();
    return data;
  }
  for (int r = 0; r < vantor::BOARD_ROWS; ++r) {
    // Each row gets BOARD_COLS cells whatever the table holds, so the board comes out full size
    // and surplus saved cells are dropped.
    std::vector<vantor::SaveCellData> row(vantor::BOARD_COLS);
    for (int c = 0; c < vantor::BOARD_COLS; ++c) {
      const eng::TValue& cell = rows[r][c];
      const eng::TValue& value = cell["value"];
      if (!cell.isTable()) ++repairs.missing;
      // A number is copied unchanged and an absent value stays empty. Anything else becomes NaN,
      // which keeps it distinct from an absent value.
      if (value.isNumber())
        row[c].value = value.number();
      else if (!value.isNil())
        row[c].value = std::numeric_limits<double>::quiet_NaN();
      // This only counts for the report; the odd value stays in the row for the engine to deal
      // with.
      if (row[c].value && !vantor::savedPieceCode(*row[c].value)) ++repairs.noPieceCode;
      row[c].colorValue = cell["colorValue"].number(0);
    }
    data.board.push_back(std::move(row));
  }
  return data;
}

// An unreadable board is reported alone, since readBoard() returns before it counts cells. The
// other two kinds can both occur for one file.
void reportBoardRepairs(const std::string& path, const BoardRepairs& repairs) {
  if (repairs.unreadable)
    shell::reportSavedFile(path, "board",
                           path + ": the board does not read, a fresh board is dealt");
  if (repairs.noPieceCode > 0)
    shell::reportSavedFile(path, "board values",
                           path + ": " + std::to_string(repairs.noPieceCode) +
                               " board cells hold no piece code, each takes a colour unlike its "
                               "neighbours");
  if (repairs.missing > 0)
    shell::reportSavedFile(path, "board cells",
                           path + ": " + std::to_string(repairs.missing) +
                               " board cells missing, each takes a random colour");
}

// Why the record is no saved game of `mode`; empty when it is one.
std::string refusal(const eng::TValue& saved, base::GameMode mode,
                    std::optional<SaveLevelData>& level, std::optional<int>& levelPoints) {
  std::string why;
  if (!saved.isTable()) return "not a record";
  level = readLevelData(saved["levelData"], mode, why);
  if (!level) return why;
  const eng::TValue& points = saved["pointData"];
  levelPoints = 0;
  // Without a pointData record the level points are 0, but a record that lacks a valid levelPoints
  // refuses the save.
  if (!points.isNil()) {
    levelPoints = wholeIn(points["levelPoints"], 0, SAVE_VALUE_LIMIT);
    if (!levelPoints) return "bad level points";
  }
  return {};
}

// Expects a level and points that refusal() has passed. Only the board is still read here, and
// that step refuses nothing.
GameSave build(const eng::TValue& saved, const SaveLevelData& level, int levelPoints,
               BoardRepairs& repairs) {
  GameSave save;
  save.levelData = level;
  save.pointData.levelPoints = levelPoints;
  save.boardData = readBoard(saved["boardData"], repairs);
  return save;
}

}  // namespace

eng::TValue toTable(const SaveLevelData& d) {
  eng::TValue t = eng::TValue::table();
  t.set("gameOver", d.gameOver);
  t.set("level", d.level);
  t.set("score", d.score);
  t.set("remainingTime", d.remainingTime);
  t.set("mode", base::gameModeNumber(d.mode));
  // Each counter sits in a small table of its own, where readLevelData() looks for it. An unset
  // counter writes no key and so reads back as absent.
  auto counter = [&t](const char* record, const char* key, const std::optional<int>& v) {
    if (!v) return;
    eng::TValue r = eng::TValue::table();
    r.set(key, *v);
    t.set(record, std::move(r));
  };
  counter("scorePanicMode", "panicScore", d.panicScore);
  counter("endlessMode", "elapseTime", d.elapseTime);
  counter("arcadeMode", "stones", d.stones);
  return t;
}

eng::TValue toTable(const SavePointData& d) {
  eng::TValue t = eng::TValue::table();
  t.set("levelPoints", d.levelPoints);
  return t;
}

eng::TValue toTable(const vantor::SaveBoardData& data) {
  eng::TValue t = eng::TValue::table();
  if (data.board.empty()) return t;
  eng::TValue rows = eng::TValue::table();
  for (size_t r = 0; r < data.board.size(); ++r) {
    eng::TValue row = eng::TValue::table();
    for (size_t c = 0; c < data.board[r].size(); ++c) {
      eng::TValue cell = eng::TValue::table();
      // An empty value is left out rather than written as some number, so it is still empty after
      // a reload.
      if (data.board[r][c].value) cell.set("value", *data.board[r][c].value);
      cell.set("colorValue", data.board[r][c].colorValue);
      // Rows and columns are keyed by number from 0, which is how readBoard() looks them up.
      row.set(static_cast<int>(c), std::move(cell));
    }
    rows.set(static_cast<int>(r), std::move(row));
  }
  t.set("board", std::move(rows));
  return t;
}

std::optional<GameSave> readGameSave(const eng::TValue& saved, base::GameMode mode) {
  std::optional<SaveLevelData> level;
  std::optional<int> levelPoints;
  if (std::string why = refusal(saved, mode, level, levelPoints); !why.empty()) {
    eng::log("saved game of mode " + std::to_string(base::gameModeNumber(mode)) +
             " refused: " + why);
    return std::nullopt;
  }
  // The repair counts are dropped here, as no file path is known to report them under.
  BoardRepairs repairs;
  return build(saved, *level, *levelPoints, repairs);
}

std::optional<GameSave> loadGameSave(base::GameMode mode) {
  // A record that fails a check is refused as the file is read, so the backup can serve.
  auto saved = shell::GameData::loadGame(mode, [mode](const eng::TValue& t) {
    // These locals serve the check alone; the lambda hands back just the reason, which is empty
    // when the record is accepted.
    std::optional<SaveLevelData> level;
    std::optional<int> levelPoints;
    return refusal(t, mode, level, levelPoints);
  });
  if (!saved) return std::nullopt;
  std::optional<SaveLevelData> level;
  std::optional<int> levelPoints;
  // The check runs again on the accepted record because the lambda's results were local to it.
  // This call fills level and levelPoints, which build() needs.
  if (!refusal(*saved, mode, level, levelPoints).empty()) return std::nullopt;
  BoardRepairs repairs;
  GameSave save = build(*saved, *level, *levelPoints, repairs);
  reportBoardRepairs(
      shell::GameData::pathOf(std::to_string(base::gameModeNumber(mode)) + "game-data"), repairs);
  return save;
}

void writeGameSave(base::GameMode mode, const GameSave& save) {
  shell::GameData::saveGame(mode, toTable(save.pointData), toTable(save.levelData),
                            toTable(save.boardData));
}

}  // namespace play
