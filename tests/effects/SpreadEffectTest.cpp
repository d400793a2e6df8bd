/*
 * Builds spread effects through the fixture's helper on one shared layer, starts their emitters
 * and reads the particles that result. What the tests turn on is the helper's cache: the colour
 * stored for an index by an earlier build, or by createCache, wins over the colour a later call
 * asks for. Only deleteCache lets a new colour in.
 */
#include <gtest/gtest.h>

#include "EffectFixture.hpp"

namespace vantor::testing {
namespace {

class SpreadEffect : public EffectFixture {};

eng::Color ringTint(const ParticleObject& spread) {
  // The call to at(0) throws when no particle exists, so the emitter must be started first.
  // Starting it emits at once, and no run is needed in between.
  return spread.particleSystem->particles().at(0).sprite.color;
}

TEST_F(SpreadEffect, RingsAreBornEveryFourTenthsOnceStartedAndNeverMoreThanThree) {
  ParticleObject spread = helper->createSpreadEffect(layer, 30, 40, 0, 0.188, 1, 2);
  ASSERT_TRUE(spread.particleSystem && spread.particleEmitter && spread.particleState);
  EXPECT_EQ(spread.particleSystem->layer(), layer);
  EXPECT_FALSE(spread.particleSystem->priority().has_value());
  EXPECT_EQ(spread.particleSystem->blendMode(), eng::BlendMode::additive());
  run(1);
  EXPECT_EQ(spread.particleSystem->liveCount(), 0);  // nothing before the start
  spread.particleEmitter->start();
  int most = 0;
  // The count is sampled after every step of 1/60 s, 5 s in all, so a brief fourth ring would be
  // caught.
  for (int step = 0; step < 300; ++step) {
    run(1.0 / 60);
    most = std::max(most, spread.particleSystem->liveCount());
  }
  EXPECT_EQ(most, 3);
  EXPECT_EQ(spread.particleEmitter->ticks(), 13);  // at 0, 0.4, ... 4.8 s
  const auto& p = spread.particleSystem->particles().back();
  EXPECT_DOUBLE_EQ(p.x, 30);
  EXPECT_DOUBLE_EQ(p.y, 40);
  EXPECT_EQ(layer->propCount(), 1u);  // the module never removes it
}

TEST_F(SpreadEffect, TheFirstBuildOfAnIndexFixesItsColourUntilTheCacheIsDropped) {
  auto first = helper->createSpreadEffect(layer, 0, 0, 0, 0.188, 1, 2);
  auto second = helper->createSpreadEffect(layer, 0, 0, 1, 0, 0, 2);
  first.particleEmitter->start();
  second.particleEmitter->start();
  // The second build asked for red (1, 0, 0) but shows the blue of the first, since both use index
  // 2.
  EXPECT_DOUBLE_EQ(ringTint(second).b, 1);
  EXPECT_DOUBLE_EQ(ringTint(second).r, 0);
  auto noGreen = helper->createSpreadEffect(layer, 0, 0, 1, std::nullopt, 0, 7);
  noGreen.particleEmitter->start();
  EXPECT_EQ(ringTint(noGreen), (eng::Color{1, 1, 1, 1}));
  helper->deleteCache();
  auto third = helper->createSpreadEffect(layer, 0, 0, 1, 0, 0, 2);
  third.particleEmitter->start();
  EXPECT_DOUBLE_EQ(ringTint(third).r, 1);
}

TEST_F(SpreadEffect, WithTheCacheBuiltEachIndexShowsItsTableColour) {
  helper->createCache();
  auto ring = helper->createSpreadEffect(layer, 0, 0, 1, 1, 1, 1);
  ring.particleEmitter->start();
  // The call asks for 1, 1, 1, yet the cached entry for index 1 decides.
  EXPECT_NEAR(ringTint(ring).g, 0.003, 1e-12);
  EXPECT_NEAR(ringTint(ring).b, 0.27, 1e-12);
}

}  // namespace
}  // namespace vantor::testing
