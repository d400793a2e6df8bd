#pragma once
// Wanders: each frame draws a whole number from 1 to 200; 1 to 4 step left, up, right or down,
// anything else stays put (a step about every 50 frames when free).
#include <cstdint>

#include "flx/rpg/move/RPGMove.hpp"

namespace fl {

class RPGRandomMove : public RPGMove {
 public:
  using RPGMove::RPGMove;
  void onStep() override;
  // The shared generator is seeded from the clock at start; tests fix it here.
  static void seed(uint64_t value);
};

}  // namespace fl
