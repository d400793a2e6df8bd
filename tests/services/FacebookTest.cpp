/*
 * Drives the Facebook service against recording bridges: a test loads a system and a game, sets
 * how the bridge will answer, calls the service and compares the logged calls in exact order. The
 * network's answers come only when a test fires an event by hand, and they reach the service
 * through the listeners that init() registers, so init() or a login that starts it must come
 * first. Callbacks wait in the service between the call and the event and are dropped once they
 * have run. Much of the state, such as didLogin and the app id, is set directly to reach one
 * branch without the steps before it.
 */
#include "services/Facebook.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "eng/core/Log.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

using vantor::testing::ServicesTest;

namespace {

using Calls = std::vector<std::string>;
using host::FacebookEvent;

// Registered before the bridge is started and in this order; the call lists are compared element
// by element, so a changed order in the service fails the tests.
const Calls kListeners = {"facebook.setListener DID_LOGIN", "facebook.setListener DID_LOGOUT",
                          "facebook.setListener RETRIEVED_USER_DETAILS",
                          "facebook.setListener PUBLISH_DIALOG_CLOSED"};

class FacebookTest : public ServicesTest {
 protected:
  // What a successful init() logs: the four listeners, then the start with the app id and the
  // game's suffix. The secret is not part of the line and is checked on the bridge itself.
  Calls initCalls(const std::string& suffix = "tilmora") const {
    Calls c = kListeners;
    c.push_back(std::string("facebook.init ") + kAppId + " " + suffix);
    return c;
  }
  // The post as the recording bridge writes it, with the defaults of the match game on iOS.
  std::string post(const std::string& message, const std::string& userId = "") const {
    // The default post address is dereferenced, so this may only be used after loading a system
    // that has a store address; on the desktop it is absent.
    const services::Facebook& fb = services::facebook();
    return "facebook.publish " + fb.DEFAULT_TITLE + "|" + message + "|" + *fb.DEFAULT_POST_URL +
           "|" + fb.DEFAULT_IMAGE_URL + "|" + userId;
  }
};

TEST_F(FacebookTest, SettingsFollowTheGameAndTheAppDelegate) {
  // The settings are taken up on load, so each game needs its own.
  for (bool slider : {true, false}) {
    load("iOS", slider);
    const services::Facebook& fb = services::facebook();
    EXPECT_EQ(fb.APP_SCHEME_SUFFIX, slider ? "drivona" : "tilmora");
    EXPECT_EQ(fb.DEFAULT_TITLE, slider ? "Drivona" : "Tilmora");
    EXPECT_EQ(fb.DEFAULT_POST_URL, shell::appDelegate().getAppStoreUrl());
    EXPECT_EQ(fb.FAN_PAGE_WEB_URL, shell::appDelegate().getFBUrl());
    EXPECT_EQ(fb.FAN_PAGE_WEB_URL_TEXT, shell::appDelegate().getFBUrlText());
    EXPECT_EQ(fb.WLP_FAN_PAGE_WEB_URL, shell::appDelegate().links.fbUrl);
    EXPECT_FALSE(fb.DEFAULT_IMAGE_URL.empty());
  }
  // With no store the address is absent, not an empty string.
  load("Linux");
  EXPECT_FALSE(services::facebook().DEFAULT_POST_URL.has_value());
}

TEST_F(FacebookTest, InitStartsTheBridgeOnIOSOnly) {
  load("iOS");
  // Stays at zero to the end: init() only keeps its callback, and a later login or logout event is
  // what answers it.
  int initAnswers = 0;
  EXPECT_TRUE(services::facebook().init([&](bool) { ++initAnswers; }));
  EXPECT_EQ(calls(), initCalls());
  EXPECT_EQ(bridges.facebookIOS->appSecret, kSecret);
  EXPECT_TRUE(services::facebook().initCallback);

  // A bridge that cannot start drops the callback.
  bridges.facebookIOS->initResult = false;
  // The callback kept by the first init() must go as well, or a later event could answer for a
  // bridge that never started.
  EXPECT_FALSE(services::facebook().init([&](bool) { ++initAnswers; }));
  EXPECT_FALSE(services::facebook().initCallback);

  for (const char* os : {"Android", "Linux"}) {
    load(os);
    EXPECT_FALSE(services::facebook().init());
    EXPECT_TRUE(calls().empty()) << os;
  }
  EXPECT_EQ(initAnswers, 0);
}

TEST_F(FacebookTest, WithoutAnIdOrSecretTheBridgeIsNotStarted) {
  // Neither value, only the id, and only the secret: one alone is not enough.
  for (const services::SocialSettings& s :
       {services::SocialSettings{}, services::SocialSettings{kAppId, std::nullopt},
        services::SocialSettings{std::nullopt, kSecret}}) {
    load("iOS");
    services::facebook().APP_ID = s.appId;
    services::facebook().APP_SECRET = s.appSecret;
    // Created after load(), so the one line counted below is written by init().
    eng::LogCapture log;
    EXPECT_FALSE(services::facebook().init([](bool) {}));
    EXPECT_FALSE(services::facebook().initCallback);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

TEST_F(FacebookTest, TheSecretNeverReachesTheLog) {
  // Capturing starts before load(), so lines written while the settings are taken up are searched
  // too. The calls that follow go through the paths that may log: start, login, second login,
  // refused start, missing id and malformed settings.
  eng::LogCapture log;
  load("iOS");
  services::facebook().init([](bool) {});
  services::facebook().login([] {});
  // Marks the service as logged in, which sends the next login() down the "already" path.
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGIN);
  services::facebook().login();  // "already" line
  bridges.facebookIOS->initResult = false;
  services::facebook().init();
  services::facebook().APP_ID.reset();
  services::facebook().init();  // the missing-settings line
  // Both values are malformed but contain the secret, so a message that quoted the rejected value
  // would be caught below.
  services::readSocialSettings([](const std::string& name) -> std::optional<std::string> {
    if (name == "VANTOR_FB_APP_SECRET") return std::string("bad ") + kSecret;  // wrong form
    if (name == "VANTOR_FB_APP_ID") return std::string("x") + kSecret;
    return std::nullopt;
  });
  // Without this the search would also pass on an empty log and prove nothing.
  ASSERT_FALSE(log.lines().empty());
  for (const auto& line : log.lines())
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  for (const auto& call : calls())
    EXPECT_EQ(call.find(kSecret), std::string::npos) << call;
}

// The callback is not run either: a caller who logs in twice gets no second answer.
TEST_F(FacebookTest, LoginWhileLoggedInWritesTheLineAndCallsNothing) {
  load("iOS");
  services::facebook().didLogin = true;
  bool called = false;
  eng::LogCapture log;
  services::facebook().login([&] { called = true; });
  EXPECT_TRUE(log.contains(">>>> FB logged in already!"));
  EXPECT_FALSE(called);
  EXPECT_TRUE(calls().empty());
}

TEST_F(FacebookTest, FirstLoginEverPostsTwiceALaterLoginOnce) {
  load("iOS");
  // The reward scene's connect offer: log in, then its own post.
  auto connect = [] {
    services::facebook().login(
        [] { services::facebook().publish(std::nullopt, "", std::nullopt, std::nullopt, ""); });
  };
  // login() starts the bridge itself when init() has not been called, so the listeners and the
  // start come before the login call.
  connect();
  Calls expected = initCalls();
  expected.push_back("facebook.login");
  EXPECT_EQ(calls(), expected);
  // Asking for a login does not count as being logged in; only the event does.
  EXPECT_FALSE(services::facebook().isLoggedIn());
  bridges.log->clear();
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGIN);
  EXPECT_TRUE(services::facebook().isLoggedIn());
  // The waiting callback runs first and makes its own post with an empty message, then the service
  // adds its post for the first login.
  EXPECT_EQ(calls(), (Calls{post(""), post("Started playing Tilmora")}));
  auto saved = shell::GameData::loadState();
  ASSERT_TRUE(saved.has_value());
  // Despite its name the flag is true once the first login has happened, and from then on it holds
  // back the extra post.
  EXPECT_TRUE((*saved)["isFirstFBLogin"].boolean());

  // Another run: logged out at start, the flag kept.
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGOUT);
  EXPECT_FALSE(services::facebook().isLoggedIn());
  connect();
  // Drops the calls made by the second connect(), so only what the event causes is compared.
  bridges.log->clear();
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGIN);
  EXPECT_EQ(calls(), (Calls{post("")}));
}

TEST_F(FacebookTest, ALoginWithNothingPendingAsksForTheUserDetails) {
  load("iOS");
  // Marks the first login as past; otherwise its post would appear among the calls.
  shell::savedState().set("isFirstFBLogin", true);
  // Registers the listeners but leaves no callback, so with no login callback either, the event
  // finds nothing to answer and the service asks for details of "me".
  services::facebook().init();
  bridges.log->clear();
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGIN);
  EXPECT_EQ(calls(), (Calls{"facebook.getUserDetails me"}));
  eng::TValue details = eng::TValue::table();
  details.set("name", "Ada");
  bridges.facebookIOS->fire(FacebookEvent::RETRIEVED_USER_DETAILS, details);
  EXPECT_EQ(services::facebook().fbUser, details);
  // Details that are no table leave an empty one.
  bridges.facebookIOS->fire(FacebookEvent::RETRIEVED_USER_DETAILS, eng::TValue("oops"));
  EXPECT_EQ(services::facebook().fbUser, eng::TValue::table());
}

TEST_F(FacebookTest, PendingCallbacksFireOnceEach) {
  load("iOS");
  shell::savedState().set("isFirstFBLogin", true);
  std::vector<std::string> got;
  services::facebook().init([&](bool ok) { got.push_back(ok ? "init true" : "init false"); });
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGIN);
  // The init callback went with the first event, so `got` does not grow; the same holds for each
  // second firing below.
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGIN);  // cleared: details instead
  services::facebook().init([&](bool ok) { got.push_back(ok ? "init true" : "init false"); });
  // A logout answers a waiting init callback with false.
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGOUT);
  bridges.facebookIOS->fire(FacebookEvent::DID_LOGOUT);

  // The logout cleared this, and publish() does nothing while logged out.
  services::facebook().didLogin = true;
  auto postWith = [&] {
    services::facebook().publish(
        "t", "m", "u", "i", "", [&] { got.push_back("posted"); }, [&] { got.push_back("failed"); });
  };
  postWith();
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, true);
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, true);
  // Sets both callbacks anew. The answer that follows is a text and not a boolean, which counts as
  // a failure even though it says "yes".
  postWith();
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, eng::TValue("yes"));  // no flag
  services::facebook().getUserDetails(std::nullopt,
                                      [&](const eng::TValue&) { got.push_back("details"); });
  bridges.facebookIOS->fire(FacebookEvent::RETRIEVED_USER_DETAILS, eng::TValue::table());
  bridges.facebookIOS->fire(FacebookEvent::RETRIEVED_USER_DETAILS, eng::TValue::table());
  EXPECT_EQ(got,
            (std::vector<std::string>{"init true", "init false", "posted", "failed", "details"}));
}

TEST_F(FacebookTest, APostOutcomeClearsOnlyTheCallbackThatFired) {
  load("iOS");
  services::facebook().init();
  services::facebook().didLogin = true;
  std::vector<std::string> got;
  services::facebook().publish(
      "t", "m", "u", "i", "", [&] { got.push_back("posted"); }, [&] { got.push_back("failed"); });
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, true);
  // Success used up only its own callback. The failure callback still waits, so the next false
  // runs it, and the two events after that find nothing: "posted" and "failed" appear once each.
  EXPECT_TRUE(services::facebook().publishFailureCallback) << "the failure callback did not fire";
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, false);
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, false);
  bridges.facebookIOS->fire(FacebookEvent::PUBLISH_DIALOG_CLOSED, true);
  EXPECT_EQ(got, (std::vector<std::string>{"posted", "failed"}));
}

TEST_F(FacebookTest, ALoginAfterARefusedInitStaysOff) {
  struct Case {
    const char* name;
    bool withSettings;  // false: no id or secret
    bool bridgeStarts;
  };
  for (const Case& c :
       {Case{"no id or secret", false, true}, Case{"bridge refuses", true, false}}) {
    load("iOS");
    if (!c.withSettings) services::facebook().APP_SECRET.reset();
    bridges.facebookIOS->initResult = c.bridgeStarts;
    bool called = false;
    services::facebook().login([&] { called = true; });
    // Only the login call is ruled out, not every call: a bridge that refuses has still been asked
    // to start.
    for (const auto& call : calls())
      EXPECT_NE(call, "facebook.login") << c.name << ": no login is asked of the bridge";
    // The callback must not stay behind, or a later login event would run it for a login that was
    // given up.
    EXPECT_FALSE(services::facebook().loginCallback) << c.name;
    EXPECT_FALSE(services::facebook().isLoggedIn()) << c.name;
    EXPECT_FALSE(called) << c.name;
  }
}

TEST_F(FacebookTest, PostsAndDetailsNeedTheBridgeAndALogin) {
  load("iOS");
  // Refused by the login check alone, since iOS does have a bridge.
  services::facebook().publish(std::nullopt, "m", std::nullopt, std::nullopt, "");  // not logged in
  EXPECT_TRUE(calls().empty());
  services::facebook().didLogin = true;
  services::facebook().publish("T", "m", "http://u", "http://i", "42");
  // An empty callback does not stop the request.
  services::facebook().getUserDetails("42", {});
  EXPECT_EQ(calls(),
            (Calls{"facebook.publish T|m|http://u|http://i|42", "facebook.getUserDetails 42"}));
  for (const char* os : {"Android", "Linux"}) {
    load(os);
    // Tried with the flag both set and cleared, so that neither the "already" path nor the path
    // that starts a login reaches a bridge on these systems.
    services::facebook().didLogin = true;
    services::facebook().login();
    services::facebook().didLogin = false;
    services::facebook().login();
    services::facebook().publish(std::nullopt, "m", std::nullopt, std::nullopt, "");
    services::facebook().getUserDetails(std::nullopt, {});
    EXPECT_TRUE(calls().empty()) << os;
    EXPECT_FALSE(services::facebook().isLoggedIn());
  }
}

TEST_F(FacebookTest, PagesFallBackToTheWebLink) {
  // `tries` is the number of addresses asked for: 1 when the app's address opens, 2 when the web
  // link is needed or fails too, 0 where there is no bridge.
  struct Case {
    const char* os;
    bool appOpens;
    bool webOpens;
    bool opened;
    int tries;
  };
  for (const Case& c : {Case{"iOS", true, true, true, 1}, Case{"iOS", false, true, true, 2},
                        Case{"Android", false, true, true, 2}, Case{"iOS", false, false, false, 2},
                        Case{"Linux", true, true, false, 0}}) {
    for (bool maker : {false, true}) {
      // Loaded anew for each page, so the call list compared below starts empty.
      load(c.os);
      const services::Facebook& fb = services::facebook();
      const std::string app = maker ? fb.WLP_FAN_PAGE_APP_URL : fb.FAN_PAGE_APP_URL;
      const std::string web = maker ? fb.WLP_FAN_PAGE_WEB_URL : fb.FAN_PAGE_WEB_URL;
      // Both systems' bridges refuse the same addresses, so the case does not depend on which one
      // the service picks.
      for (auto* refused : {&bridges.appIOS->refusedUrls, &bridges.helper->refusedUrls}) {
        refused->clear();
        if (!c.appOpens) refused->insert(app);
        if (!c.webOpens) refused->insert(web);
      }
      bool opened =
          maker ? services::facebook().openWillowleapFanPage() : services::facebook().openFanPage();
      EXPECT_EQ(opened, c.opened) << c.os << c.appOpens << c.webOpens << maker;
      const std::string open = std::string(c.os) == "iOS" ? "ios.openUrl " : "android.openURL ";
      Calls expected = {open + app, open + web};
      // Cuts the full order, app before web, to the tries expected: 1 keeps the app's address
      // alone, 0 leaves an empty list.
      expected.resize(c.tries);
      EXPECT_EQ(calls(), expected) << c.os << c.appOpens << c.webOpens << maker;
    }
  }
}

}  // namespace
