/*
 * Copies the engine's own step constant into the record and keeps the other defaults.
 */
#include "base/LoopSettings.hpp"

#include "eng/core/Engine.hpp"

namespace base {

LoopSettings initLoopSettings() {
  LoopSettings s;
  s.step = eng::Engine::kStep;
  return s;
}

}  // namespace base
