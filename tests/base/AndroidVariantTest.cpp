/*
 * Tests how an Android variant file becomes build settings. The text is parsed into up to three
 * optional overrides, loading stores them in the shared build settings, and a later call to
 * takeAndroidOverrides turns them into the live engine type and Amazon flag. The asset build
 * override is used earlier, by the device profile that boot runs, so the order is load, boot,
 * take.
 */
#include "base/AndroidVariant.hpp"

#include <gtest/gtest.h>

#include <string>

#include "DeviceFixture.hpp"
#include "ResetAllContexts.hpp"
#include "eng/core/Log.hpp"

using vantor::testing::DeviceTest;

namespace {

std::string variantFile(const std::string& name) {
  return std::string(VANTOR_SOURCE_DIR) + "/android/" + name;
}

// The expected overrides after one file is loaded. An empty optional means the file leaves that
// setting unset, which differs from an explicit false: "phone" sets the Amazon flag to false,
// "slider" does not set it.
struct VariantCase {
  const char* file;
  std::optional<std::string> apk;
  std::optional<bool> amazon;
  std::optional<std::string> engineType;
};

class VariantFiles : public DeviceTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantFiles, SetOnlyTheirOverrides) {
  const VariantCase& c = GetParam();
  ASSERT_TRUE(base::loadAndroidVariant(variantFile(c.file)));
  EXPECT_EQ(base::buildSettings().OVERRIDE_ANDROID_BUILD_APK, c.apk);
  EXPECT_EQ(base::buildSettings().OVERRIDE_ANDROID_BUILD_TARGET_AMAZON, c.amazon);
  EXPECT_EQ(base::buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE, c.engineType);
}

INSTANTIATE_TEST_SUITE_P(Package, VariantFiles,
                         ::testing::Values(VariantCase{"amazon", "default", true, {}},
                                           VariantCase{"debug", "default", false, {}},
                                           VariantCase{"phone", "1x2x", false, {}},
                                           VariantCase{"tablet", "2x4x", false, {}},
                                           VariantCase{"slider", {}, {}, "slider"}));

TEST(AndroidVariantText, RejectsAnythingButTheThreeSettings) {
  EXPECT_TRUE(base::parseAndroidVariant("").has_value());
  EXPECT_TRUE(
      base::parseAndroidVariant("# c\n\n  OVERRIDE_ANDROID_ENGINE_TYPE = \"slider\"  \r\n"));
  // One bad form each: an unquoted string, a quoted bool, a word that is no bool, an unknown name,
  // a missing equals sign, an escaped quote, a repeated setting and a statement that is no
  // setting.
  for (const char* bad :
       {"OVERRIDE_ANDROID_BUILD_APK = 1x2x", "OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = \"true\"",
        "OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = yes", "ENGINE_TYPE = \"slider\"",
        "OVERRIDE_ANDROID_BUILD_APK \"default\"", "OVERRIDE_ANDROID_BUILD_APK = \"a\\\"b\"",
        "OVERRIDE_ANDROID_BUILD_APK = \"a\"\nOVERRIDE_ANDROID_BUILD_APK = \"b\"",
        "os.execute(\"rm -rf /\")"}) {
    EXPECT_FALSE(base::parseAndroidVariant(bad).has_value()) << bad;
  }
  // A single comment line would be accepted, so it is the length of 5000 characters that is
  // refused here.
  EXPECT_FALSE(base::parseAndroidVariant(std::string(5000, '#')).has_value());
}

TEST_F(DeviceTest, ARejectedFileChangesNothing) {
  eng::LogCapture log;
  EXPECT_FALSE(base::loadAndroidVariant(variantFile("no-such-variant")));
  EXPECT_FALSE(base::buildSettings().OVERRIDE_ANDROID_BUILD_APK.has_value());
  EXPECT_TRUE(log.contains("no-such-variant"));
}

// Two loads add up: "phone" sets the asset build and the Amazon flag but leaves the engine type
// from "slider" in place.
TEST_F(DeviceTest, AndroidTakesTheOverridesAfterTheProfile) {
  ASSERT_TRUE(base::loadAndroidVariant(variantFile("slider")));
  ASSERT_TRUE(base::loadAndroidVariant(variantFile("phone")));
  // The override is passed back in because boot overwrites it, and its default argument would
  // clear it.
  boot("Android", 480, 800, base::buildSettings().OVERRIDE_ANDROID_BUILD_APK);
  EXPECT_TRUE(base::isSwapEngine());  // not yet taken over
  base::takeAndroidOverrides();
  EXPECT_TRUE(base::isSliderEngine());
  EXPECT_FALSE(base::isSwapEngine());
  EXPECT_FALSE(base::buildSettings().ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_TRUE(base::WLP::isAndroidDownscale());
}

TEST_F(DeviceTest, UnsetOverridesGiveTheDefaultsAndOtherSystemsIgnoreThem) {
  // A leftover value, to show that taking an unset override resets the engine type to "swap"
  // instead of keeping it.
  base::ENGINE_TYPE() = "slider";
  boot("Android", 720, 1280);
  base::takeAndroidOverrides();
  EXPECT_EQ(base::ENGINE_TYPE(), "swap");
  EXPECT_FALSE(base::buildSettings().ANDROID_BUILD_TARGET_AMAZON);

  vantor::resetAllContexts();  // a second device on a fresh world
  base::buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE = "slider";
  base::buildSettings().OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = true;
  eng::Engine::get().env().osBrand = "iOS";
  base::takeAndroidOverrides();
  EXPECT_EQ(base::ENGINE_TYPE(), "swap");
  EXPECT_FALSE(base::buildSettings().ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_FALSE(base::buildSettings().ANDROID_BUILD_APK_EXPANSION_REQUIRED);
  EXPECT_EQ(base::buildSettings().ANDROID_RESOURCES_PATH, "");
}

}  // namespace
