// The progress meter: built full, moved toward each percent in fixed steps, clipped to the size
// shown, and guarded against a fill without width.
#include "play/hud/ProgressMeter.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "../support/HudWorld.hpp"
#include "base/WLP.hpp"
#include "play/hud/HudLayout.hpp"
#include "shell/assets/AssetCatalogue.hpp"

namespace vantor::testing {
namespace {

// Fixture around the one meter that play::progressMeter() hands out. Layers come first because
// init() is given the HUD layer. The constructor runs before SetUp() can skip, so it also runs on
// machines without generated images.
class ProgressMeterTest : public ::testing::Test {
 protected:
  explicit ProgressMeterTest(const TestDevice& device = {}) : world(device) {
    world.makeLayers();
    shell::loadGameAssets();
    meter().init(world.hud);
    meter().showMeter();
  }
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  }
  play::ProgressMeter& meter() { return play::progressMeter(); }
  // Steps until the meter rests; how many it took.
  int settle() {
    int steps = 0;
    // The cap ends the loop if the meter never comes to rest.
    while (meter().isStepping() && steps < 10000) {
      world.run(1.0 / 60);
      ++steps;
    }
    return steps;
  }
  // Goes to progressMeter() directly because meter() is not const.
  double clipWidth() const { return play::progressMeter().meter->scissorRect()->rect.width(); }
  HudWorld world;
};

TEST_F(ProgressMeterTest, StartsFullWithTheMarkerJustInsideTheEnd) {
  const play::HudLayout l = play::currentHudLayout();
  ASSERT_GT(meter().maxSize, 100);
  EXPECT_EQ(meter().currentSize, meter().maxSize);
  // Dividing by 2.3 instead of 2 keeps the marker inside the end: a fill 230 wide puts it 100
  // right of the centre, where the end is at 115.
  EXPECT_NEAR(meter().slider->loc().x, l.METER_POS_X + meter().maxSize / 2.3, 1e-9);
  EXPECT_EQ(meter().meter->priority(), meter().bar->priority().value() - 1);
  EXPECT_EQ(meter().slider->priority(), meter().meter->priority().value() + 1);
  EXPECT_NEAR(clipWidth(), meter().maxSize, 1e-9);
}

TEST_F(ProgressMeterTest, DrainsAndFillsInStepsOfFourAndCapsAtAHundred) {
  const double max = meter().maxSize;
  meter().update(0);
  // No frame has run yet, so this step comes from update() itself.
  EXPECT_EQ(meter().currentSize, max - 4) << "the first step at once";
  EXPECT_FALSE(meter().fill);
  settle();
  EXPECT_EQ(meter().currentSize, 0);
  EXPECT_NEAR(clipWidth(), 0, 1e-9);
  EXPECT_NEAR(meter().slider->loc().x, meter().meter->loc().x - meter().meter->getWidth() / 2, 1e-9)
      << "the marker stands at the end of the shown fill";

  meter().update(150);
  EXPECT_TRUE(meter().fill);
  settle();
  EXPECT_EQ(meter().currentSize, max);
  // Half need not be a whole number of steps: from 230 the target is 115, and 115 is no multiple
  // of 4, so the last step has to be cut short to land exactly.
  meter().update(50);
  settle();
  EXPECT_EQ(meter().currentSize, std::floor(max / 2));
}

TEST_F(ProgressMeterTest, ANewPercentMidRunReversesFromTheSizeShown) {
  meter().update(0);
  world.run(5.0 / 60);
  const double shown = meter().currentSize;
  meter().update(100);
  // The new run starts from the size on screen, not from the old target of 0.
  EXPECT_EQ(meter().currentSize, shown + 4);
  settle();
  EXPECT_EQ(meter().currentSize, meter().maxSize);
}

TEST_F(ProgressMeterTest, NothingMovesWithoutAMeter) {
  meter().hideMeter();
  EXPECT_FALSE(meter().isShown());
  meter().update(40);
  EXPECT_FALSE(meter().isStepping());
  meter().showMeter();
  meter().showMeter();
  // Counted after three shows and one hide, so props piling up on the layer would show here too.
  EXPECT_EQ(world.hud->propCount(), 3u) << "a second show builds nothing";
}

TEST_F(ProgressMeterTest, AFillWithoutWidthNeverDividesByZero) {
  // With both sizes at 0, a share worked out as current / max would be 0 / 0, which is NaN and
  // fails isfinite.
  meter().maxSize = 0;
  meter().currentSize = 0;
  meter().update(50);
  settle();
  EXPECT_TRUE(std::isfinite(meter().slider->loc().x));
  EXPECT_TRUE(std::isfinite(clipWidth()));
  // NaN makes every ordered comparison false, so a plain range check would not catch it.
  meter().update(std::nan(""));
  EXPECT_TRUE(std::isfinite(meter().targetSize));
}

struct StepCase {
  int w, h;
  double step;
};

class ProgressMeterStepTest : public ProgressMeterTest,
                              public ::testing::WithParamInterface<StepCase> {
 protected:
  // GetParam() is static in GoogleTest, so it can be used here before the WithParamInterface base
  // is constructed.
  ProgressMeterStepTest() : ProgressMeterTest({.width = GetParam().w, .height = GetParam().h}) {}
};

TEST_P(ProgressMeterStepTest, StepSizeFollowsTheAssetClass) {
  const double max = meter().maxSize;
  meter().update(0);
  // A single update() without running frames isolates one step.
  EXPECT_EQ(meter().currentSize, max - GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Devices, ProgressMeterStepTest,
                         ::testing::Values(StepCase{320, 480, 2}, StepCase{768, 1024, 4},
                                           StepCase{1536, 2048, 8}));

}  // namespace
}  // namespace vantor::testing
