/*
 * Builds expressions as postfix programs: a leaf is one step, and an operator joins its operands'
 * programs and puts its own step last. Operands that are both constant become a single step at
 * once. Called directly, an expression runs its program on a copy of the particle.
 */
#include "eng/particles/ParticleExpr.hpp"

#include <stdexcept>
#include <string>

namespace eng {
namespace {

ParticleOp valueOp(ParticleOpCode code, double a = 0, double b = 0, Ease curve = Ease::Linear) {
  ParticleOp op;
  op.code = code;
  op.curve = curve;
  op.a = a;
  op.b = b;
  return op;
}

}  // namespace

ParticleExpr::ParticleExpr(double constant)
    : ParticleExpr(valueOp(ParticleOpCode::Const, constant)) {}

ParticleExpr::ParticleExpr(Fn fn) {
  program_.addCall(std::move(fn));
}

ParticleExpr::ParticleExpr(const ParticleOp& op) {
  program_.add(op);
}

double ParticleExpr::operator()(const ParticleEval& e) const {
  // The program runs on a mutable particle and the caller's is const, hence the copy. The sprite
  // comes from e because SpriteX and SpriteY steps read the one inside the particle.
  Particle p = e.particle;
  p.sprite = e.sprite;
  return program_.run(p, e.random);
}

bool ParticleExpr::isConstant() const {
  return program_.ops.size() == 1 && program_.ops.front().code == ParticleOpCode::Const;
}

ParticleExpr ParticleExpr::combine(const ParticleExpr& first, const ParticleExpr& second,
                                   const ParticleOp& op) {
  ParticleExpr e = first;
  e.program_.append(second.program_);
  e.program_.add(op);
  return e;
}

ParticleExpr ParticleExpr::uniform(double lo, double hi) {
  return ParticleExpr(valueOp(ParticleOpCode::Uniform, lo, hi));
}

ParticleExpr ParticleExpr::reg(int index) {
  // Running a Reg step indexes the registers without a check, so a bad index has to be stopped
  // here.
  if (index < 0 || index >= kParticleRegisters)
    throw std::out_of_range("no particle value " + std::to_string(index));
  ParticleOp op = valueOp(ParticleOpCode::Reg);
  op.index = index;
  return ParticleExpr(op);
}

ParticleExpr ParticleExpr::ease(ParticleExpr from, ParticleExpr to, Ease curve) {
  // The result is one step but not a constant, since it still depends on the particle's age; a sum
  // with it is therefore not folded.
  if (from.isConstant() && to.isConstant())
    return ParticleExpr(valueOp(ParticleOpCode::EaseConst, from.constant(), to.constant(), curve));
  return combine(from, to, valueOp(ParticleOpCode::Ease, 0, 0, curve));
}

ParticleExpr ParticleExpr::spriteX() {
  return ParticleExpr(valueOp(ParticleOpCode::SpriteX));
}

ParticleExpr ParticleExpr::spriteY() {
  return ParticleExpr(valueOp(ParticleOpCode::SpriteY));
}

ParticleExpr ParticleExpr::angle(ParticleExpr x, ParticleExpr y) {
  // x goes in first: the Angle step takes the lower value as x and the top one as y, so (0, 1)
  // gives 90.
  return combine(x, y, valueOp(ParticleOpCode::Angle));
}

ParticleExpr operator+(ParticleExpr a, ParticleExpr b) {
  // The sum turns back into an expression through the implicit constructor: 2 + 3 is one Const
  // step of 5.
  if (a.isConstant() && b.isConstant()) return a.constant() + b.constant();
  return ParticleExpr::combine(a, b, valueOp(ParticleOpCode::Add));
}

ParticleExpr operator-(ParticleExpr a, ParticleExpr b) {
  if (a.isConstant() && b.isConstant()) return a.constant() - b.constant();
  return ParticleExpr::combine(a, b, valueOp(ParticleOpCode::Sub));
}

ParticleExpr operator*(ParticleExpr a, ParticleExpr b) {
  if (a.isConstant() && b.isConstant()) return a.constant() * b.constant();
  return ParticleExpr::combine(a, b, valueOp(ParticleOpCode::Mul));
}

}  // namespace eng
