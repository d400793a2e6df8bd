// The score count-up: steps of 10 toward the latest target, one count at a time.
#include "play/hud/SlowUpdateManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/HudWorld.hpp"
#include "fl/display/TextLabel.hpp"

namespace vantor::testing {
namespace {

// Fixture with a label that starts as "?", a text no count produces, so a write by the counter can
// be told from no write.
class SlowUpdateTest : public ::testing::Test {
 protected:
  SlowUpdateTest() { label = fl::TextLabel::make("?"); }
  play::SlowUpdateManager& counter() { return play::slowUpdateManager(); }
  // The label's texts, now and at each change until the count ends (the step that finds the
  // target reached changes nothing).
  std::vector<std::string> texts() {
    std::vector<std::string> seen{label->getText()};
    // The 200 frames bound the wait if a count never ends.
    for (int i = 0; counter().isCounting() && i < 200; ++i) {
      world.run(1.0 / 60);
      if (label->getText() != seen.back()) seen.push_back(label->getText());
    }
    return seen;
  }
  HudWorld world;
  std::shared_ptr<fl::TextLabel> label;
};

TEST_F(SlowUpdateTest, ZeroAfterAResetWritesZeroAndStartsNoCount) {
  counter().reset();
  counter().slowEffectUpdateScore(0, true, label, false);
  EXPECT_EQ(label->getText(), "0");
  EXPECT_FALSE(counter().isCounting());
}

TEST_F(SlowUpdateTest, ThirtyPointsCountInThreeSteps) {
  counter().loadEffectScore(100);
  counter().slowEffectUpdateScore(130, true, label, false);
  EXPECT_EQ(label->getText(), "110") << "100 is written, then the first step at once";
  // The call itself already wrote 110, so the list opens with it and only two changes follow.
  EXPECT_EQ(texts(), (std::vector<std::string>{"110", "120", "130"}));
}

TEST_F(SlowUpdateTest, ALoadedScoreShowsAtOnceWithoutCounting) {
  counter().loadEffectScore(980);
  counter().slowEffectUpdateScore(980, true, label, false);
  EXPECT_EQ(label->getText(), "980");
  EXPECT_FALSE(counter().isCounting());
}

TEST_F(SlowUpdateTest, ANewTargetTakesOverTheCountFromTheNumberShown) {
  counter().loadEffectScore(100);
  counter().slowEffectUpdateScore(150, true, label, false);
  world.run(1.0 / 60);
  EXPECT_EQ(label->getText(), "120");
  counter().slowEffectUpdateScore(180, true, label, false);
  // The second call steps from 120 to 130 at once and the count runs on to 180. The full list
  // proves that no number is skipped, repeated or started over from 100.
  EXPECT_EQ(texts(), (std::vector<std::string>{"130", "140", "150", "160", "170", "180"}));
}

TEST_F(SlowUpdateTest, OtherValuesLandExactlyAndCountDownToo) {
  counter().loadEffectScore(0);
  counter().slowEffectUpdateScore(25, true, label, false);
  // 25 is no multiple of 10, so the last step must be shortened from 20 to 25 instead of passing
  // it.
  EXPECT_EQ(texts().back(), "25");
  counter().slowEffectUpdateScore(5, true, label, false);
  EXPECT_EQ(texts().back(), "5");
  counter().loadEffectScore(1234560);
  // The last argument turns on the thousands separators; loading the same score first avoids a
  // long count.
  counter().slowEffectUpdateScore(1234560, true, label, true);
  EXPECT_EQ(label->getText(), "1,234,560");
}

TEST_F(SlowUpdateTest, ALabelThatGoesStopsTheCount) {
  counter().loadEffectScore(0);
  counter().slowEffectUpdateScore(1000, true, label, false);
  label.reset();
  // Reaching 1000 takes 100 steps of 10, and half a second holds only 30 frames at 60 a second, so
  // the count cannot have ended by arriving.
  world.run(0.5);
  EXPECT_FALSE(counter().isCounting());
}

}  // namespace
}  // namespace vantor::testing
