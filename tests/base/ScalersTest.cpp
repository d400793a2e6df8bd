#include <gtest/gtest.h>

#include "DeviceFixture.hpp"
#include "base/DeviceClass.hpp"
#include "base/Scalers.hpp"

namespace {

struct ScalerCase {
  const char* os;
  const char* apk;
  int w, h;  // a screen that gives the view under test
  double iPhone50, adjust5, link10, gfx64;
  bool is2x, is4x;
};

class ScalerTable : public DeviceTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTable, ScalesDesignValuesForTheViewFamily) {
  const ScalerCase& c = GetParam();
  boot(c.os, c.w, c.h, c.apk);
  EXPECT_DOUBLE_EQ(iPhoneAdjust(50), c.iPhone50);
  EXPECT_DOUBLE_EQ(adjust(5), c.adjust5);
  EXPECT_DOUBLE_EQ(setAttrLinkAdjust(10), c.link10);
  EXPECT_EQ(adjustGfxSize(64, 64), (Size2{c.gfx64, c.gfx64}));
  EXPECT_EQ(is2xGfx(), c.is2x);
  EXPECT_EQ(is4xGfx(), c.is4x);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ScalerTable,
    ::testing::Values(ScalerCase{"iOS", "", 320, 480, 25, 5, 5, 64, false, false},
                      ScalerCase{"iOS", "", 640, 960, 25, 5, 10, 128, true, false},
                      ScalerCase{"iOS", "", 640, 1136, 25, 5, 10, 128, true, false},
                      ScalerCase{"iOS", "", 768, 1024, 50, 10, 10, 128, true, false},
                      ScalerCase{"iOS", "", 1536, 2048, 50, 10, 20, 256, false, true},
                      ScalerCase{"iOS", "", 1080, 1920, 50, 10, 20, 256, false, true},
                      ScalerCase{"Android", "default", 720, 1280, 50, 10, 10, 128, true, false},
                      // Downscaled 720x1280: global scale 2 keeps the 1x frame size.
                      ScalerCase{"Android", "default", 480, 854, 50, 10, 10, 64, true, false},
                      ScalerCase{"Android", "default", 800, 1280, 50, 10, 10, 128, true, false},
                      ScalerCase{"Android", "default", 480, 800, 50, 10, 10, 64, true, false},
                      ScalerCase{"Android", "default", 1200, 1920, 50, 10, 20, 256, false, true},
                      // A view no rule knows: no predicate holds.
                      ScalerCase{"iOS", "", 600, 1024, 50, 10, 10, 64, false, false}));

TEST_F(DeviceTest, PredicatesNameExactlyOneViewEach) {
  boot("iOS", 640, 1136);
  EXPECT_TRUE(isGfx_16_9_640());
  EXPECT_TRUE(isGfxiPhoneRetina());
  EXPECT_TRUE(isGfxiOSRetina());
  EXPECT_FALSE(isGfx_3_2_640());
  EXPECT_FALSE(isGfxiPadRetina());
  resetBaseGlobals();
  boot("Android", 800, 1280, "default");
  EXPECT_TRUE(isGfx_16_10_800());
  EXPECT_TRUE(isGfx_5_3_480());
  EXPECT_FALSE(isGfx_16_9_720());
}

TEST_F(DeviceTest, CompletenessScalers) {
  boot("iOS", 1536, 2048);
  EXPECT_DOUBLE_EQ(x2(3), 3);
  EXPECT_DOUBLE_EQ(x4(3), 6);  // 2v, not 4v
  EXPECT_EQ(x4Size(1, 2), (Size2{2, 4}));
  EXPECT_EQ(adjustPosition(1, 2), (Size2{2, 4}));
  EXPECT_EQ(adjustSizeAndroid(7, 9), (Size2{7, 9}));
  resetBaseGlobals();
  boot("iOS", 768, 1024);
  EXPECT_DOUBLE_EQ(x2(3), 6);
  EXPECT_DOUBLE_EQ(x4(3), 3);
}

}  // namespace
