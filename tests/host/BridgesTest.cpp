/*
 * Checks two sets of platform bridges: the desktop set, which refuses services it does not have,
 * and the recording set, which logs calls and lets a test fire the events a device would send.
 * install() has to come before host::bridges() is used, so that the code reaches the recording
 * set.
 */
#include <gtest/gtest.h>

#include "host/DesktopBridges.hpp"
#include "host/RecordingBridges.hpp"

namespace {

// With links allowed, just an empty address is tried, so the test opens nothing.
TEST(DesktopBridges, LinksStayClosedUnlessTheSettingAllowsThem) {
  auto b = host::makeDesktopBridges({});
  EXPECT_FALSE(b.appIOS->openUrl("https://example.invalid/"));
  EXPECT_FALSE(b.helper->openURL("https://example.invalid/"));
  auto allowed = host::makeDesktopBridges({.allowOpeningLinks = true});
  EXPECT_FALSE(allowed.helper->openURL(""));  // nothing to open is never "opened"
}

TEST(RecordingBridges, RecordCallsAndFireEventsOnceInstalled) {
  host::RecordingBridges rec;
  rec.install();
  bool active = false;
  host::bridges().appIOS->setListener(host::AppEvent::APP_DID_BECOME_ACTIVATE,
                                      [&] { active = true; });
  rec.appIOS->fire(host::AppEvent::APP_DID_BECOME_ACTIVATE);
  EXPECT_TRUE(active);
  // Without a listener the press counts as not handled; with one, its return value is passed back.
  EXPECT_FALSE(rec.helper->pressBack());
  host::bridges().helper->setBackButtonListener([] { return true; });
  EXPECT_TRUE(rec.helper->pressBack());
  auto& audio = *host::bridges().audioAndroid;
  EXPECT_FALSE(audio.isMusicPlayerExist("menu"));
  audio.loadMusic(0, "menu", true, 0.8, 0.8);
  EXPECT_TRUE(audio.isMusicPlayerExist("menu"));
  EXPECT_EQ(rec.log->calls().back(), "audio.loadMusic 0 menu true 0.8 0.8");
}

}  // namespace

namespace {

TEST(DesktopBridges, HaveNoLeaderboardsOrSocialNetwork) {
  auto b = host::makeDesktopBridges({});
  // The bridges exist although the services do not: callers get a refusal, not a null pointer.
  ASSERT_TRUE(b.gameCircle && b.gameCircleIOS && b.facebookIOS);
  EXPECT_FALSE(b.gameCircle->resolveWhispersyncConflict({}, "game0", true));
  EXPECT_FALSE(b.gameCircleIOS->resolveWhispersyncConflict({}, "game0", true));
  EXPECT_FALSE(b.facebookIOS->init("1", "secret", "tilmora"));
}

TEST(RecordingBridges, ServiceBridgesRecordCallsButNotTheSecret) {
  host::RecordingBridges rec;
  rec.install();
  // Firing reports whether a listener was there to take the event, so this first call is false.
  EXPECT_FALSE(rec.gameCircle->fireWhispersyncConflicts({}, "game0", "", ""));
  std::string key;
  host::bridges().gameCircle->setWhispersyncConflictsListener(
      [&](const std::any&, const std::string& k, const std::string&, const std::string&) {
        key = k;
      });
  EXPECT_TRUE(rec.gameCircle->fireWhispersyncConflicts({}, "game3", "a", "b"));
  EXPECT_EQ(key, "game3");
  bool published = false;
  host::bridges().facebookIOS->setListener(
      host::FacebookEvent::PUBLISH_DIALOG_CLOSED,
      [&](const eng::TValue& ok) { published = ok.boolean(); });
  rec.facebookIOS->fire(host::FacebookEvent::PUBLISH_DIALOG_CLOSED, true);
  EXPECT_TRUE(published);
  host::bridges().facebookIOS->init("42", "hidden7", "drivona");
  // The secret reaches the bridge and is kept in its field, but the recorded line holds just the
  // first and last arguments.
  EXPECT_EQ(rec.log->calls().back(), "facebook.init 42 drivona");
  EXPECT_EQ(rec.facebookIOS->appSecret, "hidden7");
}

}  // namespace
