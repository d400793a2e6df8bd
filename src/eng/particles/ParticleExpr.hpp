#pragma once
// A value of a particle script: a constant, a named value, a uniform draw, a value eased over the
// particle's life, the sprite's current position, and sums, differences and products of these.
#include <functional>
#include <vector>

#include "eng/core/Ease.hpp"
#include "eng/particles/Particle.hpp"
#include "eng/particles/ParticleProgram.hpp"

namespace eng {

class Random;

// What an expression reads while a script runs.
struct ParticleEval {
  const Particle& particle;
  const ParticleSprite& sprite;
  Random& random;
};

class ParticleExpr {
 public:
  using Fn = std::function<double(const ParticleEval&)>;
  ParticleExpr(double constant);  // NOLINT: constants read naturally
  explicit ParticleExpr(Fn fn);
  // Evaluates the expression alone (scripts run their compiled program instead).
  double operator()(const ParticleEval& e) const;

  // A real drawn uniformly in [lo, hi] each time the expression is evaluated (cosmetic stream).
  static ParticleExpr uniform(double lo, double hi);
  static ParticleExpr reg(int index);
  // from + (to − from) × c(t), t the particle's age over its life, c the ease curve.
  static ParticleExpr ease(ParticleExpr from, ParticleExpr to, Ease curve = Ease::Linear);
  // The sprite's x and y as set so far in this frame (the particle's position unless changed).
  static ParticleExpr spriteX();
  static ParticleExpr spriteY();
  // The direction of (x, y) in degrees (positive turns +x toward +y).
  static ParticleExpr angle(ParticleExpr x, ParticleExpr y);

  friend ParticleExpr operator+(ParticleExpr a, ParticleExpr b);
  friend ParticleExpr operator-(ParticleExpr a, ParticleExpr b);
  friend ParticleExpr operator*(ParticleExpr a, ParticleExpr b);

  // The expression as postfix steps.
  const ParticleProgram& program() const { return program_; }

 private:
  explicit ParticleExpr(const ParticleOp& op);
  // A constant is held as its value, and what is made of constants alone is worked out once:
  // every particle runs its script every frame.
  bool isConstant() const;
  double constant() const { return program_.ops.front().a; }
  // The operands' programs one after the other (in the order they are evaluated), then `op`.
  static ParticleExpr combine(const ParticleExpr& first, const ParticleExpr& second,
                              const ParticleOp& op);

  ParticleProgram program_;
};

}  // namespace eng
