#pragma once
// The random source of the rules: whole numbers in closed ranges. The game draws from the
// engine's rules stream; tests pass a seeded generator or a script of answers.
#include "eng/core/Random.hpp"

namespace vantor {

class RuleRandom {
 public:
  virtual ~RuleRandom() = default;
  // A uniform whole number in [lo, hi].
  virtual int range(int lo, int hi) = 0;
  // A chance of p percent: a draw from 1 to 100 of at most p.
  bool percent(int p) { return range(1, 100) <= p; }
};

// Draws from one eng::Random (by default the engine's rules stream, resolved at each draw).
class StreamRandom : public RuleRandom {
 public:
  StreamRandom() = default;
  explicit StreamRandom(eng::Random& source) : source_(&source) {}
  int range(int lo, int hi) override {
    return (source_ ? *source_ : eng::random(eng::Stream::Rules)).range(lo, hi);
  }

 private:
  eng::Random* source_ = nullptr;
};

}  // namespace vantor
