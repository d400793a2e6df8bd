/*
 * Tests the device profile, which turns a reported screen into the view the game draws in. The
 * brand, the resolution and, on Android, the asset build go in; a view size, scales and the
 * suffixes for backgrounds and art come out and are read through shared accessors. The fixture's
 * boot sets the inputs before it runs the profile, and the order matters because the brand is kept
 * once read. The window configuration is built from the finished profile and the engine type.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DeviceFixture.hpp"
#include "ResetAllContexts.hpp"
#include "base/WindowConfig.hpp"

using vantor::testing::DeviceTest;

namespace {

// One screen and the profile expected for it. The view is given upright even when the screen is
// reported on its side: 1334 x 750 and 750 x 1334 both give 640 x 1136. An empty apk means that no
// asset build was set.
struct ProfileCase {
  std::string os;
  std::optional<std::string> apk;
  int w, h;  // reported resolution
  int viewW, viewH;
  bool downscale;
  double globalScale;
  const char* bg;
  const char* asset;
};

// GoogleTest finds this overload through the parameter's type and uses it to describe a failing
// row; otherwise it would dump the raw bytes of the struct. An unset asset build shows as a dash.
void PrintTo(const ProfileCase& c, std::ostream* os) {
  *os << c.os << " " << c.apk.value_or("-") << " " << c.w << "x" << c.h;
}

class ProfileTable : public DeviceTest, public ::testing::WithParamInterface<ProfileCase> {};

// The table holds the view and the global scale, and the other scales are worked out here from
// those and the screen.
TEST_P(ProfileTable, ComputesViewScalesAndSuffixes) {
  const ProfileCase& c = GetParam();
  boot(c.os, c.w, c.h, c.apk);
  const int rw = c.w > 0 ? c.w : 1024, rh = c.h > 0 ? c.h : 768;  // missing: 1024 x 768
  // The profile reports the short side as the width, so the fallback of 1024 x 768 becomes 768 x
  // 1024.
  const int sw = std::min(rw, rh), sh = std::max(rw, rh);
  EXPECT_EQ(base::WLP::getScreenWidth(), sw);
  EXPECT_EQ(base::WLP::getScreenHeight(), sh);
  EXPECT_EQ(base::WLP::getViewWidth(), c.viewW);
  EXPECT_EQ(base::WLP::getViewHeight(), c.viewH);
  EXPECT_EQ(base::WLP::isAndroidDownscale(), c.downscale);
  // The scale runs from screen to view: 750 x 1334 shown as 640 x 1136 gives 640 / 750 across and
  // 1136 / 1334 down, so the two axes can differ slightly.
  EXPECT_DOUBLE_EQ(base::WLP::getScaleX(), static_cast<double>(c.viewW) / sw);
  EXPECT_DOUBLE_EQ(base::WLP::getScaleY(), static_cast<double>(c.viewH) / sh);
  EXPECT_DOUBLE_EQ(base::WLP::getDeviceScaleX(), base::WLP::getScaleX());
  EXPECT_DOUBLE_EQ(base::GLOBAL_SCALE_X(), c.globalScale);
  EXPECT_DOUBLE_EQ(base::GLOBAL_SCALE_Y(), c.globalScale);
  // The viewport value is the view in world units: a 1440 wide view at 0.5 gives 720, while a
  // downscaled 720 wide view at 2 gives 1440.
  EXPECT_DOUBLE_EQ(base::WLP::getValueForViewportScaleX(), c.viewW * c.globalScale);
  EXPECT_DOUBLE_EQ(base::WLP::getValueForViewportScaleY(), c.viewH * c.globalScale);
  EXPECT_EQ(base::BG_SUFFIX(), c.bg);
  EXPECT_EQ(base::ASSET_SUFFIX(), c.asset);
}

const std::string kIOS = "iOS", kAndroid = "Android";
// The asset builds name the art sets they may use: the rows for 1x2x end in @1x or @2x, and those
// for 2x4x in @2x or @4x.
const std::optional<std::string> kDefault = "default", k1x2x = "1x2x", k2x4x = "2x4x";

// iOS (and the desktop rule, which shares it): the view is the screen unless a rule matches.
INSTANTIATE_TEST_SUITE_P(
    IOS, ProfileTable,
    ::testing::Values(
        ProfileCase{kIOS, {}, 320, 480, 320, 480, false, 1, "-320x480", "@1x"},
        ProfileCase{kIOS, {}, 640, 960, 640, 960, false, 0.5, "-640x960", "@2x"},
        ProfileCase{kIOS, {}, 640, 1136, 640, 1136, false, 0.5, "-640x1136", "@2x"},
        ProfileCase{kIOS, {}, 750, 1334, 640, 1136, false, 0.5, "-640x1136", "@2x"},
        ProfileCase{kIOS, {}, 750, 999, 640, 1136, false, 0.5, "-640x1136", "@2x"},
        ProfileCase{kIOS, {}, 1334, 750, 640, 1136, false, 0.5, "-640x1136", "@2x"},
        ProfileCase{kIOS, {}, 1242, 2208, 1440, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kIOS, {}, 1080, 1920, 1440, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kIOS, {}, 1000, 1920, 1440, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kIOS, {}, 1100, 2208, 1440, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kIOS, {}, 768, 1024, 768, 1024, false, 1, "-768x1024", "@2x"},
        ProfileCase{kIOS, {}, 1536, 2048, 1536, 2048, false, 0.5, "-1536x2048", "@4x"},
        ProfileCase{kIOS, {}, 600, 1024, 600, 1024, false, 1, "-320x480", "@1x"},
        ProfileCase{kIOS, {}, 0, 0, 768, 1024, false, 1, "-768x1024", "@2x"}));

// Every row of the Android view table, each with a screen that reaches it.
INSTANTIATE_TEST_SUITE_P(
    Android1x2x, ProfileTable,
    ::testing::Values(
        ProfileCase{kAndroid, k1x2x, 320, 480, 320, 480, false, 1, "-320x480", "@1x"},
        ProfileCase{kAndroid, k1x2x, 480, 854, 720, 1280, true, 2, "-400x640", "@1x"},
        ProfileCase{kAndroid, k1x2x, 720, 1280, 720, 1280, false, 1, "-800x1280", "@2x"},
        ProfileCase{kAndroid, k1x2x, 1080, 1920, 720, 1280, false, 1, "-800x1280", "@2x"},
        ProfileCase{kAndroid, k1x2x, 1280, 720, 720, 1280, false, 1, "-800x1280", "@2x"},
        ProfileCase{kAndroid, k1x2x, 600, 800, 768, 1024, false, 1, "-768x1024", "@2x"},
        ProfileCase{kAndroid, k1x2x, 480, 800, 800, 1280, true, 2, "-400x640", "@1x"},
        ProfileCase{kAndroid, k1x2x, 800, 1280, 800, 1280, false, 1, "-800x1280", "@2x"}));

// Both the shape and the size of the screen count: 1080 x 1920 and 480 x 854 are nearly the same
// shape, about 1.78, but the first gets 1440 x 2560 with 4x art and the second 720 x 1280 with 2x
// art.
INSTANTIATE_TEST_SUITE_P(
    Android2x4x, ProfileTable,
    ::testing::Values(
        ProfileCase{kAndroid, k2x4x, 1080, 1920, 1440, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kAndroid, k2x4x, 1536, 2048, 1536, 2048, false, 0.5, "-1536x2048", "@4x"},
        ProfileCase{kAndroid, k2x4x, 1200, 1920, 1600, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kAndroid, k2x4x, 480, 854, 720, 1280, false, 1, "-800x1280", "@2x"},
        ProfileCase{kAndroid, k2x4x, 600, 800, 768, 1024, false, 1, "-768x1024", "@2x"},
        // Never 320x480, never downscaled (r = 1.5 is not under 1.5).
        ProfileCase{kAndroid, k2x4x, 320, 480, 800, 1280, false, 1, "-800x1280", "@2x"},
        ProfileCase{kAndroid, k2x4x, 480, 800, 800, 1280, false, 1, "-800x1280", "@2x"}));

// The default build joins the other two: its large screens give the same rows as 2x4x, and its
// small ones the same as 1x2x, downscaling included. A change to either table therefore probably
// needs a matching change here.
INSTANTIATE_TEST_SUITE_P(
    AndroidDefault, ProfileTable,
    ::testing::Values(
        ProfileCase{kAndroid, kDefault, 1080, 1920, 1440, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kAndroid, kDefault, 1536, 2048, 1536, 2048, false, 0.5, "-1536x2048", "@4x"},
        ProfileCase{kAndroid, kDefault, 1200, 1920, 1600, 2560, false, 0.5, "-1600x2560", "@4x"},
        ProfileCase{kAndroid, kDefault, 320, 480, 320, 480, false, 1, "-320x480", "@1x"},
        ProfileCase{kAndroid, kDefault, 480, 854, 720, 1280, true, 2, "-400x640", "@1x"},
        ProfileCase{kAndroid, kDefault, 720, 1280, 720, 1280, false, 1, "-800x1280", "@2x"},
        ProfileCase{kAndroid, kDefault, 600, 800, 768, 1024, false, 1, "-768x1024", "@2x"},
        ProfileCase{kAndroid, kDefault, 480, 800, 800, 1280, true, 2, "-400x640", "@1x"},
        ProfileCase{kAndroid, kDefault, 800, 1280, 800, 1280, false, 1, "-800x1280", "@2x"},
        // Unset or unknown asset builds count as "default"; a missing resolution as 1024x768.
        ProfileCase{kAndroid, {}, 480, 854, 720, 1280, true, 2, "-400x640", "@1x"},
        ProfileCase{kAndroid, "3x", 480, 854, 720, 1280, true, 2, "-400x640", "@1x"},
        ProfileCase{kAndroid, kDefault, 0, 0, 768, 1024, false, 1, "-768x1024", "@2x"}));

// Whatever the monitor, the desktop gets the 768 x 1024 view. The size written back to the
// environment lies on its side, 1024 x 768, so code that reads the environment after the boot no
// longer sees 1920 x 1080.
TEST_F(DeviceTest, DesktopForcesTheTabletClassAndWritesTheWindowSizeBack) {
  boot("Linux", 1920, 1080);
  EXPECT_EQ(base::WLP::getViewWidth(), 768);
  EXPECT_EQ(base::WLP::getViewHeight(), 1024);
  EXPECT_EQ(base::ASSET_SUFFIX(), "@2x");
  EXPECT_EQ(base::BG_SUFFIX(), "-768x1024");
  EXPECT_EQ(eng::Engine::get().env().screenWidth, 1024);
  EXPECT_EQ(eng::Engine::get().env().screenHeight, 768);
  EXPECT_TRUE(base::WLP::isLinux());
  EXPECT_FALSE(base::WLP::isChrome());  // the native build has sound
  EXPECT_FALSE(base::WLP::isMobile());
  EXPECT_EQ(base::WLP::getMusicFormat(), ".mp3");
  EXPECT_EQ(base::WLP::getSfxFormat(), ".wav");
}

// On Android the 1x2x build can downscale; here it must affect neither the view nor the flag.
TEST_F(DeviceTest, DesktopIgnoresTheAndroidAssetBuild) {
  boot("Linux", 0, 0, k1x2x);
  EXPECT_EQ(base::WLP::getViewWidth(), 768);
  EXPECT_FALSE(base::WLP::isAndroidDownscale());
}

// No boot here on purpose: these are the values that code sees if it asks before the profile has
// run. The empty suffixes would yield file names without a size part, while the scales are already
// usable as factors.
TEST_F(DeviceTest, BeforeInitTheSuffixesAreEmptyAndTheScaleIsOne) {
  EXPECT_EQ(base::ASSET_SUFFIX(), "");
  EXPECT_EQ(base::BG_SUFFIX(), "");
  EXPECT_DOUBLE_EQ(base::GLOBAL_SCALE_X(), 1);
  EXPECT_EQ(base::PNG_EXTENSION(), ".png");
  EXPECT_DOUBLE_EQ(base::GFX_SCALE_X(), 1);
  EXPECT_DOUBLE_EQ(base::GFX_SCALE_Y(), 1);
}

// No boot here either: the first query is enough to load the brand, so the environment has to be
// filled in before it.
TEST_F(DeviceTest, OsQueriesFollowTheBrandReadWhenTheProfileLoads) {
  auto& env = eng::Engine::get().env();
  env.osBrand = "Android";
  env.osVersion = "9";
  env.manufacturer = "Amazon";
  EXPECT_TRUE(base::WLP::isAndroid());
  env.osBrand = "iOS";  // read once: later changes do not count
  EXPECT_TRUE(base::WLP::isAndroid());
  EXPECT_FALSE(base::WLP::isiOS());
  EXPECT_TRUE(base::WLP::isMobile());
  EXPECT_FALSE(base::WLP::isLinux());
  EXPECT_TRUE(base::WLP::isAmazonDevice());
  EXPECT_EQ(base::WLP::getDeviceVersion(), "9");
  // Android uses one format for music and effects, unlike the desktop with .mp3 and .wav.
  EXPECT_EQ(base::WLP::getMusicFormat(), ".ogg");
  EXPECT_EQ(base::WLP::getSfxFormat(), ".ogg");
  EXPECT_FALSE(base::WLP::isLandscape());
  EXPECT_FALSE(base::WLP::isSimulateAndroid());
  EXPECT_EQ(base::WLP::getSimulateAndroidScreenDpi(), 200);
}

// The title follows the engine type, and the sizes follow the view.
TEST_F(DeviceTest, WindowConfigTakesTheViewSizeAndTheGame) {
  boot("Linux", 0, 0);
  const base::WindowConfig& c = base::config();
  EXPECT_EQ(c.title, "Willowleap : Match");
  EXPECT_EQ(c.screenWidth, 768);
  EXPECT_EQ(c.screenHeight, 1024);
  // This viewWidth is the long side of the view, 1024 here and 1136 for the second device, not the
  // 768 that WLP::getViewWidth gives.
  EXPECT_EQ(c.viewWidth, 1024);
  EXPECT_FALSE(c.landscape);
  EXPECT_EQ(c.mainScene, "");

  vantor::resetAllContexts();  // a second device on a fresh world
  // Set after the reset, which would otherwise discard it, and before the configuration is read,
  // since the title depends on it.
  base::ENGINE_TYPE() = "slider";
  boot("iOS", 640, 1136);
  // Fetched anew, because the reference taken above belongs to the world before the reset.
  EXPECT_EQ(base::config().title, "Willowleap : Slider");
  EXPECT_EQ(base::config().screenWidth, 640);
  EXPECT_EQ(base::config().viewWidth, 1136);
}

}  // namespace
