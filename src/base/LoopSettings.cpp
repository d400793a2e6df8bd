#include "base/LoopSettings.hpp"

#include "eng/core/Engine.hpp"

LoopSettings initLoopSettings() {
  LoopSettings s;
  s.step = eng::Engine::kStep;
  return s;
}
