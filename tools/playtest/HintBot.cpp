#include "HintBot.hpp"

namespace vantor {

void HintBot::act() {
  // The play screen is not wired to the start-up yet: nothing to play on.
}

}  // namespace vantor
