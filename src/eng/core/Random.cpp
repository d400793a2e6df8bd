/*
 * Draws reproducible 32-bit numbers and maps them to ranges and fractions. The free functions use
 * the two generators of the current engine, so Engine::reset() also restarts both streams.
 */
#include "eng/core/Random.hpp"

#include "eng/core/Engine.hpp"

namespace eng {

// PCG32 (O'Neill): small state, good statistics, fully specified output.
void Random::seed_(uint64_t s) {
  state_ = 0;
  // The generator needs an odd increment for its full period.
  inc_ = (s << 1u) | 1u;
  next();
  state_ += 0x853c49e6748fea9bULL ^ s;
  next();
}

uint32_t Random::next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift valid when rot is 0, since shifting by 32 is undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  // For 1 to 6 the span is 6 and 2^32 % 6 is 4, so the four highest draws are rejected.
  do {
    draw = next();
  } while (draw >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(draw % span));
}

double Random::unit() {
  return next() / 4294967296.0;
}

Random& random(Stream stream) {
  return stream == Stream::Rules ? Engine::get().rulesRandom() : Engine::get().cosmeticRandom();
}

void seedRandom(uint64_t seed) {
  Engine::get().rulesRandom().seed(seed);
  Engine::get().cosmeticRandom().seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

}  // namespace eng
