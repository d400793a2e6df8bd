// The start-up: the saved state and settings loaded or defaulted at the first frame, the order of
// the entry's steps as the host sees them, and the services and the menu one second after the
// splash opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "app/StartUp.hpp"
#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"
#include "eng/io/TableText.hpp"
#include "host/Bridges.hpp"
#include "host/RecordingBridges.hpp"
#include "play/flow/GameHandler.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/audio/WlPAudio.hpp"
#include "shell/save/SavedState.hpp"

namespace {

using eng::TValue;

// Builds a table in one expression, so a test can state given and expected records side by side.
TValue table(std::initializer_list<std::pair<const char*, TValue>> entries) {
  TValue t = TValue::table();
  for (const auto& [key, value] : entries)
    t.set(key, value);
  return t;
}

// Records the menu's opening and what the services looked like at that moment.
class MenuWatch : public play::GameHandler {
 public:
  // Notes the engine step and the reward count at the moment of the call; read after the steps,
  // the count could no longer show what had started before the menu.
  void openMenuScene(std::optional<bool> isPlaying) override {
    menuOpenings.push_back({static_cast<long long>(eng::Engine::get().steps()),
                            services::rewardHelper().checkCount, isPlaying.has_value()});
  }
  struct Opening {
    long long step;
    // Empty as long as the reward offers have not started.
    std::optional<int> rewardCheckCount;
    bool withArgument;
  };
  std::vector<Opening> menuOpenings;

  // The other handlers do nothing and report nothing to continue and no rewards, so no game or
  // reward scene is opened through this handler.
  void openGameScene(base::GameMode, bool) override {}
  void init(LayerPtr, LayerPtr, base::GameMode) override {}
  void newGame(base::GameMode) override {}
  void continueGame(base::GameMode) override {}
  void retryGame(base::GameMode) override {}
  void saveGame() override {}
  void endGame(bool) override {}
  void pauseGame() override {}
  void resumeGame() override {}
  void showHelp() override {}
  bool canContinue(base::GameMode) override { return false; }
  std::optional<std::vector<services::RewardRecord>> checkRewards() override {
    return std::nullopt;
  }
  void showRewardScene(const std::vector<services::RewardRecord>&) override {}
  void destroy() override {}
};

// Names the suite; the tests write their saved files before they call boot().
class StartUp : public vantor::testing::AppTest {};

// The social network's bridge, noting whether the reward offers had started when it was asked to.
class FacebookWatch : public host::RecordingFacebookIOS {
 public:
  using RecordingFacebookIOS::RecordingFacebookIOS;
  bool init(const std::string& appId, const std::string& appSecret,
            const std::string& schemeSuffix) override {
    // Noted before the call is passed on, so nothing the recording bridge does can change the
    // answer.
    rewardsStartedFirst = services::rewardHelper().checkCount.has_value();
    return RecordingFacebookIOS::init(appId, appSecret, schemeSuffix);
  }
  // Stays empty when init() is never called, which a test can tell apart from false.
  std::optional<bool> rewardsStartedFirst;
};

// Social network settings in the environment for one test.
struct SocialSettingsGiven {
  // The last argument, 1, overwrites values already in the environment, so the test sees these
  // whatever the machine has set.
  SocialSettingsGiven() {
    setenv("VANTOR_FB_APP_ID", "123456", 1);
    setenv("VANTOR_FB_APP_SECRET", "not-a-real-secret", 1);
  }
  // Runs even when a failed ASSERT leaves the test early, so the variables do not reach the tests
  // after it.
  ~SocialSettingsGiven() {
    unsetenv("VANTOR_FB_APP_ID");
    unsetenv("VANTOR_FB_APP_SECRET");
  }
};

TEST_F(StartUp, FirstStartWithNoFilesSavesTheDefaultStateAtOnceAndKeepsTheSettingsUnwritten) {
  boot();
  // The stored firstRun is already false although this is the first run: the file speaks for the
  // next start, while the delegate's isFirstRun below still tells of this one.
  const TValue expected = table({{"firstRun", false},
                                 {"showedTutorial", false},
                                 {"autoHint", true},
                                 {"animatedComets", true}});
  EXPECT_EQ(shell::savedState(), expected);
  EXPECT_EQ(savedFile("state-data"), expected) << "saved before the first frame";
  EXPECT_TRUE(shell::appDelegate().isFirstRun);
  // With no settings file the defaults apply in memory, and the volumes of 0.8 below come from
  // them.
  EXPECT_EQ(shell::gameConfig(), app::defaultSettings());
  EXPECT_TRUE(savedFile("config-data").isNil()) << "written only when the settings change";
  EXPECT_TRUE(shell::WlPAudio::isSFXConfigured());
  EXPECT_TRUE(shell::WlPAudio::isMusicConfigured());
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 0.8);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterSoundVolume(), 0.8);
}

TEST_F(StartUp, TheSwitchesAbsentFromTheSavedStateReadAsOnAndAFalseOneStaysOff) {
  // Each case leaves out or sets to false a different switch; the two flags are the values
  // expected after the boot.
  struct Case {
    TValue saved;
    bool autoHint, animatedComets;
  } cases[] = {
      {table({{"firstRun", false}, {"showedTutorial", true}}), true, true},
      {table({{"firstRun", false}, {"autoHint", false}}), false, true},
      {table({{"animatedComets", false}, {"autoHint", true}}), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::writeTableText(c.saved));
    givenSavedFile("state-data", c.saved);
    boot();
    // The fallback is the opposite of the expected value, so a switch still absent from the state
    // fails the test: where true is expected, an absent key would read as false.
    EXPECT_EQ(shell::savedState()["autoHint"].boolean(!c.autoHint), c.autoHint);
    EXPECT_EQ(shell::savedState()["animatedComets"].boolean(!c.animatedComets), c.animatedComets);
    // The file is compared too, because the first case was given without autoHint: the filled-in
    // value has to be saved, not just held in memory.
    EXPECT_EQ(savedFile("state-data")["autoHint"], TValue(c.autoHint));
    // The third case has no firstRun at all, so it is the presence of a readable state that makes
    // this a later run.
    EXPECT_FALSE(shell::appDelegate().isFirstRun) << "the saved firstRun, false or absent";
    // Ends this game before the next case writes its file and boots again; the folder is shared,
    // and the new text replaces the old.
    game.reset();
  }
}

TEST_F(StartUp, SettingsWithOnlyTheTwoSwitchesGiveFullMasterVolumes) {
  // The file has no volumes, and an absent volume reads as 1. The default of 0.8 belongs to a
  // start without a usable settings file, so the two cases must not be mixed up.
  givenSavedFile("config-data", table({{"music", true}, {"sfx", true}}));
  boot();
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 1);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterSoundVolume(), 1);
  EXPECT_TRUE(shell::WlPAudio::isMusicConfigured());
}

TEST_F(StartUp, AnAbsentSwitchInTheSettingsLeavesThatChannelOff) {
  // Settings switches differ from those of the state: an absent one reads as off here, while an
  // absent autoHint reads as on.
  givenSavedFile("config-data", table({{"music", true}, {"musicVolume", 0.3}}));
  boot();
  EXPECT_FALSE(shell::WlPAudio::isSFXConfigured());
  EXPECT_TRUE(shell::WlPAudio::isMusicConfigured());
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 0.3);
}

TEST_F(StartUp, UnreadableSavedFilesGiveTheDefaultsAndAreLogged) {
  // Cut off in the middle of a value, so no table can be read from it.
  givenSavedText("state-data", "return { firstRun = ");
  // A call instead of a table: saved files are read as data, so this has to be refused and not
  // run.
  givenSavedText("config-data", "os.execute('rm -rf /')");
  // Starts capturing before boot(), because the files are read and reported during the boot.
  eng::LogCapture log;
  boot();
  EXPECT_EQ(shell::savedState()["showedTutorial"], TValue(false));
  // An unreadable state without a backup counts as no state, hence as a first run.
  EXPECT_TRUE(shell::appDelegate().isFirstRun);
  EXPECT_EQ(shell::gameConfig(), app::defaultSettings());
  EXPECT_TRUE(log.contains("state-data")) << "the unreadable state file is named";
  EXPECT_TRUE(log.contains("config-data")) << "the unreadable settings file is named";
}

// Values outside their range are taken as their defaults and keys nobody reads are dropped, each
// kind of repair said in one line naming the file.
TEST_F(StartUp, OutOfRangeSettingsAndStateAreMendedWithOneLinePerKind) {
  std::string stray;
  // An entry takes at most 16 characters and all of them about 938,000, which stays below the
  // reader's limit of 1 MiB. A larger file would be refused whole, and the dropping of keys would
  // go untested.
  for (int i = 0; i < 60000; ++i)
    stray += "k" + std::to_string(i) + " = " + std::to_string(i) + ", ";
  // 1e999 is beyond the range of a double and "loud" is no number, so the two volumes fail the
  // range check in different ways.
  givenSavedText("config-data",
                 "return { music = true, sfx = true, musicVolume = 1e999, "
                 "sfxVolume = \"loud\", " +
                     stray + "}");
  givenSavedText("state-data", "return { firstRun = false, rewardCheckCount = 1e999, x = 1 }");
  eng::LogCapture log;
  boot();
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 0.8);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterSoundVolume(), 0.8);
  // Equality with the whole default table also proves that none of the stray keys is left.
  EXPECT_EQ(shell::gameConfig(), app::defaultSettings());
  EXPECT_EQ(shell::savedState()["rewardCheckCount"], TValue(0));
  EXPECT_TRUE(shell::savedState()["x"].isNil());
  // Counts the captured lines that contain the text, so a repair told twice fails as surely as one
  // not told.
  auto lines = [&log](const std::string& text) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const std::string& l) { return l.find(text) != l.npos; });
  };
  EXPECT_EQ(lines("config-data"), 2) << "the volumes, the stray keys";
  // Both volumes share one line, in the order in which the check names its keys.
  EXPECT_EQ(lines("musicVolume, sfxVolume out of range"), 1);
  EXPECT_EQ(lines("60000 unknown keys dropped"), 1);
  EXPECT_EQ(lines("state-data"), 2) << "the counter, the stray key";
  EXPECT_EQ(lines("rewardCheckCount out of range"), 1);
  // Below the range as well.
  game.reset();
  // The lower bound: -1e999 takes the default of 0.8, while 0.25 lies within 0 to 1 and has to
  // survive untouched.
  givenSavedText("config-data",
                 "return { music = true, sfx = true, musicVolume = -1e999, "
                 "sfxVolume = 0.25 }");
  boot();
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterMusicVolume(), 0.8);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getMasterSoundVolume(), 0.25);
}

TEST_F(StartUp, TheServicesStartInTheirOrderAndTheMenuOpensOneSecondAfterTheSplash) {
  boot("swap", "Android", 720, 1280);
  auto watch = std::make_shared<MenuWatch>();
  // Installed after boot() but before any step, in time to receive the menu's opening.
  play::setGameHandler(watch);
  const long long opened = static_cast<long long>(eng::Engine::get().steps());
  ASSERT_FALSE(shell::gameScenes().splash.expired()) << "the splash is open before the first frame";
  // A reference to the live list, which grows as the game runs; `atBoot` keeps the length it had
  // before the first step.
  const auto& calls = game->world().bridges().log->calls();
  const size_t atBoot = calls.size();

  // One second is 60 steps: after 59 nothing may have happened, and the next step has to bring
  // both the services and the menu.
  steps(59);
  EXPECT_TRUE(watch->menuOpenings.empty()) << "not before one second";
  EXPECT_EQ(calls.size(), atBoot) << "no service started yet";
  steps(1);
  ASSERT_EQ(watch->menuOpenings.size(), 1u);
  EXPECT_EQ(watch->menuOpenings[0].step - opened, 60);
  // A started service holds -1 here; an empty value would mean that the menu opened before it.
  EXPECT_EQ(watch->menuOpenings[0].rewardCheckCount, -1) << "the reward offers started first";
  EXPECT_FALSE(watch->menuOpenings[0].withArgument);
  // Skips the calls made during the boot, leaving those of the services.
  const std::vector<std::string> started(calls.begin() + atBoot, calls.end());
  EXPECT_EQ(started, std::vector<std::string>{"gamecircle.setListener ON_WHISPERSYNC_CONFLICTS"});
  // Two more seconds, to show that the opening does not repeat.
  steps(120);
  EXPECT_EQ(watch->menuOpenings.size(), 1u) << "once";
}

TEST_F(StartUp, CloudSavesThenTheSocialNetworkThenTheRewardOffersStart) {
  // Declared before boot() and alive to the end of the test, so the settings are there whenever
  // the start-up reads them.
  SocialSettingsGiven settings;
  boot("swap", "iOS", 768, 1024);
  auto watch = std::make_shared<MenuWatch>();
  play::setGameHandler(watch);
  auto log = game->world().bridges().log;
  // Shares the world's log, so its calls fall into one sequence with those of the cloud saves and
  // their order can be compared.
  auto facebook = std::make_shared<FacebookWatch>(log);
  host::bridges().facebookIOS = facebook;
  const size_t atBoot = log->calls().size();

  steps(60);
  ASSERT_EQ(watch->menuOpenings.size(), 1u);
  const std::vector<std::string> started(log->calls().begin() + atBoot, log->calls().end());
  // The listeners are expected before init, in this order. The init entry shows the app id given
  // above but not the secret.
  std::vector<std::string> expected{"gamecircle.ios.setListener ON_WHISPERSYNC_CONFLICTS"};
  for (auto event :
       {host::FacebookEvent::DID_LOGIN, host::FacebookEvent::DID_LOGOUT,
        host::FacebookEvent::RETRIEVED_USER_DETAILS, host::FacebookEvent::PUBLISH_DIALOG_CLOSED})
    expected.push_back("facebook.setListener " + host::facebookEventName(event));
  expected.push_back("facebook.init 123456 tilmora");
  EXPECT_EQ(started, expected) << "the cloud saves first, then the social network";
  // Compared with an optional holding false, so the check also fails when init() was never called.
  EXPECT_EQ(facebook->rewardsStartedFirst, std::optional<bool>(false))
      << "the reward offers after the social network";
  EXPECT_EQ(watch->menuOpenings[0].rewardCheckCount, -1) << "and before the menu";
}

TEST_F(StartUp, OnAndroidTheListenersAndLoopFlagsComeBeforeTheSoundsAndTheSplash) {
  boot("slider", "Android", 800, 1280);
  const auto& calls = game->world().bridges().log->calls();
  // The position of the first call that begins with the prefix, or -1 when there is none.
  auto at = [&](const std::string& prefix) {
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
    return -1L;
  };
  // Without this check a missing call, at -1, would pass as the earliest. With it, each comparison
  // below also proves its right-hand call present, since that position must exceed one that is at
  // least 0.
  ASSERT_GE(at("android.setListener BACK_BUTTON_PRESSED"), 0);
  EXPECT_LT(at("android.setListener BACK_BUTTON_PRESSED"), at("android.setAutoRender false"));
  EXPECT_LT(at("android.setAutoRender false"), at("audio.init"));
  EXPECT_LT(at("audio.init"), at("audio.loadSound"));
  EXPECT_TRUE(shell::appDelegate().loopFlagsEnabled());
  EXPECT_EQ(shell::appDelegate().name, "Drivona");
}

}  // namespace
