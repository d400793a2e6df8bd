/*
 * Follows the board-rotate core, the nuke, the sparkle and the attention stars from the call to
 * their removal. Each test starts an effect on the fixture's layer and runs the world in steps
 * that stop just before and just after a change. What is checked is mainly birth counts, clipping,
 * the nuke's delayed second stage and the link between the stars and a moving piece.
 */
#include <gtest/gtest.h>

#include "EffectFixture.hpp"
#include "puzzle/shell/DeviceBoard.hpp"

namespace vantor::testing {
namespace {

class PowerupEffect : public EffectFixture {};

TEST_F(PowerupEffect, BoardRotateCoreIsClippedToTheBoardBelowThePiecesAndGoneAt1Point1Seconds) {
  helper->createLargerBombEffect(layer, 40, 60, true);
  const auto core = systemsOf("larger-bomb/bomb-hole")[0];
  ASSERT_NE(core->scissorRect(), nullptr) << "the board's clip, with nobody setting one first";
  const Rect board = boardGeometryForProfile().BOARD_SCISSOR;  // the tablet's (-322, -201)
  EXPECT_DOUBLE_EQ(core->scissorRect()->rect.xMin, board.x1);
  EXPECT_DOUBLE_EQ(core->scissorRect()->rect.yMin, board.y1);
  EXPECT_DOUBLE_EQ(core->scissorRect()->rect.xMax, board.x2);
  EXPECT_DOUBLE_EQ(core->scissorRect()->rect.yMax, board.y2);
  EXPECT_EQ(core->priority(), 3);
  EXPECT_EQ(core->blendMode(), eng::BlendMode::alphaAdditive());
  EXPECT_EQ(core->liveCount(), 3);
  run(0.05);
  EXPECT_EQ(core->liveCount(), 5);  // the pool of five: the second tick fills free places only
  for (const auto& p : core->particles()) {
    EXPECT_LE(std::abs(p.x - 40), 10);
    EXPECT_LE(std::abs(p.y - 60), 10);
  }
  // One second in, the last of the core's particles has died, yet the empty system keeps its place
  // on the layer until 1.1 s.
  run(0.95);
  EXPECT_EQ(core->liveCount(), 0);
  EXPECT_EQ(core->layer(), layer);
  run(0.1);
  EXPECT_TRUE(systems().empty());

  // The last argument decides the clip: with false the core has no scissor rectangle at all.
  helper->createLargerBombEffect(layer, 0, 0, false);
  EXPECT_EQ(systems()[0]->scissorRect(), nullptr);
}

TEST_F(PowerupEffect, NukeRaysEndAtHalfASecondThenSparksAndWaveStartTogether) {
  helper->createAtomicBombEffect(layer, 0, 0);
  const auto rays = systemsOf("atomic-light")[0];
  EXPECT_GE(rays->liveCount(), 1);
  run(0.45);
  EXPECT_LE(rays->liveCount(), 5);
  EXPECT_TRUE(systemsOf("atomic-spark").empty());
  run(0.05);
  ASSERT_EQ(systemsOf("atomic-spark").size(), 1u);
  const auto sparks = systemsOf("atomic-spark")[0];
  const auto wave = systemsOf("atomic-wave")[0];
  EXPECT_EQ(sparks->liveCount(), 30);
  EXPECT_EQ(wave->liveCount(), 1);
  // One more step of a sixtieth brings the time to about 0.517 s, just past the end of the rays.
  run(0.0167);
  EXPECT_EQ(rays->layer(), nullptr);  // nothing of the rays after 0.51 s
  run(0.2);
  for (const auto& p : sparks->particles()) {
    EXPECT_NEAR(std::hypot(p.dx, p.dy), 500, 1e-6);
    // Each spark is turned to its direction of travel, so its angle must equal that of its
    // velocity, in degrees.
    EXPECT_NEAR(p.sprite.rot, std::atan2(p.dy, p.dx) * 180 / M_PI, 1e-6);
    EXPECT_DOUBLE_EQ(p.sprite.scaleX, 3);
  }
  run(0.9);  // 1.6 s
  EXPECT_EQ(sparks->layer(), nullptr);
  EXPECT_EQ(wave->layer(), layer);
  run(0.9);  // 2.5 s
  EXPECT_TRUE(systems().empty());
}

TEST_F(PowerupEffect, TheNukesSecondStageNeedsNoSharedOwnerAndOutlivesTheCatalogue) {
  {
    // A helper on the stack has no shared owner and is destroyed before any time passes. The
    // second stage at 0.5 s must therefore carry with it whatever it needs.
    ParticleHelper local(textureSource());
    local.createAtomicBombEffect(layer, 0, 0);
  }
  run(0.5);
  ASSERT_EQ(systemsOf("atomic-spark").size(), 1u);
  EXPECT_EQ(systemsOf("atomic-spark")[0]->liveCount(), 30);
  ASSERT_EQ(systemsOf("atomic-wave").size(), 1u);
  EXPECT_EQ(systemsOf("atomic-wave")[0]->liveCount(), 1);
}

TEST_F(PowerupEffect, SparkleFlashesAtItsPointWhateverItsSizeAndIsGoneAt2Point1Seconds) {
  helper->createSparkingEffect(layer, 25, -40, 1000, 1000, 1);
  const auto flash = systemsOf("sparking/wave002")[0];
  int born = 0;
  // Particles are read before each step, so the flash born by the call itself is counted. Age zero
  // marks a particle in the one step of its birth, so none counts twice.
  for (int step = 0; step < 60; ++step) {
    for (const auto& p : flash->particles())
      if (p.age == 0) {
        ++born;
        EXPECT_DOUBLE_EQ(p.x, 25);
        EXPECT_DOUBLE_EQ(p.y, -40);
      }
    run(1.0 / 60);
  }
  EXPECT_EQ(born, 5);  // at 0, 0.2, 0.4, 0.6 and 0.8 s
  // The loop took one second, so this reaches 2.05 s with the system still present, and the next
  // run passes its end at 2.1 s.
  run(1.05);
  EXPECT_EQ(flash->layer(), layer);
  run(0.05);
  EXPECT_TRUE(systems().empty());
}

TEST_F(PowerupEffect, AttentionStarsRideWithTheFallingPieceThenStayWhereItWas) {
  auto piece = eng::Prop::make();
  piece->setLoc(100, 100);
  layer->insertProp(piece);
  helper->createSpecialAttentionEffect(piece, layer, 0, 0, 76, 76, 2);
  const auto stars = systemsOf("special-sparking/star")[0];
  EXPECT_EQ(stars->locationSource(), piece);
  piece->seekLoc(100, 252, 1, eng::Ease::Linear);
  run(1);
  // The piece covers 152 units in 60 steps, about 2.53 a step, which is how far the stars may
  // trail it.
  EXPECT_NEAR(stars->loc().y, 252, 152.0 / 60 + 1e-6);  // at most one step behind the piece
  run(0.1);
  EXPECT_DOUBLE_EQ(stars->loc().y, 252);
  for (const auto& p : stars->particles()) {
    // Particle positions are relative to the system, which sits on the piece, so the bound is half
    // the width of 76.
    EXPECT_LE(std::abs(p.x), 38);
    EXPECT_LT(p.dy, 0);  // rising
  }
  EXPECT_GE(stars->liveCount(), 2);
  EXPECT_LE(stars->liveCount(), 4);
  run(0.9);
  // The stars' two seconds are up. Moving the piece away now shows that they have let go of it and
  // kept its last place.
  piece->setLoc(0, 0);
  run(0.5);
  EXPECT_EQ(stars->locationSource(), nullptr);
  EXPECT_NEAR(stars->loc().y, 252, 1e-6);
  run(1.6);  // 4.1 s
  EXPECT_EQ(systemsOf("star").size(), 0u);
}

// The stars take their position from the piece, so a null one must end the call before any system
// is made.
TEST_F(PowerupEffect, AttentionStarsWithoutAPieceSpriteBuildNothing) {
  helper->createSpecialAttentionEffect(nullptr, layer, 0, 0, 76, 76, 2);
  EXPECT_TRUE(systems().empty());
}

}  // namespace
}  // namespace vantor::testing
