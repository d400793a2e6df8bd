// The saved game as table text: a round trip keeps every field, and a record that fails a check
// reads as no saved game.
#include "play/flow/GameSave.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/TableText.hpp"
#include "play/flow/ModesTable.hpp"
#include "shell/ShellFixture.hpp"
#include "shell/save/GameData.hpp"

namespace vantor::testing {
namespace {

using namespace play;

GameSave sample(base::GameMode mode) {
  GameSave s;
  s.levelData.level = 12;
  s.levelData.score = 4560;
  s.levelData.remainingTime = 100;
  s.levelData.mode = mode;
  if (mode == GAME_MODE_ARCADE) s.levelData.stones = 4;
  if (mode == GAME_MODE_ENDLESS) s.levelData.elapseTime = 950;
  if (mode == GAME_MODE_SCORE_PANIC) s.levelData.panicScore = 700;
  s.pointData.levelPoints = 330;
  s.boardData.board.assign(BOARD_ROWS, std::vector<SaveCellData>(BOARD_COLS));
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      s.boardData.board[r][c].value = 1 + (r + c) % 7;
  s.boardData.board[2][3] = {MULTI_DESTROY_PIECE_VALUE, 4};
  s.boardData.board[7][7].value.reset();
  return s;
}

eng::TValue asTable(const GameSave& s) {
  eng::TValue t = eng::TValue::table();
  t.set("levelData", toTable(s.levelData));
  t.set("pointData", toTable(s.pointData));
  t.set("boardData", toTable(s.boardData));
  return t;
}

TEST(GameSave, ARoundTripKeepsEveryField) {
  for (base::GameMode mode : {GAME_MODE_ARCADE, GAME_MODE_ENDLESS, GAME_MODE_SCORE_PANIC}) {
    const GameSave s = sample(mode);
    auto back = readGameSave(asTable(s), mode);
    ASSERT_TRUE(back) << base::gameModeNumber(mode);
    EXPECT_EQ(back->levelData, s.levelData);
    EXPECT_EQ(back->pointData, s.pointData);
    ASSERT_EQ(back->boardData.board.size(), 8u);
    EXPECT_EQ(back->boardData.board[2][3].value, MULTI_DESTROY_PIECE_VALUE);
    EXPECT_EQ(back->boardData.board[2][3].colorValue, 4);
    EXPECT_FALSE(back->boardData.board[7][7].value);
    EXPECT_EQ(back->boardData.board[0][1].value, 2);
  }
}

TEST(GameSave, ARecordThatFailsAChecksReadsAsAbsent) {
  using Mend = std::function<void(eng::TValue&)>;
  auto set = [](const char* key, eng::TValue v) {
    return Mend([key, v](eng::TValue& level) { level.set(key, v); });
  };
  const std::pair<const char*, Mend> cases[] = {
      {"level 0", set("level", 0)},
      {"fractional level", set("level", 1.5)},
      {"level as text", set("level", "3")},
      {"no level", set("level", nullptr)},
      {"negative seconds", set("remainingTime", -1)},
      {"seconds past the limit", set("remainingTime", levelTimeLimit(GAME_MODE_ARCADE, 12) + 1)},
      {"another mode", set("mode", base::gameModeNumber(GAME_MODE_SCORE_PANIC))},
      {"no mode's number", set("mode", 3)},
      {"negative score", set("score", -10)},
      {"huge score", set("score", 1e12)},
      {"game-over not a flag", set("gameOver", "yes")},
      {"negative rocks", Mend([](eng::TValue& level) {
         eng::TValue a = eng::TValue::table();
         a.set("stones", -2);
         level.set("arcadeMode", a);
       })},
  };
  for (const auto& [name, mend] : cases) {
    eng::TValue t = asTable(sample(GAME_MODE_ARCADE));
    eng::TValue level = t["levelData"];
    mend(level);
    t.set("levelData", level);
    EXPECT_FALSE(readGameSave(t, GAME_MODE_ARCADE)) << name;
  }
  eng::TValue badPoints = asTable(sample(GAME_MODE_ARCADE));
  eng::TValue points = eng::TValue::table();
  points.set("levelPoints", -5);
  badPoints.set("pointData", points);
  EXPECT_FALSE(readGameSave(badPoints, GAME_MODE_ARCADE));
  EXPECT_FALSE(readGameSave(eng::TValue("text"), GAME_MODE_ARCADE));
  EXPECT_FALSE(readGameSave(eng::TValue::table(), GAME_MODE_ARCADE));
  // The seconds may stand at either end of the level's limit.
  GameSave full = sample(GAME_MODE_ARCADE);
  full.levelData.remainingTime = levelTimeLimit(GAME_MODE_ARCADE, 12);
  EXPECT_TRUE(readGameSave(asTable(full), GAME_MODE_ARCADE));
  full.levelData.remainingTime = 0;
  EXPECT_TRUE(readGameSave(asTable(full), GAME_MODE_ARCADE));
}

TEST(GameSave, BoardCellsThatAreNotNumbersAreLeftToThePuzzlesMending) {
  eng::TValue t = asTable(sample(GAME_MODE_ARCADE));
  eng::TValue board = t["boardData"];
  eng::TValue rows = board["board"];
  eng::TValue row = rows[0];
  eng::TValue cell = eng::TValue::table();
  cell.set("value", "seven");
  row.set(0, cell);
  rows.set(0, row);
  board.set("board", rows);
  t.set("boardData", board);
  auto back = readGameSave(t, GAME_MODE_ARCADE);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->boardData.board[0][0].value);
  EXPECT_TRUE(std::isnan(*back->boardData.board[0][0].value));
  // A save without a board is a level that starts afresh.
  t.set("boardData", nullptr);
  back = readGameSave(t, GAME_MODE_ARCADE);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->boardData.board.empty());
}

class GameSaveFile : public ShellTest {};

// A saved game that reads as a table but fails a check is treated as an unreadable one: the game
// continues from the backup, the refused file is kept aside where no save overwrites it, the log
// says so once, and the next save keeps the backup.
TEST_F(GameSaveFile, ARefusedSaveFallsBackToItsBackupAndIsKeptAside) {
  const std::string main = shell::GameData::pathOf("0game-data");
  GameSave good = sample(GAME_MODE_ARCADE);
  writeGameSave(GAME_MODE_ARCADE, good);
  writeGameSave(GAME_MODE_ARCADE, good);  // the first copy is the backup now
  eng::TValue refused = asTable(good);
  eng::TValue level = refused["levelData"];
  level.set("level", 1e9);
  refused.set("levelData", level);
  const std::string refusedText = eng::writeTableText(refused);
  ASSERT_TRUE(eng::writeFileAtomic(main, refusedText));  // the good copy becomes the backup
  eng::LogCapture capture;
  for (int load = 0; load < 3; ++load) {
    auto loaded = loadGameSave(GAME_MODE_ARCADE);
    ASSERT_TRUE(loaded) << load;
    EXPECT_EQ(loaded->levelData, good.levelData);
  }
  EXPECT_EQ(eng::readFile(main + ".bad"), refusedText);
  EXPECT_TRUE(capture.contains("refused (bad level)"));
  EXPECT_TRUE(capture.contains(main + ".bad"));
  EXPECT_EQ(capture.lines().size(), 1u) << "one line for one damaged file";
  GameSave later = good;
  later.levelData.level = 13;
  writeGameSave(GAME_MODE_ARCADE, later);
  auto backup = shell::GameData::loadFile(main + ".bak");
  ASSERT_TRUE(backup);
  EXPECT_EQ((*backup)["levelData"]["level"].number(), 12) << "the good game stays the backup";
  EXPECT_EQ(eng::readFile(main + ".bad"), refusedText);
}

// A saved board's damage is mended when the game continues, one line per kind of repair for the
// file, however often the file is read in the run.
TEST_F(GameSaveFile, BoardRepairsAreSaidOncePerKind) {
  const std::string main = shell::GameData::pathOf("0game-data");
  eng::TValue t = asTable(sample(GAME_MODE_ARCADE));
  eng::TValue board = t["boardData"];
  eng::TValue rows = board["board"];
  eng::TValue row = rows[0];
  const eng::TValue bad[] = {eng::TValue(99999), eng::TValue(-1), eng::TValue(2.5),
                             eng::TValue("seven")};
  for (int c = 0; c < 4; ++c) {
    eng::TValue cell = eng::TValue::table();
    cell.set("value", bad[c]);
    row.set(c, cell);
  }
  rows.set(0, row);
  rows.set(5, nullptr);  // a missing row
  board.set("board", rows);
  t.set("boardData", board);
  shell::GameData::saveData(t, main);
  eng::LogCapture capture;
  for (int load = 0; load < 2; ++load)
    ASSERT_TRUE(loadGameSave(GAME_MODE_ARCADE));
  EXPECT_TRUE(capture.contains(main + ": 4 board cells hold no piece code"));
  EXPECT_TRUE(capture.contains(main + ": 8 board cells missing"));
  EXPECT_EQ(capture.lines().size(), 2u);
  // A board that is no table at all.
  board.set("board", "x");
  t.set("boardData", board);
  shell::GameData::saveData(t, main);
  auto loaded = loadGameSave(GAME_MODE_ARCADE);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->boardData.board.empty()) << "the level starts on a fresh deal";
  EXPECT_TRUE(capture.contains(main + ": the board does not read, a fresh board is dealt"));
}

}  // namespace
}  // namespace vantor::testing
