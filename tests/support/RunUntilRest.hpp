#pragma once
// Steps the engine until a board core is at rest: its state and board ready and no more than
// `allowedPending` actions left in its scope (a pending auto-hint may be one of them).
#include <cstddef>

#include "eng/core/Engine.hpp"

namespace testsupport {

// Returns false if the core is still busy after `limit` seconds of engine time.
template <class Core>
bool runUntilRest(Core& core, double limit = 30, std::size_t allowedPending = 0) {
  for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
    eng::Engine::get().step();
    if (core.isStateReady() && core.isBoardReady(true) &&
        core.scope().pendingCount() <= allowedPending)
      return true;
  }
  return false;
}

}  // namespace testsupport
