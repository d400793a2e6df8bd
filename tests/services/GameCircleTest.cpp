/*
 * Checks the GameCircle service on iOS, Android and the desktop through recording bridges whose
 * calls are logged under a prefix for each system. A cloud conflict takes the longest path: init()
 * registers a listener, the bridge fires the conflict with both copies of a save, the game data
 * picks one, and the answer goes back to the same bridge with the handle it sent. On the desktop
 * none of this may reach a bridge. The sign-in prompt is tested through the flag it leaves in the
 * saved state.
 */
#include "services/GameCircle.hpp"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "eng/io/TableText.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

using vantor::testing::ServicesTest;

namespace {

using Calls = std::vector<std::string>;

class GameCircleTest : public ServicesTest {
 protected:
  // A saved game of that level, as the service holds it.
  static std::string savedGame(int level) {
    // Only levelData.level is filled in, which is enough for the choice between two copies; the
    // text form is the one the conflict handler reads.
    eng::TValue levelData = eng::TValue::table();
    levelData.set("level", level);
    eng::TValue save = eng::TValue::table();
    save.set("levelData", levelData);
    return eng::writeTableText(save);
  }
};

TEST_F(GameCircleTest, LeaderboardIdsPerGame) {
  struct Case {
    bool slider;
    const char* arcade;
    const char* score;
    const char* zen;
  };
  for (const Case& c : {Case{true, "dv_lb_arcade", "dv_lb_score", "dv_lb_zen"},
                        Case{false, "tm_lb_arcade", "tm_lb_score", "tm_lb_zen"}}) {
    load("Android", c.slider);
    const services::GameCircle& gc = services::gameCircle();
    EXPECT_EQ(gc.LEADERBOARD_ID_ARCADE, c.arcade);
    EXPECT_EQ(gc.LEADERBOARD_ID_SCORE, c.score);
    EXPECT_EQ(gc.LEADERBOARD_ID_ZEN, c.zen);
    // The plain id stands for the arcade board, which is also where a score without a board goes.
    EXPECT_EQ(gc.LEADERBOARD_ID, c.arcade);
  }
}

TEST_F(GameCircleTest, EachSystemReachesItsOwnBridgeAndTheDesktopNone) {
  struct Case {
    const char* os;
    const char* prefix;  // null: no call at all
  };
  for (const Case& c :
       {Case{"iOS", "gamecircle.ios"}, Case{"Android", "gamecircle"}, Case{"Linux", nullptr}}) {
    // Loaded as the slider game, hence the dv_ boards in the expected calls.
    load(c.os, true);
    services::GameCircle& gc = services::gameCircle();
    gc.init();
    gc.showLogin();
    gc.showLeaderboards();
    gc.submitScore(gc.LEADERBOARD_ID_SCORE, 1200);
    gc.submitScore(std::nullopt, 50);  // no board: the arcade board
    // The handle's content does not matter here; only the key and the choice appear in the log.
    auto answer = gc.resolveWhispersyncConflict(std::any(7), "game1", true);
    if (!c.prefix) {
      EXPECT_TRUE(calls().empty()) << c.os;
      // No value means nobody was asked, which differs from an answer of false.
      EXPECT_FALSE(answer.has_value());
      continue;
    }
    const std::string p = c.prefix;
    EXPECT_EQ(calls(), (Calls{p + ".setListener ON_WHISPERSYNC_CONFLICTS", p + ".showLogin",
                              p + ".showLeaderboards", p + ".submitScore dv_lb_score 1200",
                              p + ".submitScore dv_lb_arcade 50",
                              p + ".resolveWhispersyncConflict game1 true"}))
        << c.os;
    EXPECT_EQ(answer, std::optional<bool>(true));
  }
}

TEST_F(GameCircleTest, ACloudConflictReachesGameDataAndItsAnswerTheBridge) {
  struct Case {
    const char* key;
    std::string local;
    std::string cloud;
    std::optional<bool> useLocal;  // absent: no answer
  };
  // The higher level wins, so 5 against 3 keeps the local copy and 2 against 6 takes the cloud's.
  // A copy that cannot be read loses to one that can. The keys answered are "game" plus exactly
  // one character, so "gameX" gets an answer while "game", "game10" and "state" get none.
  const std::vector<Case> cases = {
      {"game0", savedGame(5), savedGame(3), true},
      {"game2", savedGame(4), savedGame(4), true},  // a tie keeps the device's copy
      {"game1", savedGame(2), savedGame(6), false},
      {"game1", "not a table", savedGame(6), false},
      {"game1", savedGame(2), "return os.exit()", true},  // read as data, never run
      {"gameX", "", "", false},                           // neither readable: the cloud's
      {"game", savedGame(5), savedGame(3), std::nullopt},
      {"game10", savedGame(5), savedGame(3), std::nullopt},
      {"state", savedGame(5), savedGame(3), std::nullopt},
  };
  for (const char* os : {"iOS", "Android"}) {
    for (const Case& c : cases) {
      load(os);
      services::gameCircle().init();
      // Removes the listener's registration, so the answer is the only call left to compare.
      bridges.log->clear();
      const bool ios = std::string(os) == "iOS";
      const std::string prefix = ios ? "gamecircle.ios" : "gamecircle";
      // Stored as a std::string, since the any_cast below has to name exactly that type.
      const std::any handle = std::string("map-h");
      bool fired =
          ios ? bridges.gameCircleIOS->fireWhispersyncConflicts(handle, c.key, c.local, c.cloud)
              : bridges.gameCircle->fireWhispersyncConflicts(handle, c.key, c.local, c.cloud);
      // False would mean that no listener was registered, and the checks after it would say
      // nothing about the choice.
      ASSERT_TRUE(fired);
      if (!c.useLocal) {
        EXPECT_TRUE(calls().empty()) << os << " " << c.key;
        continue;
      }
      EXPECT_EQ(calls(), (Calls{prefix + ".resolveWhispersyncConflict " + c.key +
                                (*c.useLocal ? " true" : " false")}))
          << os << " " << c.key << " " << c.local;
      const std::any& map =
          ios ? bridges.gameCircleIOS->lastResolvedMap : bridges.gameCircle->lastResolvedMap;
      EXPECT_EQ(std::any_cast<std::string>(map), "map-h");  // handed back untouched
    }
  }
}

TEST_F(GameCircleTest, OffMobileNoListenerIsRegisteredAndNoConflictIsAnswered) {
  load("Linux");
  services::gameCircle().init();
  EXPECT_FALSE(bridges.gameCircle->fireWhispersyncConflicts({}, "game0", savedGame(1), ""));
  EXPECT_FALSE(bridges.gameCircleIOS->fireWhispersyncConflicts({}, "game0", savedGame(1), ""));
  // Calling the handler directly goes around the missing listener and shows that the answer itself
  // stops short of a bridge on the desktop.
  shell::GameData::handleGameDataConflicts({}, "game0", savedGame(1), "");
  EXPECT_TRUE(calls().empty());
}

TEST_F(GameCircleTest, SignInPromptOncePerInstallationOnAndroidDevicesNotByAmazon) {
  struct Case {
    const char* os;
    const char* maker;
    bool shownBefore;
    bool due;
  };
  for (const Case& c :
       {Case{"Android", "Samsung", false, true}, Case{"Android", "Samsung", true, false},
        Case{"Android", "Amazon", false, false}, Case{"iOS", "Apple", false, false},
        Case{"Linux", "", false, false}}) {
    load(c.os, false, c.maker);
    // Sets the flag in memory only. The stored state read below therefore shows it just when
    // takeSignInPrompt() wrote it, which is why a prompt shown before also expects nothing stored.
    if (c.shownBefore) shell::savedState().set("showedGameCircleDialog", true);
    EXPECT_EQ(services::gameCircle().takeSignInPrompt(), c.due) << c.os << " " << c.maker;
    auto saved = shell::GameData::loadState();
    EXPECT_EQ(saved.has_value() && (*saved)["showedGameCircleDialog"].boolean(), c.due)
        << c.os << " " << c.maker;  // written when scheduled, and only then
    // Asking again gives false in every case; where the prompt was due, the flag from the first
    // call now holds it back.
    EXPECT_FALSE(services::gameCircle().takeSignInPrompt());
  }
}

}  // namespace
