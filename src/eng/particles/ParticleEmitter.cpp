/*
 * Turns elapsed time into bursts of births. Each update adds dt to a running total and ticks once
 * for every interval that fits in it, with a new interval drawn after each tick. A tick asks the
 * system for one particle at a time, so that each gets its own place, speed and direction. The
 * setters sort their two bounds, so these may come in either order.
 */
#include "eng/particles/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>

#include "eng/core/Random.hpp"
#include "eng/core/Timer.hpp"
#include "eng/particles/ParticleSystem.hpp"

namespace eng {
namespace {

Random& cosmetic() {
  return random(Stream::Cosmetic);
}

double between(double lo, double hi) {
  return lo + (hi - lo) * cosmetic().unit();
}

}  // namespace

void ParticleEmitter::setLoc(double x, double y) {
  loc_ = {x, y};
  // tick prefers a rectangle to the point, so the point counts again only once the rectangle is
  // gone.
  rect_.reset();
}

void ParticleEmitter::setEmission(int least, int most) {
  minEmission_ = std::min(least, most);
  maxEmission_ = std::max(least, most);
}

void ParticleEmitter::setFrequency(double least, double most) {
  minFrequency_ = std::min(least, most);
  maxFrequency_ = std::max(least, most);
}

void ParticleEmitter::setMagnitude(double least, double most) {
  minMagnitude_ = std::min(least, most);
  maxMagnitude_ = std::max(least, most);
}

double ParticleEmitter::drawInterval() const {
  // A span of no time would tick without end within one update.
  return std::max(between(minFrequency_, maxFrequency_), kTimeEpsilon * 10);
}

void ParticleEmitter::onStart() {
  ticks_ = 0;
  elapsed_ = 0;
  tick();
  interval_ = drawInterval();
}

bool ParticleEmitter::onUpdate(double dt) {
  if (!system_.lock()) return true;
  elapsed_ += dt;
  // What is left carries over to the next update: at a fixed interval of 0.5, a dt of 1.2 ticks
  // twice and leaves 0.2.
  while (elapsed_ >= interval_ - kTimeEpsilon) {
    elapsed_ -= interval_;
    tick();
    interval_ = drawInterval();
  }
  return false;
}

void ParticleEmitter::tick() {
  auto system = system_.lock();
  if (!system) return;
  ++ticks_;
  const int count = cosmetic().range(minEmission_, maxEmission_);
  for (int i = 0; i < count; ++i) {
    Vec2 at = loc_;
    if (rect_) at = {between(rect_->xMin, rect_->xMax), between(rect_->yMin, rect_->yMax)};
    const double speed = between(minMagnitude_, maxMagnitude_);
    const double dir = cosmetic().unit() * 2 * M_PI;
    system->surge(1, at.x, at.y, std::cos(dir) * speed, std::sin(dir) * speed);
  }
}

}  // namespace eng
