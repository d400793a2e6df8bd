#include "eng/particles/ParticleExpr.hpp"

#include <cmath>

#include "eng/core/Random.hpp"

namespace eng {

ParticleExpr ParticleExpr::uniform(double lo, double hi) {
  return ParticleExpr([lo, hi](const ParticleEval& e) { return lo + (hi - lo) * e.random.unit(); });
}

ParticleExpr ParticleExpr::reg(int index) {
  return ParticleExpr([index](const ParticleEval& e) { return e.particle.reg.at(index); });
}

ParticleExpr ParticleExpr::ease(ParticleExpr from, ParticleExpr to, Ease curve) {
  if (from.isConstant() && to.isConstant()) {
    return ParticleExpr([a = from.constant_, b = to.constant_, curve](const ParticleEval& e) {
      return a + (b - a) * applyEase(curve, e.particle.progress());
    });
  }
  return ParticleExpr([from = std::move(from), to = std::move(to), curve](const ParticleEval& e) {
    const double a = from(e);
    return a + (to(e) - a) * applyEase(curve, e.particle.progress());
  });
}

ParticleExpr ParticleExpr::spriteX() {
  return ParticleExpr([](const ParticleEval& e) { return e.sprite.x; });
}

ParticleExpr ParticleExpr::spriteY() {
  return ParticleExpr([](const ParticleEval& e) { return e.sprite.y; });
}

ParticleExpr ParticleExpr::angle(ParticleExpr x, ParticleExpr y) {
  return ParticleExpr([x = std::move(x), y = std::move(y)](const ParticleEval& e) {
    return std::atan2(y(e), x(e)) * 180.0 / M_PI;
  });
}

ParticleExpr operator+(ParticleExpr a, ParticleExpr b) {
  if (a.isConstant() && b.isConstant()) return a.constant_ + b.constant_;
  return ParticleExpr(
      [a = std::move(a), b = std::move(b)](const ParticleEval& e) { return a(e) + b(e); });
}

ParticleExpr operator-(ParticleExpr a, ParticleExpr b) {
  if (a.isConstant() && b.isConstant()) return a.constant_ - b.constant_;
  return ParticleExpr(
      [a = std::move(a), b = std::move(b)](const ParticleEval& e) { return a(e) - b(e); });
}

ParticleExpr operator*(ParticleExpr a, ParticleExpr b) {
  if (a.isConstant() && b.isConstant()) return a.constant_ * b.constant_;
  return ParticleExpr(
      [a = std::move(a), b = std::move(b)](const ParticleEval& e) { return a(e) * b(e); });
}

}  // namespace eng
