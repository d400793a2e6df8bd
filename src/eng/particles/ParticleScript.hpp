#pragma once
// A particle script: steps run on one particle, at its birth (a birth script sets named values) or
// in every frame of its life (a per-frame script sets its sprite and velocity). Built in C++ with
// ParticleScriptBuilder, which compiles it to one flat program; nothing is parsed.
#include <map>
#include <memory>
#include <string>

#include "eng/particles/ParticleExpr.hpp"

namespace eng {

class ParticleScript {
 public:
  explicit ParticleScript(ParticleProgram program) : program_(std::move(program)) {}
  void run(Particle& p, Random& random) const { program_.run(p, random); }

 private:
  ParticleProgram program_;
};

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
  // Sets a named value, the velocity or an attribute of the sprite (`set` is the step doing it).
  ParticleScriptBuilder& setFrom(ParticleProgram& script, const ParticleExpr& value,
                                 ParticleOp set);

  std::map<std::string, int> names_;
  ParticleProgram birth_;
  ParticleProgram frame_;
};

}  // namespace eng
