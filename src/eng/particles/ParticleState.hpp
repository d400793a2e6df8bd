#pragma once
// How the particles of a system live: a life range, a birth script, a per-frame script and
// constant forces.
#include <memory>
#include <vector>

#include "eng/particles/ParticleForce.hpp"
#include "eng/particles/ParticleScript.hpp"

namespace eng {

class ParticleState {
 public:
  static std::shared_ptr<ParticleState> make() { return std::make_shared<ParticleState>(); }

  // Each particle lives a uniform random time in [minSeconds, maxSeconds].
  void setTerm(double minSeconds, double maxSeconds);
  double minTerm() const { return minTerm_; }
  double maxTerm() const { return maxTerm_; }
  void setInitScript(std::shared_ptr<const ParticleScript> script) { init_ = std::move(script); }
  void setRenderScript(std::shared_ptr<const ParticleScript> script) {
    render_ = std::move(script);
  }
  const std::shared_ptr<const ParticleScript>& initScript() const { return init_; }
  const std::shared_ptr<const ParticleScript>& renderScript() const { return render_; }
  void pushForce(std::shared_ptr<ParticleForce> force) { forces_.push_back(std::move(force)); }
  const std::vector<std::shared_ptr<ParticleForce>>& forces() const { return forces_; }

  // A newborn particle: its life, its birth values and the sprite of its first frame.
  void birth(Particle& p, Random& random) const;
  // Ages each particle by dt, then moves it (forces, then velocity) and runs the per-frame
  // script; the particles whose life is over leave, the others keep their order.
  void step(std::vector<Particle>& particles, double dt, Random& random) const;

 private:
  void render(Particle& p, Random& random) const;

  double minTerm_ = 1, maxTerm_ = 1;
  std::shared_ptr<const ParticleScript> init_;
  std::shared_ptr<const ParticleScript> render_;
  std::vector<std::shared_ptr<ParticleForce>> forces_;
};

}  // namespace eng
