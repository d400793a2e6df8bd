#pragma once
// Seeded random numbers with our own range mapping, so a seed gives the same game with every
// standard library. Two streams: rule draws (boards, specials) and cosmetic draws (effects), so an
// effect never changes a board.
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { seed_(seed); }
  void seed(uint64_t s) { seed_(s); }
  uint32_t next();
  // A uniform whole number in [lo, hi] (both included); lo when hi < lo.
  int range(int lo, int hi);
  // A uniform real number in [0, 1).
  double unit();

 private:
  void seed_(uint64_t s);
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

enum class Stream { Rules, Cosmetic };

// The engine's generators; tests reseed them through the engine.
Random& random(Stream stream = Stream::Rules);
void seedRandom(uint64_t seed);

}  // namespace eng
