#include "base/AndroidVariant.hpp"

#include <gtest/gtest.h>

#include <string>

#include "DeviceFixture.hpp"
#include "eng/core/Log.hpp"

namespace {

std::string variantFile(const std::string& name) {
  return std::string(VANTOR_SOURCE_DIR) + "/android/" + name;
}

struct VariantCase {
  const char* file;
  std::optional<std::string> apk;
  std::optional<bool> amazon;
  std::optional<std::string> engineType;
};

class VariantFiles : public DeviceTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantFiles, SetOnlyTheirOverrides) {
  const VariantCase& c = GetParam();
  ASSERT_TRUE(loadAndroidVariant(variantFile(c.file)));
  EXPECT_EQ(buildSettings().OVERRIDE_ANDROID_BUILD_APK, c.apk);
  EXPECT_EQ(buildSettings().OVERRIDE_ANDROID_BUILD_TARGET_AMAZON, c.amazon);
  EXPECT_EQ(buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE, c.engineType);
}

INSTANTIATE_TEST_SUITE_P(Package, VariantFiles,
                         ::testing::Values(VariantCase{"amazon", "default", true, {}},
                                           VariantCase{"debug", "default", false, {}},
                                           VariantCase{"phone", "1x2x", false, {}},
                                           VariantCase{"tablet", "2x4x", false, {}},
                                           VariantCase{"slider", {}, {}, "slider"}));

TEST(AndroidVariantText, RejectsAnythingButTheThreeSettings) {
  EXPECT_TRUE(parseAndroidVariant("").has_value());
  EXPECT_TRUE(parseAndroidVariant("# c\n\n  OVERRIDE_ANDROID_ENGINE_TYPE = \"slider\"  \r\n"));
  for (const char* bad :
       {"OVERRIDE_ANDROID_BUILD_APK = 1x2x", "OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = \"true\"",
        "OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = yes", "ENGINE_TYPE = \"slider\"",
        "OVERRIDE_ANDROID_BUILD_APK \"default\"", "OVERRIDE_ANDROID_BUILD_APK = \"a\\\"b\"",
        "OVERRIDE_ANDROID_BUILD_APK = \"a\"\nOVERRIDE_ANDROID_BUILD_APK = \"b\"",
        "os.execute(\"rm -rf /\")"}) {
    EXPECT_FALSE(parseAndroidVariant(bad).has_value()) << bad;
  }
  EXPECT_FALSE(parseAndroidVariant(std::string(5000, '#')).has_value());
}

TEST_F(DeviceTest, ARejectedFileChangesNothing) {
  eng::LogCapture log;
  EXPECT_FALSE(loadAndroidVariant(variantFile("no-such-variant")));
  EXPECT_FALSE(buildSettings().OVERRIDE_ANDROID_BUILD_APK.has_value());
  EXPECT_TRUE(log.contains("no-such-variant"));
}

TEST_F(DeviceTest, AndroidTakesTheOverridesAfterTheProfile) {
  ASSERT_TRUE(loadAndroidVariant(variantFile("slider")));
  ASSERT_TRUE(loadAndroidVariant(variantFile("phone")));
  boot("Android", 480, 800, buildSettings().OVERRIDE_ANDROID_BUILD_APK);
  EXPECT_TRUE(isSwapEngine());  // not yet taken over
  takeAndroidOverrides();
  EXPECT_TRUE(isSliderEngine());
  EXPECT_FALSE(isSwapEngine());
  EXPECT_FALSE(buildSettings().ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_TRUE(WLP::isAndroidDownscale());
}

TEST_F(DeviceTest, UnsetOverridesGiveTheDefaultsAndOtherSystemsIgnoreThem) {
  ENGINE_TYPE() = "slider";
  boot("Android", 720, 1280);
  takeAndroidOverrides();
  EXPECT_EQ(ENGINE_TYPE(), "swap");
  EXPECT_FALSE(buildSettings().ANDROID_BUILD_TARGET_AMAZON);

  resetBaseGlobals();
  buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE = "slider";
  buildSettings().OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = true;
  eng::Engine::get().env().osBrand = "iOS";
  takeAndroidOverrides();
  EXPECT_EQ(ENGINE_TYPE(), "swap");
  EXPECT_FALSE(buildSettings().ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_FALSE(buildSettings().ANDROID_BUILD_APK_EXPANSION_REQUIRED);
  EXPECT_EQ(buildSettings().ANDROID_RESOURCES_PATH, "");
}

}  // namespace
