/*
 * Describes how the particles of each effect part move, turn, scale and fade. Every function fills
 * one builder: init draws named values at a particle's birth, and the sprite settings read them
 * back on each frame, mostly as eases over its life. Both scripts then come out of the same
 * builder. Nothing is kept between calls, so the caller does the caching, and the adjusted
 * distances stay fixed in the scripts it holds.
 */
#include "effects/EffectScripts.hpp"

#include "base/Scalers.hpp"
#include "base/WLP.hpp"

namespace vantor::effectScripts {
namespace {

using eng::Ease;
using eng::ParticleExpr;
using eng::ParticleScriptBuilder;
using eng::SpriteAttr;
using E = ParticleExpr;

ScriptPair done(const ParticleScriptBuilder& b) {
  return {b.birthScript(), b.frameScript()};
}

// Sets both axes from one expression. Like tint, it goes on with the sprite the builder is at, so
// each caller calls b.sprite() first.
void scale(ParticleScriptBuilder& b, const ParticleExpr& both) {
  b.set(SpriteAttr::ScaleX, both).set(SpriteAttr::ScaleY, both);
}

void tint(ParticleScriptBuilder& b, const eng::Color& c) {
  b.set(SpriteAttr::Red, c.r).set(SpriteAttr::Green, c.g).set(SpriteAttr::Blue, c.b);
}

// Starts up to `far` units off the centre on each axis (more often near it), converges on it and
// turns to a random angle over its life.
void converging(ParticleScriptBuilder& b, double nearReach, double farReach) {
  // The offset is a reach times a factor from -1 to 1: a reach of 160 and a factor of -0.5 start
  // the fragment 80 units to the negative side.
  const double lo = base::layoutIPhoneAdjust(nearReach), hi = base::layoutIPhoneAdjust(farReach);
  b.init("rX", E::uniform(lo, hi) * E::uniform(-1, 1))
      .init("rY", E::uniform(lo, hi) * E::uniform(-1, 1))
      .init("rRot", E::uniform(-360, 360));
  // Only the drawn sprite is offset; the particle's own position is the end point of both eases
  // and isn't changed here.
  b.sprite()
      .set(SpriteAttr::X, E::ease(E::spriteX() + b.value("rX"), E::spriteX()))
      .set(SpriteAttr::Y, E::ease(E::spriteY() + b.value("rY"), E::spriteY()))
      .set(SpriteAttr::Rot, E::ease(0, b.value("rRot")));
}

}  // namespace

// Only the frame script may depend on the colour, because the cache shares one birth script among
// all the pull colours.
ScriptPair pull(const eng::Color& color) {
  ParticleScriptBuilder b;
  b.init("rSize", 1.5);
  b.sprite().set(SpriteAttr::Rot, E::ease(0, -360));
  scale(b, E::ease(b.value("rSize"), 0));
  tint(b, color);
  return done(b);
}

ScriptPair implodingDebris(double nearReach, double farReach) {
  ParticleScriptBuilder b;
  converging(b, nearReach, farReach);
  return done(b);
}

ScriptPair dust(const eng::Color& color) {
  ParticleScriptBuilder b;
  converging(b, 180, 200);
  tint(b, color);
  b.set(SpriteAttr::Opacity, E::ease(1, 0.3));
  return done(b);
}

ScriptPair fallingDebris() {
  ParticleScriptBuilder b;
  // Negative y is up. A start speed between -600 and 100 sends most fragments up first, and the
  // ease towards 4000 then turns them downwards.
  b.init("rDx", E::uniform(base::layoutIPhoneAdjust(-400), base::layoutIPhoneAdjust(400)))
      .init("rDy", E::uniform(base::layoutIPhoneAdjust(-600), base::layoutIPhoneAdjust(100)))
      .init("rRot", E::uniform(-360, 360));
  b.sprite()
      .setVelocityX(b.value("rDx"))
      .setVelocityY(E::ease(b.value("rDy"), base::layoutIPhoneAdjust(4000), Ease::EaseOut))
      .set(SpriteAttr::Rot, E::ease(b.value("rRot"), 0));
  return done(b);
}

ScriptPair stoneCircle() {
  ParticleScriptBuilder b;
  b.init("rSize", 1);
  b.sprite();
  scale(b, E::ease(0.1, b.value("rSize")));
  b.set(SpriteAttr::Opacity, E::ease(1, 0.01));
  return done(b);
}

// The size multiplies the quad: on one reaching 64 units from its centre, size 2 ends at 128 and
// size 4 at 256.
ScriptPair wave(double size) {
  ParticleScriptBuilder b;
  b.init("rSizeX", size).init("rSizeY", size).init("rRot", E::uniform(-90, 90));
  b.sprite()
      .set(SpriteAttr::Rot, b.value("rRot"))
      .set(SpriteAttr::ScaleX, E::ease(0.01, b.value("rSizeX")))
      .set(SpriteAttr::ScaleY, E::ease(0.01, b.value("rSizeY")))
      .set(SpriteAttr::Opacity, E::ease(1, 0, Ease::EaseOut));
  return done(b);
}

ScriptPair explosion() {
  ParticleScriptBuilder b;
  // The drift eases to 0, so the sprites spread a little and then hang in place while they fade.
  const double drift = base::layoutIPhoneAdjust(30);
  b.init("rSize", E::uniform(1, 2))
      .init("rRot", E::uniform(-180, 180))
      .init("rDx", E::uniform(-drift, drift))
      .init("rDy", E::uniform(-drift, drift));
  b.sprite()
      .setVelocityX(E::ease(b.value("rDx"), 0))
      .setVelocityY(E::ease(b.value("rDy"), 0))
      .set(SpriteAttr::Rot, b.value("rRot"));
  scale(b, b.value("rSize"));
  b.set(SpriteAttr::Opacity, E::ease(0.6, 0, Ease::EaseOut));
  return done(b);
}

ScriptPair core() {
  ParticleScriptBuilder b;
  // Two separate angles give each sprite its own direction and amount of turn, anything up to 360
  // degrees.
  b.init("rSize", E::uniform(0.75, 1))
      .init("rRot1", E::uniform(-180, 180))
      .init("rRot2", E::uniform(-180, 180));
  b.sprite().set(SpriteAttr::Rot, E::ease(b.value("rRot1"), b.value("rRot2")));
  scale(b, b.value("rSize"));
  b.set(SpriteAttr::Opacity, E::ease(1, 0));
  return done(b);
}

ScriptPair spark() {
  ParticleScriptBuilder b;
  b.init("rSize", 1.25);
  b.sprite();
  scale(b, E::ease(b.value("rSize"), 0.01));
  b.set(SpriteAttr::Opacity, E::ease(1, 0.3));
  return done(b);
}

ScriptPair specialSpark() {
  ParticleScriptBuilder b;
  // Both bounds are negative, so the stars rise at a steady speed.
  b.init("rDy", E::uniform(base::layoutIPhoneAdjust(-150), base::layoutIPhoneAdjust(-100)))
      .init("rRot", E::uniform(-180, 180))
      .init("rSize", E::uniform(0.5, 1));
  b.sprite().setVelocityY(b.value("rDy")).set(SpriteAttr::Rot, E::ease(0, b.value("rRot")));
  scale(b, E::ease(b.value("rSize"), 0));
  b.set(SpriteAttr::Opacity, E::ease(1, 0.5));
  return done(b);
}

ScriptPair atomicLight() {
  ParticleScriptBuilder b;
  // On the ray quad, 128 units square, these ranges give rays 64 to 128 wide and 256 to 512 long.
  b.init("rSizeX", E::uniform(0.5, 1))
      .init("rSizeY", E::uniform(2, 4))
      .init("rRot", E::uniform(-360, 360));
  b.sprite()
      .set(SpriteAttr::Rot, b.value("rRot"))
      .set(SpriteAttr::ScaleX, b.value("rSizeX"))
      .set(SpriteAttr::ScaleY, b.value("rSizeY"))
      .set(SpriteAttr::Opacity, E::ease(1, 0.6, Ease::EaseOut));
  return done(b);
}

ScriptPair atomicSpark() {
  ParticleScriptBuilder b;
  const double speed = base::layoutIPhoneAdjust(500);
  // The rotation is worked out from the velocity drawn just before it, so the two inits can't be
  // swapped. The 3 to 1 scale then stretches the spark along its turned X axis.
  b.initRandomVector("rDx", "rDy", speed, speed)
      .init("rRot", E::angle(b.value("rDx"), b.value("rDy")));
  b.sprite()
      .setVelocityX(b.value("rDx"))
      .setVelocityY(b.value("rDy"))
      .set(SpriteAttr::Rot, b.value("rRot"))
      .set(SpriteAttr::ScaleX, 3)
      .set(SpriteAttr::ScaleY, 1);
  tint(b, {0.8, 0.8, 0.8, 1});
  b.set(SpriteAttr::Opacity, E::ease(1, 0.3, Ease::EaseOut));
  return done(b);
}

ScriptPair atomicWave() {
  ParticleScriptBuilder b;
  b.sprite();
  // At a global scale of 1, a quad reaching 128 units from its centre ends 5120 units out.
  scale(b, E::ease(0, 40 * base::GLOBAL_SCALE_Y()));
  tint(b, {1, 0.5, 0.5, 1});
  b.set(SpriteAttr::Opacity, E::ease(1, 0, Ease::EaseOut));
  return done(b);
}

// As with pull, the cache shares one birth script among all the indices, so the colour must stay
// out of it.
ScriptPair spread(const eng::Color& color) {
  ParticleScriptBuilder b;
  b.init("rSize", 1.1);
  b.sprite();
  scale(b, E::ease(0.5, b.value("rSize")));
  tint(b, color);
  b.set(SpriteAttr::Opacity, E::ease(1, 0));
  return done(b);
}

}  // namespace vantor::effectScripts
