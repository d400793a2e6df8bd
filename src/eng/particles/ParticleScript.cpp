/*
 * Compiles builder calls into two step lists, one for birth and one for each frame, in the order
 * the calls are made. A call with a value lays down the value's steps and then the step that takes
 * it. The scripts handed out are copies, so further calls on the builder leave them as they are.
 */
#include "eng/particles/ParticleScript.hpp"

#include <stdexcept>

namespace eng {
namespace {

ParticleOp statement(ParticleOpCode code) {
  ParticleOp op;
  op.code = code;
  return op;
}

}  // namespace

int ParticleScriptBuilder::reg(const std::string& name) {
  auto it = names_.find(name);
  if (it != names_.end()) return it->second;
  const int index = static_cast<int>(names_.size());
  // Checked before the name is stored, so a refused name leaves the map unchanged.
  if (index >= kParticleRegisters) throw std::length_error("too many particle values: " + name);
  names_.emplace(name, index);
  return index;
}

ParticleScriptBuilder& ParticleScriptBuilder::setFrom(ParticleProgram& script,
                                                      const ParticleExpr& value, ParticleOp set) {
  script.append(value.program());
  // This may merge with the value's last steps, so setting an attribute to a constant adds one
  // step, not two.
  script.add(set);
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::init(const std::string& name, ParticleExpr value) {
  ParticleOp set = statement(ParticleOpCode::SetReg);
  set.index = reg(name);
  return setFrom(birth_, value, set);
}

ParticleScriptBuilder& ParticleScriptBuilder::initRandomVector(const std::string& x,
                                                               const std::string& y,
                                                               double minLength, double maxLength) {
  ParticleOp op = statement(ParticleOpCode::RandomVector);
  op.index = reg(x);
  op.index2 = reg(y);
  op.a = minLength;
  op.b = maxLength;
  birth_.add(op);
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::sprite() {
  // The flag is cleared before each per-frame run, so without this step the particle shows no
  // sprite, whatever attributes are set.
  frame_.add(statement(ParticleOpCode::DrawSprite));
  return *this;
}

ParticleScriptBuilder& ParticleScriptBuilder::set(SpriteAttr attr, ParticleExpr value) {
  ParticleOp set = statement(ParticleOpCode::SetSprite);
  // Here `index` is a byte offset into the sprite, not a register.
  set.index = spriteAttrOffset(attr);
  return setFrom(frame_, value, set);
}

ParticleScriptBuilder& ParticleScriptBuilder::setVelocityX(ParticleExpr value) {
  // A particle is moved before its per-frame script runs, so a velocity set here first shows in
  // the next step.
  return setFrom(frame_, value, statement(ParticleOpCode::SetDx));
}

ParticleScriptBuilder& ParticleScriptBuilder::setVelocityY(ParticleExpr value) {
  return setFrom(frame_, value, statement(ParticleOpCode::SetDy));
}

std::shared_ptr<const ParticleScript> ParticleScriptBuilder::birthScript() const {
  return std::make_shared<const ParticleScript>(birth_);
}

std::shared_ptr<const ParticleScript> ParticleScriptBuilder::frameScript() const {
  return std::make_shared<const ParticleScript>(frame_);
}

}  // namespace eng
