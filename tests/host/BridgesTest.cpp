#include <gtest/gtest.h>

#include "host/DesktopBridges.hpp"
#include "host/RecordingBridges.hpp"

namespace {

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
  EXPECT_FALSE(rec.helper->pressBack());
  host::bridges().helper->setBackButtonListener([] { return true; });
  EXPECT_TRUE(rec.helper->pressBack());
  auto& audio = *host::bridges().audioAndroid;
  EXPECT_FALSE(audio.isMusicPlayerExist("menu"));
  audio.loadMusic(0, "menu", true, 0.8, 0.8);
  EXPECT_TRUE(audio.isMusicPlayerExist("menu"));
  EXPECT_EQ(rec.log->calls().back(), "audio.loadMusic 0 menu true 0.8 0.8");
  host::setBridges(host::makeDesktopBridges({}));
}

}  // namespace
