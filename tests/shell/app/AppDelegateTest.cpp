/*
 * Checks the game's name and links, the rate page, URL opening and the device questions for
 * different systems, stores and games. boot() writes the OS brand and build settings and then runs
 * setup(), and the tests compare the answers with the calls in the bridge log. A test that needs a
 * second world resets all contexts, calls SetUp() again and only then boots.
 */
#include "shell/app/AppDelegate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResetAllContexts.hpp"
#include "base/BaseGlobals.hpp"
#include "eng/core/Engine.hpp"
#include "host/DesktopBridges.hpp"
#include "host/RecordingBridges.hpp"

namespace {

class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests also call SetUp() by hand on the same bridges object, so calls of the case before
    // must go.
    bridges.log->clear();
    bridges.install();
  }
  // The OS brand as the engine reports it; the build settings as given.
  shell::AppDelegate& boot(const std::string& os, bool amazon = false, bool slider = false) {
    eng::Engine::get().env().osBrand = os;
    base::buildSettings().ANDROID_BUILD_TARGET_AMAZON = amazon;
    base::buildSettings().ENGINE_TYPE = slider ? "slider" : "swap";
    shell::appDelegate().setup();
    return shell::appDelegate();
  }
  host::RecordingBridges bridges;
};

TEST_F(AppDelegateTest, SetupNamesTheGame) {
  EXPECT_EQ(boot("Linux").name, "Tilmora");
  EXPECT_TRUE(shell::appDelegate().isFirstRun);
  vantor::resetAllContexts();  // the next case on a fresh world
  SetUp();
  auto& slider = boot("Linux", false, true);
  EXPECT_EQ(slider.name, "Drivona");
  // appLinksFor(false) gives the links of the non-slider game, which must not share a rate page
  // with this one.
  EXPECT_NE(slider.links.rateAppUrl, shell::appLinksFor(false).rateAppUrl);  // ids per game
  EXPECT_EQ(slider.getFBUrl(), slider.links.fanPageWebUrl);
  EXPECT_FALSE(slider.getFBUrlText().empty());
}

TEST_F(AppDelegateTest, RatePageAndStoreLinkPerPlatformAndStore) {
  struct Case {
    const char* os;
    bool amazon;
    bool opened;
    std::vector<std::string> calls;
    std::optional<std::string> storeUrl;
  };
  // Matches the game boot() picks by default, so the expected calls can be built from the same
  // links.
  const shell::AppLinks l = shell::appLinksFor(false);
  // The Amazon setting picks the store on Android only. On Linux it changes nothing: no call is
  // made and there is no store link.
  const std::vector<Case> cases = {
      {"iOS", false, true, {"ios.openUrl " + l.rateAppUrl}, l.appStoreUrl},
      {"Android", false, true, {"android.openURL " + l.rateAppUrlAndroid}, l.googlePlayUrl},
      {"Android", true, true, {"android.openURL " + l.rateAppUrlAmazon}, l.amazonUrl},
      {"Linux", false, false, {}, std::nullopt},
      {"Linux", true, false, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    auto& d = boot(c.os, c.amazon);
    EXPECT_EQ(d.openRateAppPage(), c.opened) << c.os << c.amazon;
    EXPECT_EQ(bridges.log->calls(), c.calls) << c.os << c.amazon;
    EXPECT_EQ(d.getAppStoreUrl(), c.storeUrl) << c.os << c.amazon;
  }
  EXPECT_TRUE(l.rateAppUrlAmazon.starts_with("amzn://"));
}

TEST_F(AppDelegateTest, OpenUrlAnswersTheHost) {
  EXPECT_FALSE(boot("Linux").openUrl("https://example.invalid/"));
  EXPECT_TRUE(bridges.log->calls().empty());
  vantor::resetAllContexts();  // the next case on a fresh world
  SetUp();
  // The host's refusal is passed on as false although the call was made and recorded. On Linux
  // above, false comes without any call.
  bridges.helper->openResult = false;
  EXPECT_FALSE(boot("Android").openUrl("market://x"));
  EXPECT_EQ(bridges.log->calls(), std::vector<std::string>{"android.openURL market://x"});
}

TEST_F(AppDelegateTest, LoopFlagsOnAndroidOnlyAndDeviceQuestions) {
  boot("iOS").enableLoopFlags();
  EXPECT_FALSE(shell::appDelegate().loopFlagsEnabled());
  EXPECT_TRUE(bridges.log->calls().empty());
  vantor::resetAllContexts();  // the next case on a fresh world
  SetUp();
  auto& d = boot("Android");
  // Turning the flags on also switches off the host's automatic rendering, with exactly one call;
  // on iOS neither happens.
  d.enableLoopFlags();
  EXPECT_TRUE(d.loopFlagsEnabled());
  EXPECT_EQ(bridges.log->calls(), std::vector<std::string>{"android.setAutoRender false"});
  EXPECT_FALSE(d.isForce16bit());
  EXPECT_FALSE(d.isAndroidSlowDevice());
  // A memory total of 0, as reported here, does not make the device a low-memory one, although 0
  // is below the 750 checked at the end.
  EXPECT_FALSE(d.isLowMemoryDevice());
  EXPECT_EQ(d.getDeviceTotalMemory(), 0);
  EXPECT_EQ(d.getUserDefaultsProp("k", "string"), std::nullopt);
  // The value is in kB and is divided by 1024: 2048000 / 1024 = 2000. Other lines are passed over,
  // and a text without MemTotal gives 0.
  EXPECT_DOUBLE_EQ(shell::memTotalMegabytes("MemFree: 1\nMemTotal:     2048000 kB\n"), 2000);
  EXPECT_EQ(shell::memTotalMegabytes("nothing here"), 0);
  EXPECT_EQ(shell::AppDelegate::ANDROID_MEM_SIZE_1GB, 750);
}

}  // namespace
