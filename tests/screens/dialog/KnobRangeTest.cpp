// The volume knob's travel and the volume it stands for, on both slider sizes.
#include <gtest/gtest.h>

#include "screens/dialog/KnobRange.hpp"

namespace screens {
namespace {

// The volume is the distance from minX divided by the width. For the 160 wide slider, 0.8 lies at
// -33 + 128 = 95, and 1 would lie at 127, which the clamp pulls back to 122. That is why the top
// reads 155 / 160.
TEST(KnobRange, EndsAndVolumesOnTabletAndPhoneSliders) {
  struct Case {
    double sliderX, width, minX, maxX, top;
  } cases[] = {{50, 160, -33, 122, 155.0 / 160}, {30, 90, -18, 67, 85.0 / 90}};
  for (const Case& c : cases) {
    const KnobRange r = KnobRange::of(c.sliderX, c.width);
    EXPECT_DOUBLE_EQ(r.minX, c.minX);
    EXPECT_DOUBLE_EQ(r.maxX, c.maxX);
    EXPECT_DOUBLE_EQ(r.volumeAt(r.minX), 0);
    EXPECT_DOUBLE_EQ(r.volumeAt(r.maxX), c.top) << "the top is (W - 5) / W, not 1";
    EXPECT_DOUBLE_EQ(r.clampX(r.xFor(1)), r.maxX) << "volume 1 opens at the right end";
    EXPECT_DOUBLE_EQ(r.clampX(-1000), r.minX);
    EXPECT_DOUBLE_EQ(r.volumeAt(r.xFor(0.5)), 0.5) << "a value within the range keeps its value";
  }
  EXPECT_DOUBLE_EQ(KnobRange::of(50, 160).xFor(0.8), 95);
  EXPECT_DOUBLE_EQ(KnobRange::of(30, 90).xFor(0.8), 54);
}

}  // namespace
}  // namespace screens
