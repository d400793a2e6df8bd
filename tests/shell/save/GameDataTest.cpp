/*
 * Checks how shell::GameData writes saved games, state and settings as table text and reads them
 * back. A save goes through a temporary file and keeps the previous copy as a backup; a load falls
 * back to that backup when the main file is missing or unreadable. Tests put the disk into the
 * condition an interruption or damage would leave, then load or save again and look at the result,
 * the files and the log. The last group covers choosing between a local and a cloud copy, where
 * the answer goes to an installed resolver.
 */
#include "shell/save/GameData.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <optional>

#include "eng/core/Log.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/TableText.hpp"
#include "shell/ShellFixture.hpp"

using vantor::testing::ShellTest;

namespace {

using base::GameMode;
using eng::TValue;
using namespace std::string_literals;

// Writes straight to the path, bypassing the temporary file and the backup, so that a test can
// plant damaged content.
void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TValue levelData(double level) {
  TValue t = TValue::table();
  t.set("level", level);
  t.set("score", 1234);
  return t;
}

// Wraps the level the way a saved game holds it, under levelData.level, which is the number
// conflict handling compares.
TValue savedGame(double level) {
  TValue t = TValue::table();
  t.set("levelData", levelData(level));
  return t;
}

// A board keyed from 0 in both directions, cells holding value and colour.
TValue board() {
  TValue rows = TValue::table();
  for (int r = 0; r < 8; ++r) {
    TValue row = TValue::table();
    for (int c = 0; c < 8; ++c) {
      TValue cell = TValue::table();
      cell.set("val", r * 8 + c);
      // Colours run from 1 to 7, while the values run from 0 to 63, so the first cell holds a 0
      // that must not be lost.
      cell.set("color", (r + c) % 7 + 1);
      row.set(c, cell);
    }
    rows.set(r, row);
  }
  return rows;
}

class GameDataTest : public ShellTest {};

TEST_F(GameDataTest, SavedGameRoundTripsNestedTablesZeroKeysAndEscapedStrings) {
  TValue points = TValue::table();
  points.set("levelPoints", 4500.25);
  // The s suffix builds the string with its full length; as a plain literal it would end at the \0
  // and leave the nul byte untested.
  points.set("note", "quote \" backslash \\ newline \n tab \t nul \0 end"s);
  points.set("utf8", "Zen — 禅");
  points.set(-1, true);
  // A stored false has to come back as a value, not as a missing key.
  points.set("off", false);
  TValue level = levelData(7);
  level.set("nested", savedGame(3));

  shell::GameData::saveGame(GameMode::ScorePanic, points, level, board());

  // The leading digit is the game mode: 0 for Arcade, 1 for Endless, 2 for ScorePanic. Each mode
  // has its own file, so the other two still load nothing.
  EXPECT_TRUE(std::filesystem::exists(docs / "2game-data.sav"));
  auto loaded = shell::GameData::loadGame(GameMode::ScorePanic);
  ASSERT_TRUE(loaded);
  EXPECT_EQ((*loaded)["pointData"], points);
  EXPECT_EQ((*loaded)["levelData"], level);
  EXPECT_EQ((*loaded)["boardData"], board());
  EXPECT_EQ((*loaded)["boardData"][0][0]["val"].number(), 0);
  EXPECT_FALSE(shell::GameData::loadGame(GameMode::Endless));
  EXPECT_FALSE(shell::GameData::loadGame(GameMode::Arcade));
}

TEST_F(GameDataTest, StateAndSettingsHaveTheirOwnFiles) {
  TValue state = TValue::table();
  state.set("firstRun", false);
  TValue arcade = TValue::table();
  arcade.set(1, true);
  // Keys 1 and 3 leave a gap, so the table must be written by key; packed as a list, the 3 would
  // come back as 2.
  arcade.set(3, true);
  state.set("showedArcadeDialog", arcade);
  TValue config = TValue::table();
  config.set("music", true);
  config.set("musicVolume", 0.8);

  shell::GameData::saveState(state);
  shell::GameData::saveConfig(config);

  EXPECT_EQ(shell::GameData::loadState(), state);
  EXPECT_EQ(shell::GameData::loadConfig(), config);
  EXPECT_TRUE(std::filesystem::exists(docs / "state-data.sav"));
  EXPECT_TRUE(std::filesystem::exists(docs / "config-data.sav"));
}

TEST_F(GameDataTest, WithoutDocumentsDirectoryFilesGoToTheWorkingDirectory) {
  engine().env().documentsDir.clear();
  // The working directory belongs to the whole process, so it is remembered here and put back at
  // the end. The EXPECTs between do not leave the test on failure, so the last line is still
  // reached.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(docs);
  TValue state = TValue::table();
  state.set("autoHint", false);
  shell::GameData::saveState(state);
  EXPECT_TRUE(std::filesystem::exists(docs / "state-data.sav"));
  EXPECT_EQ(shell::GameData::loadState(), state);
  std::filesystem::current_path(previous);
}

TEST_F(GameDataTest, HostileAndTruncatedFilesReadAsAbsent) {
  shell::GameData::saveGame(GameMode::Endless, TValue::table(), levelData(4), board());
  const std::string good = *eng::readFile((docs / "1game-data.sav").string());
  // Forty tables inside one another are well formed but must still be refused, so the reader has
  // to limit its nesting depth.
  std::string deep = "return ";
  for (int i = 0; i < 40; ++i)
    deep += "{";
  for (int i = 0; i < 40; ++i)
    deep += "}";
  // The reader takes a literal table and nothing else: calls, arithmetic, bare names and values
  // that are not tables all fail, as do a real save cut in half and one without its last brace.
  const std::string cases[] = {
      "",
      "os.execute('rm -rf /')",
      "return { a = os.exit() }",
      "return { a = 1 + 2 }",
      "return setmetatable({}, {})",
      "return 5",
      "return \"text\"",
      "return { level = x }",
      good.substr(0, good.size() / 2),
      good.substr(0, good.rfind('}')),
      deep,
      std::string("\x00\xff\xfe garbage", 12),
  };
  for (const auto& text : cases) {
    writeText(docs / "1game-data.sav", text);
    // A backup would answer in place of the damaged file and hide the result. Removing one that
    // does not exist is no error.
    std::filesystem::remove(docs / "1game-data.sav.bak");
    EXPECT_FALSE(shell::GameData::loadGame(GameMode::Endless)) << text;
  }
}

// A save writes the temporary file, sets the old file aside as the backup, then renames the new
// one into place. The test recreates what a stop after the first and after the second step leaves
// on disk; in both the old state must load, and the next save must work from there.
TEST_F(GameDataTest, InterruptedSaveLeavesThePreviousCopyReadable) {
  TValue oldState = TValue::table();
  oldState.set("firstRun", true);
  shell::GameData::saveState(oldState);
  const auto main = docs / "state-data.sav";

  // Stopped after the temporary write: the old file stands.
  writeText(eng::tempPathFor(main.string()), "return { firstRun = fal");
  EXPECT_EQ(shell::GameData::loadState(), oldState);

  // Stopped between setting the old file aside and renaming the new one over it.
  std::filesystem::rename(main, eng::backupPathFor(main.string()));
  EXPECT_EQ(shell::GameData::loadState(), oldState);

  TValue newState = TValue::table();
  newState.set("firstRun", false);
  shell::GameData::saveState(newState);
  EXPECT_EQ(shell::GameData::loadState(), newState);
}

TEST_F(GameDataTest, UnreadableFileFallsBackToBackupAndNeverReplacesIt) {
  TValue a = TValue::table();
  a.set("v", 1);
  TValue b = TValue::table();
  b.set("v", 2);
  TValue c = TValue::table();
  c.set("v", 3);
  const auto main = docs / "config-data.sav";
  shell::GameData::saveConfig(a);
  shell::GameData::saveConfig(b);  // a is the backup now
  writeText(main, "return {");
  EXPECT_EQ(shell::GameData::loadConfig(), a);

  // At this point the main file is damaged and the backup holds a. Moving the damaged file into
  // the backup's place would destroy the last readable copy, and the load below would find nothing
  // once c is overwritten as well.
  shell::GameData::saveConfig(c);  // the unreadable file must not become the backup
  writeText(main, "garbage");
  EXPECT_EQ(shell::GameData::loadConfig(), a);

  std::filesystem::remove(main);
  std::filesystem::remove(eng::backupPathFor(main.string()));
  EXPECT_FALSE(shell::GameData::loadConfig());
}

TEST_F(GameDataTest, FailedWriteIsLoggedAndNothingBreaks) {
  // A directory at the temporary path makes opening it for writing fail, whatever permissions the
  // test runs with.
  std::filesystem::create_directories(docs /
                                      "state-data.sav.tmp");  // the temporary file cannot open
  eng::LogCapture capture;
  TValue state = TValue::table();
  state.set("firstRun", false);
  shell::GameData::saveState(state);
  EXPECT_TRUE(capture.contains("could not save"));
  EXPECT_FALSE(shell::GameData::loadState());
}

TEST_F(GameDataTest, AFileThatNoLongerReadsIsKeptAsideWithALineWhenNoBackupHelps) {
  const auto main = docs / "2game-data.sav";
  // The second text is a valid empty table padded with 2 MiB of spaces, so it is its size alone
  // that gets it refused.
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"damaged", "return { levelData = ", "not a saved table"},
      {"over the size limit", "return {" + std::string(2u << 20, ' ') + "}", "larger than"},
  };
  for (const auto& c : cases) {
    // Starts each case without a backup or a .bad file from the one before.
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    shell::resetShellGlobals();  // a fresh run: each damaged file is told once a run
    writeText(main, c.text);
    eng::LogCapture capture;
    EXPECT_FALSE(shell::GameData::loadGame(GameMode::ScorePanic)) << c.name;
    EXPECT_TRUE(capture.contains("saved file unreadable (" + std::string(c.why)));
    EXPECT_TRUE(capture.contains("no usable backup, defaults used: " + main.string())) << c.name;
    // The 4 MiB limit passed here is above the 2 MiB file, so the copy that was set aside can be
    // read back whole and compared.
    EXPECT_EQ(eng::readFile(main.string() + ".bad", 4u << 20), c.text) << c.name;
    shell::GameData::saveGame(GameMode::ScorePanic, TValue::table(), levelData(3), board());
    EXPECT_EQ(eng::readFile(main.string() + ".bad", 4u << 20), c.text) << c.name << " survives";
  }
}

// Two saves leave level 2 in the main file and level 1 in the backup. The oversized file then
// replaces level 2, and the third save must move it to .bad, write level 3 and leave level 1 as
// the backup.
TEST_F(GameDataTest, ASaveNeverDeletesACurrentFileThatMayBeGood) {
  shell::GameData::saveGame(GameMode::Arcade, TValue::table(), levelData(1), board());
  shell::GameData::saveGame(GameMode::Arcade, TValue::table(), levelData(2), board());
  const auto main = docs / "0game-data.sav";
  // A current copy the reader refuses only for its size: moved aside, the backup kept.
  const std::string big =
      "return { levelData = { level = 9 }, pad = \"" + std::string(2u << 20, 'x') + "\" }";
  writeText(main, big);
  shell::GameData::saveGame(GameMode::Arcade, TValue::table(), levelData(3), board());
  EXPECT_EQ(eng::readFile(main.string() + ".bad", 4u << 20), big);
  EXPECT_EQ((*shell::GameData::loadGame(GameMode::Arcade))["levelData"]["level"].number(), 3);
  // Reads the backup directly; loadGame would return the main file, which is readable again.
  auto backup = shell::GameData::loadFile(eng::backupPathFor(main.string()));
  ASSERT_TRUE(backup);
  EXPECT_EQ((*backup)["levelData"]["level"].number(), 1) << "the last good copy stays the backup";
}

TEST_F(GameDataTest, TheLogTellsAMissingFileFromAnUnreadableOne) {
  TValue state = TValue::table();
  state.set("firstRun", false);
  shell::GameData::saveState(state);
  shell::GameData::saveState(state);
  const auto main = docs / "state-data.sav";
  // Renaming replaces the backup left by the second save, so only the backup path exists now.
  std::filesystem::rename(main, eng::backupPathFor(main.string()));  // between the two renames
  {
    eng::LogCapture capture;
    EXPECT_EQ(shell::GameData::loadState(), state);
    EXPECT_TRUE(capture.contains("saved file missing, using its backup: " + main.string()));
  }
  // The main file exists again but cannot be read, so the same backup is used and only the log
  // line differs.
  writeText(main, "garbage");
  {
    eng::LogCapture capture;
    EXPECT_EQ(shell::GameData::loadState(), state);
    EXPECT_TRUE(capture.contains("saved file unreadable (not a saved table), using its backup: " +
                                 main.string()));
  }
  std::filesystem::remove_all(docs);
  std::filesystem::create_directories(docs);
  eng::LogCapture firstRun;
  EXPECT_FALSE(shell::GameData::loadState());
  EXPECT_TRUE(firstRun.lines().empty()) << "nothing saved yet is no news";
}

TEST_F(GameDataTest, AFifoAtASavePathIsRefusedAndNeverBlocks) {
  const auto main = docs / "config-data.sav";
  // Opening a FIFO for reading normally waits for a writer, so the reader has to check the file
  // type or the game would hang here.
  ASSERT_EQ(mkfifo(main.c_str(), 0600), 0);
  eng::LogCapture capture;
  EXPECT_FALSE(shell::GameData::loadConfig());
  EXPECT_TRUE(capture.contains("saved file unreadable (not a regular file)"));
  shell::GameData::saveConfig(TValue::table());
  EXPECT_TRUE(capture.contains(main.string() + " is in the way"));
  // The save must not replace something that is not a regular file; the FIFO is still there
  // afterwards.
  EXPECT_EQ(std::filesystem::status(main).type(), std::filesystem::file_type::fifo);
}

// A folder where the file, its temporary file or its backup goes: every save fails, said once.
TEST_F(GameDataTest, AFolderInTheWayOfASaveIsLoggedOnceAndLeavesNoTemporaryFile) {
  const auto main = (docs / "state-data.sav").string();
  for (const std::string& blocker : {main, eng::tempPathFor(main), eng::backupPathFor(main)}) {
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    // What has already been logged is remembered for the run, so each blocker needs a fresh one to
    // be reported again.
    shell::resetShellGlobals();
    TValue state = TValue::table();
    state.set("firstRun", true);
    // For the temporary and backup paths, two good saves first put a readable main file in place,
    // and then the path is cleared for the folder. With the main path blocked there is no earlier
    // state to load, so the last check leaves it out.
    if (blocker != main) {
      shell::GameData::saveState(state);
      shell::GameData::saveState(state);
      std::filesystem::remove(blocker);
    }
    std::filesystem::create_directories(blocker);
    eng::LogCapture capture;
    shell::GameData::saveState(state);
    shell::GameData::saveState(state);
    // Counts the lines naming the blocked path over both saves: the second failure must add none.
    auto lines = std::count_if(capture.lines().begin(), capture.lines().end(),
                               [&](const std::string& l) { return l.find(blocker) != l.npos; });
    EXPECT_EQ(lines, 1) << blocker;
    // When the temporary path is itself the folder it naturally exists; in the other two cases the
    // save has to clean up what it wrote.
    if (blocker != eng::tempPathFor(main)) {
      EXPECT_FALSE(std::filesystem::exists(eng::tempPathFor(main))) << blocker;
    }
    if (blocker != main) {
      EXPECT_EQ(shell::GameData::loadState(), state) << blocker;
    }
  }
}

struct ConflictCase {
  const char* name;
  std::optional<double> local;  // absent: an unreadable value
  std::optional<double> cloud;
  bool useLocal;
};

class GameDataConflictTest : public ShellTest {
 protected:
  // Installs a resolver that only records what it is told. The tests read `answers` right after
  // the call, so the resolver has to be called before handleGameDataConflicts returns.
  void SetUp() override {
    ShellTest::SetUp();
    shell::GameData::setResolveWhispersyncConflict(
        [this](const shell::WhispersyncMap& map, const std::string& key, bool useLocal) {
          // The tests hand in an int as the map. The cast throws if anything else arrives, so it
          // also checks that the map is passed through unchanged.
          answers.push_back({std::any_cast<int>(map), key, useLocal});
        });
  }
  // No level gives a table cut off in the middle, the unreadable side of a conflict.
  static std::string text(std::optional<double> level) {
    return level ? eng::writeTableText(savedGame(*level)) : "return { levelData = ";
  }
  struct Answer {
    int map;
    std::string key;
    bool useLocal;
  };
  std::vector<Answer> answers;
};

TEST_F(GameDataConflictTest, HigherLevelWinsTieKeepsLocalUnreadableLoses) {
  // Local is kept only if it is readable and the cloud is either unreadable or not higher. With
  // both unreadable the answer is therefore the cloud.
  const ConflictCase cases[] = {
      {"cloud ahead", 5, 7, false},
      {"tie", 6, 6, true},
      {"local unreadable", std::nullopt, 2, false},
      {"cloud unreadable", 1, std::nullopt, true},
      {"both unreadable", std::nullopt, std::nullopt, false},
  };
  for (const char* os : {"Android", "iOS"}) {
    base::resetBaseGlobals();
    boot(os);
    for (const auto& c : cases) {
      answers.clear();
      shell::GameData::handleGameDataConflicts(std::any(42), "game2", text(c.local), text(c.cloud));
      // Stops the test when there is no answer, since the next lines index the first one.
      ASSERT_EQ(answers.size(), 1u) << os << " " << c.name;
      EXPECT_EQ(answers[0].map, 42);
      EXPECT_EQ(answers[0].key, "game2");
      EXPECT_EQ(answers[0].useLocal, c.useLocal) << os << " " << c.name;
    }
  }
}

TEST_F(GameDataConflictTest, ValueWithoutNumericLevelCountsAsUnreadable) {
  boot("Android");
  const std::string cloud = text(2);
  // The first value would win with 9 against 2 if the quoted level were converted to a number. The
  // others have a levelData that is no table, or none at all.
  for (const char* local : {"return { levelData = { level = \"9\" } }", "return { levelData = 9 }",
                            "return { pointData = {} }", "return {}"}) {
    answers.clear();
    shell::GameData::handleGameDataConflicts(std::any(1), "game0", local, cloud);
    ASSERT_EQ(answers.size(), 1u) << local;
    EXPECT_FALSE(answers[0].useLocal) << local;
  }
}

TEST_F(GameDataConflictTest, OnlySavedGameKeysOnMobileGetAnAnswer) {
  boot("Android");
  // A key must be "game", in lower case, plus exactly one character. That character need not be a
  // digit, as "gamex" below gets its answer.
  for (const char* key : {"game", "game12", "save1", "Game1", "", "agame"}) {
    shell::GameData::handleGameDataConflicts(std::any(1), key, text(3), text(2));
  }
  EXPECT_TRUE(answers.empty());
  shell::GameData::handleGameDataConflicts(std::any(1), "gamex", text(3), text(2));
  EXPECT_EQ(answers.size(), 1u);

  base::resetBaseGlobals();
  boot("Linux");
  answers.clear();
  // The key is valid and both copies are readable, so the desktop platform alone is why no answer
  // comes.
  shell::GameData::handleGameDataConflicts(std::any(1), "game1", text(3), text(2));
  EXPECT_TRUE(answers.empty());
}

TEST_F(GameDataTest, ConflictWithoutInstalledResolverDoesNothing) {
  boot("iOS");
  int answers = 0;
  shell::GameData::setResolveWhispersyncConflict(
      [&](const shell::WhispersyncMap&, const std::string&, bool) { ++answers; });
  // The map may be empty here because this resolver, unlike the fixture's, never casts it.
  shell::GameData::handleGameDataConflicts(std::any(), "game1", "return {}", "");
  ASSERT_EQ(answers, 1);
  // From here on there is nothing to call, so the handler has to check for a resolver before it
  // answers; the counter must stay at 1.
  shell::GameData::setResolveWhispersyncConflict({});  // the service went away
  EXPECT_NO_THROW(shell::GameData::handleGameDataConflicts(std::any(), "game1", "return {}", ""));
  EXPECT_EQ(answers, 1) << "an uninstalled resolver hears nothing";
}

}  // namespace
