// The play backgrounds: the game's order, the first fade-in, the cross-fade, and a late fade end.
#include "play/stage/BackgroundManager.hpp"

#include <gtest/gtest.h>

#include "../support/HudWorld.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"

namespace vantor::testing {
namespace {

// Fixture that hands a fresh background layer to the manager behind play::backgroundManager(). The
// device is a constructor argument so that a derived fixture can choose another screen before the
// world is built.
class BackgroundTest : public ::testing::Test {
 protected:
  explicit BackgroundTest(const TestDevice& device = {}) : world(device) {
    world.makeLayers();
    bgs().init(world.background, 1.05, 1.05);
  }
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  }
  play::BackgroundManager& bgs() { return play::backgroundManager(); }
  HudWorld world;
};

TEST_F(BackgroundTest, MatchGameRunsSevenDownToOneAndWraps) {
  std::vector<std::string> files;
  for (int i = 0; i < 8; ++i) {
    bgs().loadBackground();
    // No time passes between the loads, so the order must not depend on a fade having finished.
    files.push_back(bgs().bgImageFile);
  }
  EXPECT_EQ(files[0], play::backgroundFile(7));
  EXPECT_EQ(files[1], play::backgroundFile(6));
  EXPECT_EQ(files[6], play::backgroundFile(1));
  EXPECT_EQ(files[7], play::backgroundFile(7));
}

TEST_F(BackgroundTest, TheFirstFadesInThenTheNextCrossFadesAndTheOldOneGoes) {
  bgs().loadBackground();
  // Holding the pointer keeps the image alive after the manager lets go of it, so its layer can
  // still be asked for below.
  auto first = bgs().bg;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->color().a, 0);
  EXPECT_EQ(first->priority(), 1);
  EXPECT_DOUBLE_EQ(first->loc().y, -base::iPhoneAdjust(20)) << "a little above the centre";
  world.run(5.1);
  EXPECT_EQ(first->color().a, 1);

  bgs().loadBackground();
  // The manager has two slots: the new image goes into bgOther while the old one fades out in bg,
  // and the flag tells that bgOther is the current one.
  auto second = bgs().bgOther;
  ASSERT_TRUE(second);
  EXPECT_TRUE(bgs().other);
  world.run(2.5);
  EXPECT_GT(first->color().a, 0);
  EXPECT_LT(first->color().a, 1);
  // 2.5 + 2.6 = 5.1 s, the same wait that was enough for the first fade-in.
  world.run(2.6);
  EXPECT_FALSE(first->layer()) << "the faded one leaves";
  EXPECT_FALSE(bgs().bg);
  EXPECT_EQ(second->color().a, 1);
  EXPECT_TRUE(second->layer());
}

TEST_F(BackgroundTest, AFadeEndAfterTheSceneWentTouchesTheNextScenesBackground) {
  bgs().loadBackground();
  world.run(5.1);
  bgs().loadBackground();
  world.run(1);
  bgs().unloadBackground();  // the play scene goes mid-fade
  // The new scene gets new layers, so init() has to be called again before the next load.
  world.makeLayers();
  bgs().init(world.background, 1.05, 1.05);
  bgs().loadBackground();
  auto fresh = bgs().bg;
  // Long enough for the rest of the old fade, about four seconds, to run out while the new image
  // sits in the same bg slot.
  world.run(6);
  EXPECT_TRUE(fresh->layer()) << "the late end of the old fade leaves the new background alone";
  EXPECT_EQ(bgs().bg, fresh);
}

class WideBackgroundTest : public BackgroundTest {
 protected:
  // On this screen the vertical offset is 0, where the default device shifts the image by
  // iPhoneAdjust(20).
  WideBackgroundTest()
      : BackgroundTest({.name = "720x1280", .os = "Android", .width = 720, .height = 1280}) {}
};

TEST_F(WideBackgroundTest, WideScreensKeepTheBackgroundCentred) {
  bgs().loadBackground();
  EXPECT_EQ(bgs().bg->loc().y, 0);
}

}  // namespace
}  // namespace vantor::testing
