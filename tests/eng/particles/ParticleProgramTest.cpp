#include <gtest/gtest.h>

#include <cmath>

#include "eng/core/Random.hpp"
#include "eng/particles/ParticleScript.hpp"

namespace {

using eng::ParticleExpr;
using eng::SpriteAttr;

// Draws and operands come in the order the expressions name them: the left operand first, an
// angle's x before its y, an ease's start before its end.
TEST(ParticleProgramTest, ValuesAndDrawsComeInTheOrderWritten) {
  eng::Random reference(7);
  const double u1 = reference.unit(), u2 = reference.unit(), u3 = reference.unit();
  const double u4 = reference.unit(), u5 = reference.unit(), u6 = reference.unit();

  eng::ParticleScriptBuilder b;
  b.init("product", ParticleExpr::uniform(0, 1) * ParticleExpr::uniform(10, 11))
      .init("difference", ParticleExpr::uniform(0, 1) - ParticleExpr::uniform(10, 11))
      .init("angle", ParticleExpr::angle(ParticleExpr::uniform(1, 2), ParticleExpr::uniform(3, 4)));
  eng::Particle p;
  eng::Random random(7);
  b.birthScript()->run(p, random);
  EXPECT_EQ(p.reg[0], (0 + (1 - 0) * u1) * (10 + (11 - 10) * u2));
  EXPECT_EQ(p.reg[1], (0 + (1 - 0) * u3) - (10 + (11 - 10) * u4));
  EXPECT_EQ(p.reg[2], std::atan2(3 + (4 - 3) * u6, 1 + (2 - 1) * u5) * 180.0 / M_PI);
}

// Each way a step may be folded into the one before gives the value of the steps apart, and an
// expression deeper than the small stack still evaluates.
TEST(ParticleProgramTest, FoldedAndDeepExpressionsKeepTheirValues) {
  eng::ParticleScriptBuilder b;
  const ParticleExpr size = b.value("size"), spin = b.value("spin");
  b.sprite()
      .set(SpriteAttr::ScaleX, ParticleExpr::ease(size, 0.5, eng::Ease::EaseOut))
      .set(SpriteAttr::ScaleY, ParticleExpr::ease(0.25, size))
      .set(SpriteAttr::Rot, spin)
      .set(SpriteAttr::Red, 0.75)
      .set(SpriteAttr::Opacity, ParticleExpr::ease(1, 0, eng::Ease::Smooth))
      .setVelocityX(ParticleExpr::ease(spin, size) + ParticleExpr::spriteX());
  ParticleExpr deep = size;
  for (int i = 0; i < 40; ++i)
    deep = size + (spin * deep);
  b.set(SpriteAttr::Y, deep);

  eng::Particle p;
  p.reg[0] = 3, p.reg[1] = 0.5;
  p.age = 0.25, p.life = 1;
  p.sprite.x = 9;
  eng::Random random(1);
  b.frameScript()->run(p, random);

  const double t = 0.25;
  EXPECT_TRUE(p.drawsSprite);
  EXPECT_EQ(p.sprite.scaleX, 3 + (0.5 - 3) * eng::applyEase(eng::Ease::EaseOut, t));
  EXPECT_EQ(p.sprite.scaleY, 0.25 + (3 - 0.25) * t);
  EXPECT_EQ(p.sprite.rot, 0.5);
  EXPECT_EQ(p.sprite.color.r, 0.75);
  EXPECT_EQ(p.sprite.color.a, 1 + (0 - 1) * eng::applyEase(eng::Ease::Smooth, t));
  EXPECT_EQ(p.dx, 0.5 + (3 - 0.5) * t + 9);
  double expected = 3;
  for (int i = 0; i < 40; ++i)
    expected = 3 + (0.5 * expected);
  EXPECT_EQ(p.sprite.y, expected);
}

TEST(ParticleProgramTest, ANamedValueOutsideTheParticleIsRefused) {
  EXPECT_THROW(ParticleExpr::reg(eng::kParticleRegisters), std::out_of_range);
  EXPECT_THROW(ParticleExpr::reg(-1), std::out_of_range);
}

}  // namespace
