/*
 * Gives particles their life and moves them frame by frame. Birth and step both end in render,
 * which makes a new sprite at the particle's position before the script changes it, so sprite
 * settings do not carry over between frames, while named values do.
 */
#include "eng/particles/ParticleState.hpp"

#include "eng/core/Random.hpp"
#include "eng/core/Timer.hpp"

namespace eng {

void ParticleState::setTerm(double minSeconds, double maxSeconds) {
  minTerm_ = std::min(minSeconds, maxSeconds);
  maxTerm_ = std::max(minSeconds, maxSeconds);
}

void ParticleState::birth(Particle& p, Random& random) const {
  p.age = 0;
  p.life = minTerm_ + (maxTerm_ - minTerm_) * random.unit();
  p.reg.fill(0);
  // Must come before render, whose script may read these values.
  if (init_) init_->run(p, random);
  render(p, random);
}

void ParticleState::step(std::vector<Particle>& particles, double dt, Random& random) const {
  // Stepped and kept in place, the way erase_if keeps the survivors in order.
  auto kept = particles.begin();
  for (Particle& p : particles) {
    p.age += dt;
    if (p.age >= p.life - kTimeEpsilon) continue;
    for (const auto& force : forces_) {
      // Velocity changes before position: at rest, with acceleration 4 and dt 0.5, a particle
      // gains speed 2 and moves 1.
      p.dx += force->linear().x * dt;
      p.dy += force->linear().y * dt;
    }
    p.x += p.dx * dt;
    p.y += p.dy * dt;
    render(p, random);
    if (&*kept != &p) *kept = p;
    ++kept;
  }
  particles.erase(kept, particles.end());
}

void ParticleState::render(Particle& p, Random& random) const {
  p.sprite = ParticleSprite{};
  p.sprite.x = p.x;
  p.sprite.y = p.y;
  p.drawsSprite = false;
  if (render_) render_->run(p, random);
}

}  // namespace eng
