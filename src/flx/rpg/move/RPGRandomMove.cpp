/*
 * Picks a random direction each frame and hands it to the target sprite, which ignores it while a
 * step is running.
 */
#include "flx/rpg/move/RPGRandomMove.hpp"

#include <chrono>

#include "eng/core/Random.hpp"
#include "flx/rpg/RPGSprite.hpp"

namespace fl {
namespace {

eng::Random& generator() {
  // One generator serves all wandering sprites, so their update order affects who gets which draw.
  static eng::Random random(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return random;
}

}  // namespace

void RPGRandomMove::seed(uint64_t value) {
  generator().seed(value);
}

void RPGRandomMove::onStep() {
  auto target = getTarget();
  if (!target) return;
  static const char* const directions[] = {RPGDirection::DIR_LEFT, RPGDirection::DIR_UP,
                                           RPGDirection::DIR_RIGHT, RPGDirection::DIR_DOWN};
  int draw = generator().range(1, 200);
  // A draw of 3 takes directions[2], "right".
  target->moveMap(draw <= 4 ? directions[draw - 1] : RPGDirection::DIR_NONE);
}

}  // namespace fl
