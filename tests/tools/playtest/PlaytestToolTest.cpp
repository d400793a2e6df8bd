// The playtest driver: its script language and command line, and a run of the real start-up
// whose log, screenshots and errors come out as a player's run would make them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "GameBoot.hpp"
#include "PlayScript.hpp"
#include "PlaytestTool.hpp"
#include "RunLog.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "support/Harness.hpp"

namespace {

using vantor::parsePlayScript;
using Kind = vantor::ScriptCommand::Kind;

// The script gives step 30 before step 5, so the indices below follow the sorted steps and not the
// lines. In order they are 5, 5, 30, 40, 50, 51, 60, 70, 75, 80 and 90, eleven commands with the
// comment line left out.
TEST(PlayScript, ReadsEveryCommandInStepOrder) {
  const auto s = parsePlayScript(
      "# a comment\n"
      "30 tap 10 20\n"
      "5 down 1.5 2 2   # finger 2\n"
      "5 move 3 4 2\n"
      "40 tap-prop ARCADE-BUTTON.png\n"
      "50 key back\n"
      "51 key 32\n"
      "60 shot out.png\n"
      "70 bot on\n"
      "75 answer new-game\n"
      "80 close\n"
      "90 end\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.commands.size(), 11u);
  EXPECT_EQ(s.commands[0].kind, Kind::Down);
  EXPECT_EQ(s.commands[0].finger, 2);
  // Down and move share step 5, so the sort has to be stable: a move ahead of its down would have
  // no finger to move.
  EXPECT_EQ(s.commands[1].kind, Kind::Move) << "lines of one step keep their order";
  EXPECT_EQ(s.commands[2].kind, Kind::Tap);
  EXPECT_EQ(s.commands[2].line, 2);
  EXPECT_EQ(s.commands[3].text, "ARCADE-BUTTON.png");
  EXPECT_EQ(s.commands[4].key, 0) << "the back key";
  EXPECT_EQ(s.commands[5].key, 32);
  EXPECT_TRUE(s.commands[7].on);
  EXPECT_TRUE(s.commands[8].newGame);
}

TEST(PlayScript, AnErrorNamesTheLineAndKeepsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap 1 2", "line 1: a step number from 0 first"},
      {"-3 end", "line 1: a step number from 0 first"},
      {"\n10", "line 2: a command after the step"},
      {"10 jump", "line 1: unknown command 'jump'"},
      {"10 tap 1", "line 1: tap needs X Y"},
      {"10 down 1 2 0", "line 1: down needs X Y [FINGER]"},
      {"10 down nan 2", "line 1: down needs X Y [FINGER]"},
      {"10 key -1", "line 1: key needs back or a positive key code"},
      {"10 bot maybe", "line 1: bot needs on or off"},
      {"10 answer yes", "line 1: answer needs continue or new-game"},
      {"10 end now", "line 1: end takes no arguments"},
      {"10 shot", "line 1: shot needs one name"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    // The valid first line shows that one bad line throws away the commands already read, and it
    // moves each error one line down.
    const auto s = parsePlayScript(std::string("1 end\n") + text);
    EXPECT_TRUE(s.commands.empty());
    std::string expected = error;
    expected[5] = static_cast<char>(expected[5] + 1);  // one line further down
    EXPECT_EQ(s.error, expected);
  }
}

class PlaytestTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
    // The process id keeps test processes that run side by side out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("vantor-playtest-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Runs the tool on the given script and returns its exit status. Both streams are emptied first,
  // so out and err hold the output of the latest run only.
  int run(const std::string& script, std::vector<std::string> args = {}) {
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the tool reads it.
    std::ofstream(dir / "script.txt") << script;
    args.insert(args.end(), {"--script", (dir / "script.txt").string()});
    out.str("");
    err.str("");
    return vantor::runPlaytestTool(args, out, err);
  }
  std::filesystem::path dir;
  std::ostringstream out, err;
};

TEST_F(PlaytestTool, TheRunLogShowsTheSplashAndTheShotIsWritten) {
  const auto shot = (dir / "splash.png").string();
  ASSERT_EQ(run("10 shot " + shot + "\n20 end\n", {"--game", "slider"}), 0) << err.str();
  // Log lines begin with the step they happened in, so this one says the splash opened at step 0.
  EXPECT_NE(out.str().find("0 open scripts/splash-scene\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("10 shot " + shot), std::string::npos);
  EXPECT_NE(out.str().find("20 end\n"), std::string::npos);
  // The size check rules out a file that was created but holds no real picture.
  EXPECT_TRUE(std::filesystem::file_size(shot) > 1000);
}

// The game works in the folder itself: a run cut off keeps what it saved, and what the game moved
// aside stays aside for the next run.
TEST_F(PlaytestTool, TheGameKeepsItsSavedFilesInTheSavesFolderItself) {
  const auto saves = dir / "saves";
  {
    vantor::BootOptions options;
    options.savedFiles = saves;
    // The block ends this game before the next lines damage its files, so nothing it still has to
    // write can cover the damage.
    vantor::BootedGame game(options);
    EXPECT_TRUE(std::filesystem::exists(saves / "state-data.sav")) << "saved at the first start";
  }
  // Opening for output truncates, so the saved settings are replaced whole by text that does not
  // parse.
  std::ofstream(saves / "config-data.sav") << "{ damaged";
  ASSERT_EQ(run("5 end\n", {"--saves", saves.string()}), 0) << err.str();
  std::ifstream config(saves / "config-data.sav");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(config), {}), "{ damaged");
  // The damaged file is kept under a new name, not thrown away.
  EXPECT_TRUE(std::filesystem::exists(saves / "config-data.sav.bad"));
}

TEST_F(PlaytestTool, TheRunLogSaysWhichSavedFilesTheGameCannotUse) {
  const auto saves = dir / "saves";
  std::filesystem::create_directories(saves / "1game-data.sav");
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so a game that
  // tried to load it could hang the run.
  ASSERT_EQ(mkfifo((saves / "0game-data.sav").c_str(), 0600), 0);
  // The target is never created, which makes this a dangling link.
  std::filesystem::create_symlink(dir / "nowhere", saves / "2game-data.sav");
  std::filesystem::create_directory_symlink(saves / "1game-data.sav", saves / "state-data.sav");
  ASSERT_EQ(run("5 end\n", {"--saves", saves.string()}), 0) << err.str();
  // One string holds all four lines, so they must follow each other directly and in name order,
  // although the entries were made in the order 1, 0, 2, state.
  EXPECT_NE(out.str().find("0 saves: 0game-data.sav is a FIFO: not used\n"
                           "0 saves: 1game-data.sav is a folder: not used\n"
                           "0 saves: 2game-data.sav is a link to nothing: not used\n"
                           "0 saves: state-data.sav is a link to a folder: not used\n"),
            std::string::npos)
      << out.str();

  // An ordinary file given as the saves folder is a bad argument: status 2 and one line, with no
  // run.
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(run("5 end\n", {"--saves", (dir / "file").string()}), 2);
  EXPECT_EQ(err.str(),
            "playtest: the saves folder " + (dir / "file").string() + " is not a folder\n");
}

// Holds what is written until a flush, as a pipe's or a file's standard output does.
class HeldOutput : public std::streambuf {
 public:
  // Characters wait in held and move to delivered on a flush, so a test can tell written text from
  // text that has got through.
  std::string held, delivered;

 protected:
  // No put area is ever set, so each character written to the stream comes through here. Returning
  // it reports success.
  int overflow(int c) override {
    held += static_cast<char>(c);
    return c;
  }
  // Flushing the stream ends up here; 0 means success.
  int sync() override {
    delivered += held;
    held.clear();
    return 0;
  }
};

TEST(RunLog, EachLineReachesTheOutputAtOnce) {
  HeldOutput buffer;
  std::ostream out(&buffer);
  vantor::RunLog log(out, {});
  log.line(3, "open scripts/menu-scene");
  // The test never flushes the stream itself, so the text can only be in delivered if line() did.
  EXPECT_EQ(buffer.delivered, "3 open scripts/menu-scene\n") << "a killed run keeps its log";
}

TEST_F(PlaytestTool, ACommandThatCannotBeDoneEndsTheRunWithItsLine) {
  // Status 1 marks a script that was read well but failed while running, against 2 for bad input.
  // The message gives the script line, 1, and not the step, 3.
  EXPECT_EQ(run("3 tap-prop NO-SUCH-FRAME.png\n"), 1);
  EXPECT_EQ(err.str(), "playtest: line 1: no visible prop named 'NO-SUCH-FRAME.png'\n");
}

TEST_F(PlaytestTool, BadArgumentsAreOneLineAndStatus2) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "playtest: give a --script, a --steps count, or both\n"},
      {{"--steps", "0"}, "playtest: bad step count '0'\n"},
      {{"--game", "chess", "--steps", "5"}, "playtest: unknown game 'chess' (swap or slider)\n"},
      {{"--script", "/no/such/file"}, "playtest: cannot read the script /no/such/file\n"},
      {{"--frobnicate", "1"}, "playtest: unknown option --frobnicate\n"},
  };
  // Calls the tool directly, because run() always adds a --script and the case with no arguments
  // could not be tested through it.
  for (const auto& [args, error] : cases) {
    std::ostringstream o, e;
    EXPECT_EQ(vantor::runPlaytestTool(args, o, e), 2);
    EXPECT_EQ(e.str(), error);
  }
  EXPECT_EQ(run("1 jump\n"), 2);
  EXPECT_NE(err.str().find("line 1: unknown command 'jump'"), std::string::npos);
}

TEST_F(PlaytestTool, ALongRunKeepsOnlyTheNewestSoundEvents) {
  vantor::BootOptions options;
  options.world.osBrand = "Linux";
  vantor::BootedGame game(options);
  eng::RecordingSoundBackend& sound = *game.sound();
  const int clip = sound.loadClip("audio/hit-button.wav");
  // Each pass makes one play and one stop, so the loop makes twice kKeptSoundEvents calls, enough
  // to go past the limit and force old events out.
  for (size_t i = 0; i < vantor::kKeptSoundEvents; ++i)
    sound.stop(sound.play(clip, false, 1));
  EXPECT_EQ(sound.events().size(), vantor::kKeptSoundEvents);
  EXPECT_EQ(sound.events().back().kind, eng::SoundEvent::Kind::Stop) << "the newest kept";
}

}  // namespace
