/*
 * Tests the helpers that turn design values into values for the current view. Each test boots a
 * device so that the profile picks a view and an art set, then calls the scalers, which take no
 * device argument and depend on that shared state. A second device in one test needs a context
 * reset before its boot.
 */
#include <gtest/gtest.h>

#include "DeviceFixture.hpp"
#include "ResetAllContexts.hpp"
#include "base/DeviceClass.hpp"
#include "base/Scalers.hpp"

using vantor::testing::DeviceTest;

namespace {

// The screen to boot and the expected results for fixed inputs: 50 through iPhoneAdjust, 5 through
// adjust, 10 through setAttrLinkAdjust and a 64 x 64 frame through adjustGfxSize.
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
  EXPECT_DOUBLE_EQ(base::iPhoneAdjust(50), c.iPhone50);
  EXPECT_DOUBLE_EQ(base::adjust(5), c.adjust5);
  EXPECT_DOUBLE_EQ(base::setAttrLinkAdjust(10), c.link10);
  // The frame grows with the art set: 64 stays 64 with 1x art, and becomes 128 with 2x and 256
  // with 4x.
  EXPECT_EQ(base::adjustGfxSize(64, 64), (base::Size2{c.gfx64, c.gfx64}));
  EXPECT_EQ(base::is2xGfx(), c.is2x);
  EXPECT_EQ(base::is4xGfx(), c.is4x);
}

// On 640 x 960, for example, 50 is halved to 25, 5 and 10 stay as they are and 64 doubles to 128.
// A downscaled Android view counts as 2x although its frame size stays at 64.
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

// One view can satisfy several predicates: 640 x 1136 answers to three of them here, and 800 x
// 1280 to both the 16:10 and the 5:3 one.
TEST_F(DeviceTest, PredicatesNameExactlyOneViewEach) {
  boot("iOS", 640, 1136);
  EXPECT_TRUE(base::isGfx_16_9_640());
  EXPECT_TRUE(base::isGfxiPhoneRetina());
  EXPECT_TRUE(base::isGfxiOSRetina());
  EXPECT_FALSE(base::isGfx_3_2_640());
  EXPECT_FALSE(base::isGfxiPadRetina());
  vantor::resetAllContexts();  // a second device on a fresh world
  boot("Android", 800, 1280, "default");
  EXPECT_TRUE(base::isGfx_16_10_800());
  EXPECT_TRUE(base::isGfx_5_3_480());
  EXPECT_FALSE(base::isGfx_16_9_720());
}

// x2 doubles on the 2x view and x4 on the 4x view; on the other view each returns its input, so 3
// gives 3 and 6 on 1536 x 2048, but 6 and 3 on 768 x 1024.
TEST_F(DeviceTest, CompletenessScalers) {
  boot("iOS", 1536, 2048);
  EXPECT_DOUBLE_EQ(base::x2(3), 3);
  EXPECT_DOUBLE_EQ(base::x4(3), 6);  // 2v, not 4v
  EXPECT_EQ(base::x4Size(1, 2), (base::Size2{2, 4}));
  EXPECT_EQ(base::adjustPosition(1, 2), (base::Size2{2, 4}));
  // This one leaves sizes alone on iOS.
  EXPECT_EQ(base::adjustSizeAndroid(7, 9), (base::Size2{7, 9}));
  vantor::resetAllContexts();  // a second device on a fresh world
  boot("iOS", 768, 1024);
  EXPECT_DOUBLE_EQ(base::x2(3), 6);
  EXPECT_DOUBLE_EQ(base::x4(3), 3);
}

}  // namespace
