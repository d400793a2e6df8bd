#include <gtest/gtest.h>

#include "DeviceFixture.hpp"
#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"

using base::DeviceClass;
using base::DeviceFamily;
using vantor::testing::DeviceTest;

namespace {

struct FamilyCase {
  const char* os;
  const char* apk;
  int w, h;  // the screen
  DeviceClass layoutClass;
  DeviceFamily family;
  bool named;
};

class DeviceFamilyTable : public DeviceTest, public ::testing::WithParamInterface<FamilyCase> {};

// Every named view is its own class; a view no class names lays out as the class of the art the
// profile gave it (1x at world scale 1), the same answer for the board, HUD, menu and dialogs.
TEST_P(DeviceFamilyTable, EachViewLaysOutAsOneClass) {
  const FamilyCase& c = GetParam();
  boot(c.os, c.w, c.h, *c.apk ? std::optional<std::string>(c.apk) : std::nullopt);
  EXPECT_EQ(base::namedDeviceClass().has_value(), c.named);
  EXPECT_EQ(base::layoutDeviceClass(), c.layoutClass);
  EXPECT_EQ(base::deviceFamily(), c.family);
}

INSTANTIATE_TEST_SUITE_P(
    Views, DeviceFamilyTable,
    ::testing::Values(
        FamilyCase{"iOS", "", 320, 480, DeviceClass::Gfx_3_2_320, DeviceFamily::Phone, true},
        FamilyCase{"iOS", "", 640, 960, DeviceClass::Gfx_3_2_640, DeviceFamily::Phone, true},
        FamilyCase{"iOS", "", 750, 1334, DeviceClass::Gfx_16_9_640, DeviceFamily::TallPhone, true},
        FamilyCase{"iOS", "", 768, 1024, DeviceClass::Gfx_4_3_768, DeviceFamily::Tablet, true},
        FamilyCase{"iOS", "", 1536, 2048, DeviceClass::Gfx_4_3_1536, DeviceFamily::Tablet, true},
        FamilyCase{"iOS", "", 1080, 1920, DeviceClass::Gfx_16_9_1440, DeviceFamily::Wide, true},
        FamilyCase{"Android", "", 720, 1280, DeviceClass::Gfx_16_9_720, DeviceFamily::Wide, true},
        FamilyCase{"Android", "", 1600, 2560, DeviceClass::Gfx_16_10_1600, DeviceFamily::Wide,
                   true},
        // The downscaled Android phone is a named view (800 x 1280 with the 1x art at scale 2).
        FamilyCase{"Android", "", 600, 1024, DeviceClass::Gfx_16_10_800, DeviceFamily::Wide, true},
        FamilyCase{"iOS", "", 1125, 2436, DeviceClass::Gfx_3_2_320, DeviceFamily::Phone, false},
        FamilyCase{"iOS", "", 828, 1792, DeviceClass::Gfx_3_2_320, DeviceFamily::Phone, false},
        FamilyCase{"Linux", "", 1920, 1080, DeviceClass::Gfx_4_3_768, DeviceFamily::Tablet, true}));

TEST(DeviceFamily, TheAssetSetAndScaleNameTheirClass) {
  EXPECT_EQ(base::deviceClassOfAssets("@1x", 1), DeviceClass::Gfx_3_2_320);
  EXPECT_EQ(base::deviceClassOfAssets("@1x", 2), DeviceClass::Gfx_16_10_800);
  EXPECT_EQ(base::deviceClassOfAssets("@2x", 0.5), DeviceClass::Gfx_3_2_640);
  EXPECT_EQ(base::deviceClassOfAssets("@4x", 0.5), DeviceClass::Gfx_4_3_1536);
}

// A view no class names shows the 320 x 480 class's view with its width fitted, centred down the
// taller view; a named view is left exactly as the profile made it.
TEST_F(DeviceTest, AnUnnamedViewFitsItsLayoutClassWhole) {
  boot("iOS", 1125, 2436);
  const double k = 1125 / 320.0;
  EXPECT_DOUBLE_EQ(base::layoutViewScale(), k);
  EXPECT_DOUBLE_EQ(base::layoutViewOffset().x, 0);
  EXPECT_DOUBLE_EQ(base::layoutViewOffset().y, (2436 - 480 * k) / 2);
  EXPECT_DOUBLE_EQ(base::layoutViewSpan().x, 320);
  EXPECT_DOUBLE_EQ(base::layoutViewSpan().y, 2436 / k);
  EXPECT_DOUBLE_EQ(base::layoutCoverScale(), 2436 / (480 * k));

  boot("iOS", 640, 1136);
  EXPECT_EQ(base::layoutViewScale(), 1);
  EXPECT_EQ(base::layoutViewOffset().y, 0);
  EXPECT_EQ(base::layoutViewSpan().x, base::WLP::getValueForViewportScaleX());
  EXPECT_EQ(base::layoutViewSpan().y, base::WLP::getValueForViewportScaleY());
  EXPECT_EQ(base::layoutCoverScale(), 1);
}

}  // namespace
