/*
 * Runs particle systems in the engine's fixed steps and checks them through particle fields, live
 * counts and recorded draws. The fixture builds a started system on a layer from a pair of
 * scripts: the birth script fills a particle's registers, and the frame script turns them into
 * sprite attributes, first at birth and then as the steps go on. Sixty steps make a second, so
 * lifetimes and emitter intervals come out as whole numbers of steps.
 */
#include <gtest/gtest.h>

#include "eng/core/Action.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/particles/ParticleEmitter.hpp"
#include "eng/particles/ParticleSystem.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::ParticleExpr;
using eng::SpriteAttr;

class ParticleSystemTest : public vantor::testing::GfxFixture {
 protected:
  // A started system of `pool` particles on a layer, drawing a 20-unit white quad.
  std::shared_ptr<eng::ParticleSystem> makeSystem(int pool, double life,
                                                  const eng::ParticleScriptBuilder& scripts) {
    auto system = eng::ParticleSystem::make();
    // Particles cap the births and sprites cap the drawing; with both at `pool`, neither limit
    // hides the other until a test changes one.
    system->reserveParticles(pool);
    system->reserveSprites(pool);
    auto deck = eng::QuadDeck::make();
    deck->setRect({-10, -10, 10, 10});
    deck->setTexture(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
    system->setDeck(deck);
    auto state = eng::ParticleState::make();
    // Equal bounds leave no spread in the lifetime, so a test can name the step on which a
    // particle ends.
    state->setTerm(life, life);
    state->setInitScript(scripts.birthScript());
    state->setRenderScript(scripts.frameScript());
    system->setState(state);
    system->start();
    layer->insertProp(system);
    return system;
  }
  void SetUp() override {
    GfxFixture::SetUp();
    layer = addLayer();
  }
  std::shared_ptr<eng::Layer> layer;
};

// A sprite with no attributes set, for tests that look at counts and positions and not at the
// sprite's look.
eng::ParticleScriptBuilder spriteOnly() {
  eng::ParticleScriptBuilder b;
  b.sprite();
  return b;
}

TEST_F(ParticleSystemTest, PoolCapsBirthsAndParticlesEndWithTheirLife) {
  auto system = makeSystem(3, 0.5, spriteOnly());
  // surge returns the number of births it managed, here three of the five asked for, and 0 once
  // the pool is full.
  EXPECT_EQ(system->surge(5, 0, 0), 3);
  EXPECT_EQ(system->surge(1, 0, 0), 0);
  engine().step(29);
  EXPECT_EQ(system->liveCount(), 3);
  engine().step(1);  // 30 steps are exactly 0.5 s
  EXPECT_EQ(system->liveCount(), 0);
  // Ended particles give their places back to the pool.
  EXPECT_EQ(system->surge(2, 0, 0), 2);
}

TEST_F(ParticleSystemTest, PerFrameScriptReadsEachParticlesOwnBirthValuesAndEasesOverItsLife) {
  eng::ParticleScriptBuilder b;
  b.init("rSize", ParticleExpr::uniform(1, 3));
  b.sprite()
      .set(SpriteAttr::ScaleX, ParticleExpr::ease(b.value("rSize"), 0))
      .set(SpriteAttr::Opacity, ParticleExpr::ease(1, 0.5, eng::Ease::EaseOut))
      .set(SpriteAttr::X, ParticleExpr::spriteX() + 100);
  auto system = makeSystem(4, 1, b);
  system->surge(4, 5, 7);
  std::vector<double> born;
  for (const auto& p : system->particles()) {
    // Registers are numbered in the order the builder names its values, so rSize is reg[0].
    born.push_back(p.reg[0]);
    EXPECT_GE(p.reg[0], 1);
    EXPECT_LE(p.reg[0], 3);
    EXPECT_DOUBLE_EQ(p.sprite.scaleX, p.reg[0]);  // the first frame is drawn at birth
    EXPECT_DOUBLE_EQ(p.sprite.x, 105);
  }
  engine().step(30);
  for (size_t i = 0; i < born.size(); ++i) {
    const auto& p = system->particles()[i];
    // Thirty steps are half of the one-second life, so the ease from rSize to 0 has come halfway.
    EXPECT_NEAR(p.sprite.scaleX, born[i] / 2, 1e-9);
    // Ease-out has covered 0.75 of the way at half-life, so the opacity is 1 - 0.5 * 0.75 = 0.625.
    EXPECT_NEAR(p.sprite.color.a, 1 - 0.5 * 0.75, 1e-9);  // ease-out at half-life
    EXPECT_DOUBLE_EQ(p.reg[0], born[i]);
  }
}

TEST_F(ParticleSystemTest, ForcesAndScriptedVelocityMoveTheParticle) {
  eng::ParticleScriptBuilder b;
  b.sprite().setVelocityX(60);
  auto system = makeSystem(1, 10, b);
  auto force = eng::ParticleForce::make();
  force->setLinear(0, 120);
  system->state()->pushForce(force);
  system->surge(1, 0, 0);
  // The scripted velocity acts on x and the force on y, so one second of steps shows them
  // separately: 60 units along x, and a speed of 120 along y.
  engine().step(60);
  const auto& p = system->particles()[0];
  EXPECT_NEAR(p.x, 60, 1e-6);
  // The exact fall is 120 / 2 = 60. Speed grows by 2 per step, so summing over sixty steps lands
  // at 59 or 61, depending on whether position or speed is advanced first; the tolerance admits
  // both.
  EXPECT_NEAR(p.y, 60, 1.5);  // y = a t^2 / 2 in steps
  EXPECT_NEAR(p.dy, 120, 1e-6);
}

TEST_F(ParticleSystemTest, RandomVectorHasItsLengthAndAngleFollowsIt) {
  eng::ParticleScriptBuilder b;
  // Equal bounds fix the length at 500 and leave the direction random. The components take
  // registers 0 and 1, and rRot takes register 2.
  b.initRandomVector("rDx", "rDy", 500, 500);
  b.init("rRot", ParticleExpr::angle(b.value("rDx"), b.value("rDy")));
  auto system = makeSystem(20, 1, b);
  system->surge(20, 0, 0);
  for (const auto& p : system->particles()) {
    EXPECT_NEAR(std::hypot(p.reg[0], p.reg[1]), 500, 1e-9);
    EXPECT_NEAR(p.reg[2], std::atan2(p.reg[1], p.reg[0]) * 180 / M_PI, 1e-9);
  }
}

TEST_F(ParticleSystemTest, UpdatesFreezeWhileTheRootIsSetAsideAndGoOnAfter) {
  auto system = makeSystem(1, 1, spriteOnly());
  auto emitter = eng::ParticleEmitter::make();
  emitter->setSystem(system);
  emitter->setFrequency(0.1, 0.1);
  emitter->setEmission(1, 1);
  // Raises the pool from makeSystem's single particle, so that the emitter's births are not
  // capped.
  system->reserveParticles(50);
  emitter->start();
  engine().step(30);
  const int before = system->liveCount();
  // This pointer keeps the old root, and the actions under it, alive while an empty group stands
  // in. The 600 steps are ten times the particles' life, so an unchanged count shows that they did
  // not age.
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  engine().step(600);
  EXPECT_EQ(system->liveCount(), before);
  // One tick at the start and five more in thirty steps, at six steps per 0.1 s interval.
  EXPECT_EQ(emitter->ticks(), 6);
  engine().setRoot(frozen);
  engine().step(6);
  EXPECT_EQ(emitter->ticks(), 7);
}

TEST_F(ParticleSystemTest, EmitterTicksAtItsStartAndEveryIntervalWithinItsRectangle) {
  auto system = makeSystem(50, 10, spriteOnly());
  auto emitter = eng::ParticleEmitter::make();
  emitter->setSystem(system);
  emitter->setRect({-10, 20, 10, 40});
  emitter->setEmission(3, 3);
  emitter->setFrequency(0.05, 0.05);
  emitter->start();
  EXPECT_EQ(system->liveCount(), 3);
  // 0.05 s is three steps, so the second batch of three is due exactly here.
  engine().step(3);
  EXPECT_EQ(system->liveCount(), 6);
  for (const auto& p : system->particles()) {
    EXPECT_TRUE((eng::Rect{-10, 20, 10, 40}.contains(p.x, p.y)));
  }
  emitter->stop();
  // With a life of ten seconds no particle ends in this half second, so an unchanged count means
  // that no births followed the stop.
  engine().step(30);
  EXPECT_EQ(system->liveCount(), 6);
}

TEST_F(ParticleSystemTest, ActionsEndOnceNothingHoldsTheSystem) {
  auto system = makeSystem(5, 1, spriteOnly());
  auto emitter = eng::ParticleEmitter::make();
  emitter->setSystem(system);
  emitter->start();
  // The layer and the local pointer both let go of the system; neither the emitter nor a running
  // action may keep it going after that.
  layer->removeProp(system);
  system.reset();
  engine().step(2);
  EXPECT_FALSE(emitter->isActive());
  EXPECT_EQ(engine().root()->childCount(), 0u);
}

TEST_F(ParticleSystemTest, SpritesDrawTheQuadPlacedTurnedScaledAndTinted) {
  eng::ParticleScriptBuilder b;
  b.sprite()
      .set(SpriteAttr::ScaleX, 2)
      .set(SpriteAttr::Rot, 90)
      .set(SpriteAttr::Red, 0.5)
      .set(SpriteAttr::Opacity, 0.5);
  auto system = makeSystem(2, 1, b);
  system->surge(1, 100, 0);
  system->setBlendMode(eng::BlendMode::additive());
  const auto draws = recordFrame().drawsOf(system.get());
  ASSERT_EQ(draws.size(), 1u);
  // The box starts inside out, so the first vertex united with it sets all four sides.
  eng::Rect box{1e9, 1e9, -1e9, -1e9};
  for (const auto& v : draws[0]->vertices)
    box = box.united({v.x, v.y, v.x, v.y});
  // Turned a quarter, the 40-by-20 sprite stands 20 wide and 40 high around (100, 0).
  const double cx = display().width() / 2.0 + 100, cy = display().height() / 2.0;
  EXPECT_NEAR(box.xMin, cx - 10, 1e-6);
  EXPECT_NEAR(box.yMax, cy + 20, 1e-6);
  // Added with a source factor of one, the colour is weighted by the opacity.
  EXPECT_NEAR(draws[0]->vertices[0].color.r, 0.25, 1e-9);
  // Green was not set and stands at one, so the opacity alone halves it; red is 0.5 * 0.5.
  EXPECT_NEAR(draws[0]->vertices[0].color.g, 0.5, 1e-9);
  EXPECT_EQ(draws[0]->blend, eng::BlendMode::additive());
}

TEST_F(ParticleSystemTest, SpriteReserveCapsTheDrawsAndClearSpritesEmptiesTheSystem) {
  auto system = makeSystem(5, 1, spriteOnly());
  system->reserveSprites(2);
  system->surge(5, 0, 0);
  // The sprites of one texture go out together: one draw of two quads.
  const auto draws = recordFrame().drawsOf(system.get());
  ASSERT_EQ(draws.size(), 1u);
  // Two of the five live particles are drawn, each quad as two triangles with six vertices.
  EXPECT_EQ(draws[0]->vertices.size(), 2u * 6);
  system->clearSprites();
  EXPECT_EQ(recordFrame().drawsOf(system.get()).size(), 0u);
}

TEST_F(ParticleSystemTest, LocationFollowsItsSourceUntilUnlinkedOrGone) {
  auto system = makeSystem(1, 1, spriteOnly());
  auto piece = eng::Prop::make();
  piece->setLoc(30, 40);
  system->setLocationSource(piece);
  // Linking places the system at once; later moves of the source are picked up by a step.
  EXPECT_DOUBLE_EQ(system->loc().y, 40);
  piece->setLoc(30, 90);
  engine().step();
  EXPECT_DOUBLE_EQ(system->loc().y, 90);
  // Once the test has let go of the source, a further step must leave the system at the last place
  // it took.
  piece.reset();
  engine().step();
  EXPECT_DOUBLE_EQ(system->loc().y, 90);
}

}  // namespace
