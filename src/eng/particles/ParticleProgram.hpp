#pragma once
// A particle script compiled to flat postfix steps over a small stack of values: every particle
// runs its script every frame, so a script is one loop over plain steps, not calls through nested
// function objects. Values are evaluated in the order the expressions name them, so random draws
// come in that order too.
#include <cstdint>
#include <functional>
#include <vector>

#include "eng/core/Ease.hpp"
#include "eng/particles/Particle.hpp"

namespace eng {

class Random;
struct ParticleEval;

enum class SpriteAttr { X, Y, ScaleX, ScaleY, Rot, Red, Green, Blue, Opacity };

enum class ParticleOpCode : uint8_t {
  // Push one value.
  Const,      // a
  Uniform,    // a + (b − a) × a fresh draw in [0, 1)
  Reg,        // the named value `index`
  SpriteX,    // the sprite's x as set so far
  SpriteY,    // the sprite's y as set so far
  EaseConst,  // a + (b − a) × curve(progress)
  // An Ease whose ends are a named value and a constant, taken as one step.
  EaseRegConst,  // from the named value `index` to b
  EaseConstReg,  // from a to the named value `index`
  Call,          // the program's function `index`
  // Replace the two top values (first pushed, then second) with one.
  Ease,   // first + (second − first) × curve(progress)
  Angle,  // the direction of (first, second) in degrees
  Add,
  Sub,
  Mul,
  // Take the top value.
  SetReg,     // into the named value `index`
  SetSprite,  // into the sprite's attribute at byte `index`
  SetDx,
  SetDy,
  // Take nothing.
  SetSpriteConst,  // a into the sprite's attribute at byte `index`
  DrawSprite,      // the particle draws its sprite this frame
  RandomVector,    // named values `index`, `index2`: a random direction, length in [a, b]
};

struct ParticleOp {
  ParticleOpCode code = ParticleOpCode::Const;
  Ease curve = Ease::Linear;
  int index = 0, index2 = 0;
  // A value step followed by a SetSprite may set the sprite's attribute at this byte itself
  // instead of pushing (-1: it pushes).
  int out = -1;
  double a = 0, b = 0;
};

struct ParticleProgram {
  using Fn = std::function<double(const ParticleEval&)>;
  std::vector<ParticleOp> ops;
  std::vector<Fn> fns;  // what Call steps call
  int depth = 0;        // the most values on the stack at once
  int height = 0;       // the values left on the stack at the end

  // Adds a step; a step that takes values pushed by plain steps just before may fold them in.
  void add(const ParticleOp& op);
  // A Call step of its own function.
  void addCall(Fn fn);
  void append(const ParticleProgram& other);
  // Runs the steps on the particle; returns the value left on top (0 when none is).
  double run(Particle& p, Random& random) const;
};

// Where a sprite attribute lies in the sprite, for a SetSprite step's `index`.
int spriteAttrOffset(SpriteAttr attr);

}  // namespace eng
