/*
 * Turns a particle description into an engine particle state made of two scripts. The birth script
 * draws each particle's random values into named registers; the frame script reads them back with
 * the particle's age and progress to compute velocity, size, rotation and colour. Frames draw
 * nothing new, so a particle follows one smooth course through its life.
 */
#include "flx/particles/PexScript.hpp"

#include <algorithm>
#include <cmath>

#include "eng/core/Random.hpp"

namespace fl {
namespace {

using eng::ParticleEval;
using eng::ParticleExpr;

// value ± variance, drawn once.
ParticleExpr around(double value, double variance) {
  return ParticleExpr::uniform(value - variance, value + variance);
}

// From the register `from` to `to` over the particle's life.
ParticleExpr overLife(int from, int to) {
  // Register indexes are captured by value, since the expression runs long after this call. With
  // 10 and 30 in the registers, progress 0.25 gives 10 + 20 * 0.25 = 15.
  return ParticleExpr([from, to](const ParticleEval& e) {
    const double a = e.particle.reg[from], b = e.particle.reg[to];
    return a + (b - a) * e.particle.progress();
  });
}

}  // namespace

// The seven values initialised here match kScriptRegisters in PexReader.cpp, which becomes
// particleDataSize; adding or removing one means changing both.
std::shared_ptr<eng::ParticleState> pexParticleState(const PexDescription& d) {
  eng::ParticleScriptBuilder b;
  // The tools' angles turn up the screen; ours turn down it.
  b.init("dir", around(-d.angle, d.angleVariance) * (M_PI / 180));
  b.init("speed", around(d.speed, d.speedVariance));
  b.init("size0", around(d.startSize, d.startSizeVariance));
  b.init("size1", around(d.finishSize, d.finishSizeVariance));
  b.init("rot0", around(d.rotationStart, d.rotationStartVariance));
  b.init("rot1", around(d.rotationEnd, d.rotationEndVariance));
  // One jitter for all channels, so a particle's colours vary together.
  b.init("jitter", ParticleExpr::uniform(-1, 1));

  const int dir = b.reg("dir"), speed = b.reg("speed"), jitter = b.reg("jitter");
  // A copy, so the velocity expressions do not refer to the caller's description once this
  // function has returned.
  const eng::Vec2 g = d.gravity;
  b.sprite();
  // Velocity after the gravity of the particle's age so far.
  b.setVelocityX(ParticleExpr([=](const ParticleEval& e) {
    return e.particle.reg[speed] * std::cos(e.particle.reg[dir]) + g.x * e.particle.age;
  }));
  // An angle of 90 and speed of 100 give a start of -100, up the screen in y-down coordinates; a
  // gravity y of 50 brings it to 0 at age 2.
  b.setVelocityY(ParticleExpr([=](const ParticleEval& e) {
    return e.particle.reg[speed] * std::sin(e.particle.reg[dir]) + g.y * e.particle.age;
  }));
  const ParticleExpr size = overLife(b.reg("size0"), b.reg("size1"));
  b.set(eng::SpriteAttr::ScaleX, size);
  b.set(eng::SpriteAttr::ScaleY, size);
  b.set(eng::SpriteAttr::Rot, overLife(b.reg("rot0"), b.reg("rot1")));

  // The member pointer picks the channel, and its four numbers are copied into the expression. The
  // same jitter shifts both ends: 0.5 with variance 0.2 starts at 0.3 for jitter -1 and at 0.7 for
  // jitter 1. The result is not clamped here.
  auto channel = [&](double eng::Color::*c) {
    const double from = d.startColor.*c, fromVar = d.startColorVariance.*c;
    const double to = d.finishColor.*c, toVar = d.finishColorVariance.*c;
    return ParticleExpr([=](const ParticleEval& e) {
      const double j = e.particle.reg[jitter];
      const double a = from + fromVar * j, z = to + toVar * j;
      return a + (z - a) * e.particle.progress();
    });
  };
  b.set(eng::SpriteAttr::Red, channel(&eng::Color::r));
  b.set(eng::SpriteAttr::Green, channel(&eng::Color::g));
  b.set(eng::SpriteAttr::Blue, channel(&eng::Color::b));
  b.set(eng::SpriteAttr::Opacity, channel(&eng::Color::a));

  auto state = eng::ParticleState::make();
  // The variance may exceed the lifespan, so the lower bound stops at 0: 1 second with variance 2
  // gives a term from 0 to 3.
  state->setTerm(std::max(0.0, d.lifespan - d.lifespanVariance), d.lifespan + d.lifespanVariance);
  state->setInitScript(b.birthScript());
  state->setRenderScript(b.frameScript());
  return state;
}

}  // namespace fl
