#include "eng/particles/ParticleScript.hpp"

#include <cmath>
#include <stdexcept>

#include "eng/core/Random.hpp"

namespace eng {
namespace {

double& spriteValue(ParticleSprite& s, SpriteAttr attr) {
  switch (attr) {
    case SpriteAttr::X:
      return s.x;
    case SpriteAttr::Y:
      return s.y;
    case SpriteAttr::ScaleX:
      return s.scaleX;
    case SpriteAttr::ScaleY:
      return s.scaleY;
    case SpriteAttr::Rot:
      return s.rot;
    case SpriteAttr::Red:
      return s.color.r;
    case SpriteAttr::Green:
      return s.color.g;
    case SpriteAttr::Blue:
      return s.color.b;
    case SpriteAttr::Opacity:
      break;
  }
  return s.color.a;
}

double eval(const ParticleExpr& expr, Particle& p, Random& random) {
  return expr(ParticleEval{p, p.sprite, random});
}

}  // namespace

void ParticleScript::run(Particle& p, Random& random) const {
  for (const Step& step : steps_)
    step(p, random);
}

int ParticleScriptBuilder::reg(const std::string& name) {
  auto it = names_.find(name);
  if (it != names_.end()) return it->second;
  const int index = static_cast<int>(names_.size());
  if (index >= kParticleRegisters) throw std::length_error("too many particle values: " + name);
  names_.emplace(name, index);
  return index;
}

ParticleScriptBuilder& ParticleScriptBuilder::init(const std::string& name, ParticleExpr value) {
  const int r = reg(name);
  birth_.push_back([r, value = std::move(value)](Particle& p, Random& random) {
    p.reg[r] = eval(value, p, random);
  });
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::initRandomVector(const std::string& x,
                                                               const std::string& y,
                                                               double minLength, double maxLength) {
  const int rx = reg(x), ry = reg(y);
  birth_.push_back([=](Particle& p, Random& random) {
    const double angle = random.unit() * 2 * M_PI;
    const double length = minLength + (maxLength - minLength) * random.unit();
    p.reg[rx] = std::cos(angle) * length;
    p.reg[ry] = std::sin(angle) * length;
  });
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::sprite() {
  frame_.push_back([](Particle& p, Random&) { p.drawsSprite = true; });
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::set(SpriteAttr attr, ParticleExpr value) {
  frame_.push_back([attr, value = std::move(value)](Particle& p, Random& random) {
    const double v = eval(value, p, random);
    spriteValue(p.sprite, attr) = v;
  });
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::setVelocityX(ParticleExpr value) {
  frame_.push_back(
      [value = std::move(value)](Particle& p, Random& random) { p.dx = eval(value, p, random); });
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::setVelocityY(ParticleExpr value) {
  frame_.push_back(
      [value = std::move(value)](Particle& p, Random& random) { p.dy = eval(value, p, random); });
  return *this;
}

std::shared_ptr<const ParticleScript> ParticleScriptBuilder::birthScript() const {
  return std::make_shared<const ParticleScript>(birth_);
}

std::shared_ptr<const ParticleScript> ParticleScriptBuilder::frameScript() const {
  return std::make_shared<const ParticleScript>(frame_);
}

}  // namespace eng
