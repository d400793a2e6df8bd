/*
 * Sends the board's effect calls through the BoardEffects interface and checks that they arrive in
 * the ParticleHelper as particle systems on the fixture's layer. A second group builds effects
 * straight from the helper on a 640 by 960 screen, where lengths and speeds are half those of the
 * default tablet. Both find a system by part of its texture path, and time moves only when a test
 * calls run.
 */
#include <gtest/gtest.h>

#include "EffectFixture.hpp"
#include "effects/ParticleHelperBoardEffects.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

class BoardEffectsAdapter : public EffectFixture {};

TEST_F(BoardEffectsAdapter, TheBoardsFiveEffectsReachTheCatalogue) {
  const BoardGeometry geometry = geometryFor(DeviceParams{});
  ParticleHelperBoardEffects adapter(helper, geometry);
  BoardEffects& effects = adapter;
  auto piece = eng::Prop::make();
  effects.createPieceDestroyEffect(layer, 0, 0, 1, 1);
  effects.createSparkingEffect(layer, 0, 0, 76, 76, 1);
  effects.createSpecialAttentionEffect(piece, layer, 0, 0, 76, 76, 2);
  effects.createLargerBombEffect(layer, 0, 0, true);
  effects.createAtomicBombEffect(layer, 0, 0);
  // Three systems belong to the destroyed piece: pull, fragments and dust. The nuke counts as one
  // because only its rays exist yet; its sparks and wave come half a second later.
  EXPECT_EQ(systems().size(), 3u + 1 + 1 + 1 + 1);
  const auto core = systemsOf("bomb-hole")[0];
  EXPECT_DOUBLE_EQ(core->scissorRect()->rect.xMin, geometry.BOARD_SCISSOR.x1);
  EXPECT_DOUBLE_EQ(core->scissorRect()->rect.yMax, geometry.BOARD_SCISSOR.y2);
  // The attention stars last longest, 4.1 s for a duration of 2, so 4.2 s outlives every effect
  // started above.
  run(4.2);
  EXPECT_TRUE(systems().empty());
}

class PhoneEffects : public EffectFixture {
 protected:
  PhoneEffects() : EffectFixture(640, 960) {}
};

TEST_F(PhoneEffects, QuadsOffsetsSpeedsAndForcesAreHalvedButScalesAndTimesAreNot) {
  helper->createPieceDestroyEffect(layer, 0, 0, 5, BOMB_PIECE_VALUE);
  helper->createAtomicBombEffect(layer, 0, 0);
  const auto debris = systemsOf("pieces-blue")[0];
  EXPECT_NE(texturePath(*debris).find("pieces-blue@2x.png"), std::string::npos);
  auto quad = std::dynamic_pointer_cast<eng::QuadDeck>(debris->deck());
  EXPECT_DOUBLE_EQ(quad->rect().xMax, 8);
  EXPECT_DOUBLE_EQ(debris->state()->forces()[0]->linear().y, 100);
  // Tablet fragments are born with a vertical speed no lower than -600, upwards being negative, so
  // the bound here is -300.
  for (const auto& p : debris->particles()) {
    EXPECT_LE(std::abs(p.dx), 200);
    EXPECT_GE(p.dy, -300);
  }
  auto rays = std::dynamic_pointer_cast<eng::QuadDeck>(systemsOf("atomic-light")[0]->deck());
  EXPECT_DOUBLE_EQ(rays->rect().yMin, -64);
  EXPECT_DOUBLE_EQ(rays->rect().yMax, 0);
  // Sparks and wave are not on the layer before 0.5 s, so looking them up any earlier would index
  // an empty list.
  run(0.5);
  const auto sparks = systemsOf("atomic-spark")[0];
  EXPECT_NEAR(std::hypot(sparks->particles()[0].dx, sparks->particles()[0].dy), 250, 1e-6);
  const auto wave = systemsOf("atomic-wave")[0];
  run(0.75);
  // Half way to 40 times the global scale (0.5 here), not halved again.
  EXPECT_NEAR(wave->particles()[0].sprite.scaleX, 10, 1e-6);
}

}  // namespace
}  // namespace vantor::testing
