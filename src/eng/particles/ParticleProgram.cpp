/*
 * Builds and runs postfix programs. Each added step is merged with the ones just before it where a
 * shorter form exists, while height follows the values left on the stack and depth the highest
 * count reached. append adds its steps the same way, so merging also works across the seam of two
 * programs. run picks a stack large enough for depth and passes it to runOn, a single loop over
 * the steps.
 */
#include "eng/particles/ParticleProgram.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <type_traits>

#include "eng/core/Random.hpp"
#include "eng/particles/ParticleExpr.hpp"

namespace eng {
namespace {

// offsetof is guaranteed only for standard-layout types, and sprite attributes are reached by such
// offsets.
static_assert(std::is_standard_layout_v<ParticleSprite>);

// The offset must be where a double starts in the sprite, as spriteAttrOffset gives it; nothing is
// checked here.
double& spriteAt(ParticleSprite& s, int offset) {
  return *reinterpret_cast<double*>(reinterpret_cast<char*>(&s) + offset);
}

// Such a step pushes exactly one value and takes none, so two in a row are exactly the two
// operands of the step after them. With `out` set it pushes nothing and cannot be an operand.
bool isPlainPush(const ParticleOp& op) {
  return (op.code == ParticleOpCode::Const || op.code == ParticleOpCode::Reg) && op.out < 0;
}

// The value steps that can set a sprite attribute themselves.
bool canSetSprite(const ParticleOp& op) {
  using C = ParticleOpCode;
  // Only steps that runOn writes through valueSlot may be listed: the others push whatever `out`
  // says, and the stack count would go wrong. Const is left out because add turns it into
  // SetSpriteConst.
  return op.out < 0 && (op.code == C::Reg || op.code == C::EaseConst ||
                        op.code == C::EaseRegConst || op.code == C::EaseConstReg);
}

// Where a value step's value goes: the sprite attribute it sets, or the stack.
double& valueSlot(const ParticleOp& op, Particle& p, double*& top) {
  if (op.out >= 0) return spriteAt(p.sprite, op.out);
  // This moves the caller's top, so a step may ask for its slot only once.
  return *top++;
}

// Values a step pushes, less those it takes.
int stackChange(const ParticleOp& op) {
  using C = ParticleOpCode;
  // This comes before the switch because a step that sets the sprite itself leaves the stack
  // alone, whatever its code.
  if (op.out >= 0) return 0;
  switch (op.code) {
    case C::Const:
    case C::Uniform:
    case C::Reg:
    case C::SpriteX:
    case C::SpriteY:
    case C::EaseConst:
    case C::EaseRegConst:
    case C::EaseConstReg:
    case C::Call:
      return 1;
    // The first five take two values and push one, the setters take one and push none: either way
    // one value fewer.
    case C::Ease:
    case C::Angle:
    case C::Add:
    case C::Sub:
    case C::Mul:
    case C::SetReg:
    case C::SetSprite:
    case C::SetDx:
    case C::SetDy:
      return -1;
    case C::SetSpriteConst:
    case C::DrawSprite:
    case C::RandomVector:
      break;
  }
  return 0;
}

// Few scripts hold more than a handful of values at once; deeper ones take the heap.
constexpr int kSmallStack = 16;

// The step taking the values `first` and `second` pushed just before it, as one step; nullopt
// where it has no such form.
std::optional<ParticleOp> folded(const ParticleOp& first, const ParticleOp& second,
                                 const ParticleOp& op) {
  if (op.code != ParticleOpCode::Ease) return std::nullopt;
  // Starting from a copy of the Ease step keeps its curve.
  ParticleOp one = op;
  if (first.code == ParticleOpCode::Reg && second.code == ParticleOpCode::Const) {
    one.code = ParticleOpCode::EaseRegConst;
    one.index = first.index;
    one.b = second.a;
    return one;
  }
  if (first.code == ParticleOpCode::Const && second.code == ParticleOpCode::Reg) {
    one.code = ParticleOpCode::EaseConstReg;
    one.a = first.a;
    one.index = second.index;
    return one;
  }
  // Two named values stay a plain Ease. Two constants do not come here from ParticleExpr::ease,
  // which makes them an EaseConst.
  return std::nullopt;
}

}  // namespace

int spriteAttrOffset(SpriteAttr attr) {
  // The channels lie in a Color nested in the sprite, so their place is the sum of two offsets.
  constexpr int color = offsetof(ParticleSprite, color);
  switch (attr) {
    case SpriteAttr::X:
      return offsetof(ParticleSprite, x);
    case SpriteAttr::Y:
      return offsetof(ParticleSprite, y);
    case SpriteAttr::ScaleX:
      return offsetof(ParticleSprite, scaleX);
    case SpriteAttr::ScaleY:
      return offsetof(ParticleSprite, scaleY);
    case SpriteAttr::Rot:
      return offsetof(ParticleSprite, rot);
    case SpriteAttr::Red:
      return color + offsetof(Color, r);
    case SpriteAttr::Green:
      return color + offsetof(Color, g);
    case SpriteAttr::Blue:
      return color + offsetof(Color, b);
    case SpriteAttr::Opacity:
      break;
  }
  return color + offsetof(Color, a);
}

void ParticleProgram::add(const ParticleOp& op) {
  const size_t n = ops.size();
  if (n >= 2 && isPlainPush(ops[n - 2]) && isPlainPush(ops[n - 1])) {
    if (auto one = folded(ops[n - 2], ops[n - 1], op)) {
      ops.resize(n - 2);
      // The operands are uncounted before the merged step is counted: for Reg, Const, Ease the
      // height goes from 2 to 0 and then to 1.
      height -= 2;
      add(*one);
      return;
    }
  }
  // A constant needs no trip over the stack: Const 2 then SetSprite becomes one SetSpriteConst
  // with a = 2.
  if (n >= 1 && op.code == ParticleOpCode::SetSprite && ops[n - 1].code == ParticleOpCode::Const) {
    ParticleOp set = op;
    set.code = ParticleOpCode::SetSpriteConst;
    set.a = ops[n - 1].a;
    ops.pop_back();
    --height;
    add(set);
    return;
  }
  if (n >= 1 && op.code == ParticleOpCode::SetSprite && canSetSprite(ops[n - 1])) {
    // The value step stays where it is and only changes its target, so the value it was counted as
    // pushing is taken off again. Reg, Const, Ease, SetSprite thus ends as a single EaseRegConst.
    ops[n - 1].out = op.index;
    --height;
    return;
  }
  ops.push_back(op);
  height += stackChange(op);
  // depth is not lowered when steps merge, so it may exceed what the program needs but does not
  // fall short of it.
  depth = std::max(depth, height);
}

void ParticleProgram::addCall(Fn fn) {
  ParticleOp call;
  call.code = ParticleOpCode::Call;
  call.index = static_cast<int>(fns.size());
  fns.push_back(std::move(fn));
  add(call);
}

void ParticleProgram::append(const ParticleProgram& other) {
  // Call steps count from the start of their own program's functions: with two functions already
  // here, the other's function 0 becomes 2.
  const int fnBase = static_cast<int>(fns.size());
  fns.insert(fns.end(), other.fns.begin(), other.fns.end());
  for (ParticleOp op : other.ops) {
    if (op.code == ParticleOpCode::Call) op.index += fnBase;
    add(op);
  }
}

namespace {

// Needs room for program.depth values in `stack`, and uses register, function and sprite indexes
// unchecked.
double runOn(const ParticleProgram& program, double* stack, Particle& p, Random& random) {
  // Scripts cannot change a particle's age: its progress holds for the whole run.
  const double progress = p.progress();
  double* top = stack;  // the next free slot
  for (const ParticleOp& op : program.ops) {
    switch (op.code) {
      case ParticleOpCode::Const:
        *top++ = op.a;
        break;
      case ParticleOpCode::Uniform:
        *top++ = op.a + (op.b - op.a) * random.unit();
        break;
      case ParticleOpCode::Reg:
        valueSlot(op, p, top) = p.reg[op.index];
        break;
      case ParticleOpCode::SpriteX:
        *top++ = p.sprite.x;
        break;
      case ParticleOpCode::SpriteY:
        *top++ = p.sprite.y;
        break;
      case ParticleOpCode::EaseConst:
        valueSlot(op, p, top) = op.a + (op.b - op.a) * applyEase(op.curve, progress);
        break;
      case ParticleOpCode::EaseRegConst: {
        const double a = p.reg[op.index];
        valueSlot(op, p, top) = a + (op.b - a) * applyEase(op.curve, progress);
        break;
      }
      case ParticleOpCode::EaseConstReg:
        valueSlot(op, p, top) = op.a + (p.reg[op.index] - op.a) * applyEase(op.curve, progress);
        break;
      case ParticleOpCode::Call:
        *top++ = program.fns[op.index](ParticleEval{p, p.sprite, random});
        break;
      case ParticleOpCode::Ease: {
        // After this, top[-1] is the first operand and top[0] still holds the second; the result
        // replaces the first.
        --top;
        const double a = top[-1];
        top[-1] = a + (top[0] - a) * applyEase(op.curve, progress);
        break;
      }
      case ParticleOpCode::Angle:
        --top;
        top[-1] = std::atan2(top[0], top[-1]) * 180.0 / M_PI;
        break;
      case ParticleOpCode::Add:
        --top;
        top[-1] = top[-1] + top[0];
        break;
      case ParticleOpCode::Sub:
        --top;
        top[-1] = top[-1] - top[0];
        break;
      case ParticleOpCode::Mul:
        --top;
        top[-1] = top[-1] * top[0];
        break;
      case ParticleOpCode::SetReg:
        p.reg[op.index] = *--top;
        break;
      case ParticleOpCode::SetSprite:
        spriteAt(p.sprite, op.index) = *--top;
        break;
      case ParticleOpCode::SetDx:
        p.dx = *--top;
        break;
      case ParticleOpCode::SetDy:
        p.dy = *--top;
        break;
      case ParticleOpCode::SetSpriteConst:
        spriteAt(p.sprite, op.index) = op.a;
        break;
      case ParticleOpCode::DrawSprite:
        p.drawsSprite = true;
        break;
      case ParticleOpCode::RandomVector: {
        // The angle is drawn before the length; swapping the two draws would change the vector a
        // given random sequence yields.
        const double angle = random.unit() * 2 * M_PI;
        const double length = op.a + (op.b - op.a) * random.unit();
        p.reg[op.index] = std::cos(angle) * length;
        p.reg[op.index2] = std::sin(angle) * length;
        break;
      }
    }
  }
  // A script of statements leaves the stack empty and gives 0, while an expression run alone
  // leaves its value here.
  return top > stack ? top[-1] : 0;
}

}  // namespace

double ParticleProgram::run(Particle& p, Random& random) const {
  // A depth of exactly 16 still fits the local array. Beyond that each run allocates, which means
  // once per particle per frame for a per-frame script.
  if (depth > kSmallStack) {
    std::vector<double> stack(depth);
    return runOn(*this, stack.data(), p, random);
  }
  double stack[kSmallStack];
  return runOn(*this, stack, p, random);
}

}  // namespace eng
