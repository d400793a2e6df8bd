#pragma once
// A particle script: steps run on one particle, at its birth (a birth script sets named values) or
// in every frame of its life (a per-frame script sets its sprite and velocity). Built in C++ with
// ParticleScriptBuilder; nothing is parsed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/particles/ParticleExpr.hpp"

namespace eng {

class ParticleScript {
 public:
  using Step = std::function<void(Particle&, Random&)>;
  explicit ParticleScript(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void run(Particle& p, Random& random) const;
  size_t size() const { return steps_.size(); }

 private:
  std::vector<Step> steps_;
};

enum class SpriteAttr { X, Y, ScaleX, ScaleY, Rot, Red, Green, Blue, Opacity };

// Builds the birth and per-frame scripts of one kind of particle together, so both agree on the
// register of each named value.
class ParticleScriptBuilder {
 public:
  // The register of a named value, given on first use; at most kParticleRegisters names.
  int reg(const std::string& name);
  ParticleExpr value(const std::string& name) { return ParticleExpr::reg(reg(name)); }

  // Birth script: sets a named value.
  ParticleScriptBuilder& init(const std::string& name, ParticleExpr value);
  // Birth script: a vector of random direction whose length lies in [minLength, maxLength].
  ParticleScriptBuilder& initRandomVector(const std::string& x, const std::string& y,
                                          double minLength, double maxLength);

  // Per-frame script: the particle draws one sprite this frame.
  ParticleScriptBuilder& sprite();
  ParticleScriptBuilder& set(SpriteAttr attr, ParticleExpr value);
  ParticleScriptBuilder& setVelocityX(ParticleExpr value);
  ParticleScriptBuilder& setVelocityY(ParticleExpr value);

  std::shared_ptr<const ParticleScript> birthScript() const;
  std::shared_ptr<const ParticleScript> frameScript() const;

 private:
  std::map<std::string, int> names_;
  std::vector<ParticleScript::Step> birth_;
  std::vector<ParticleScript::Step> frame_;
};

}  // namespace eng
