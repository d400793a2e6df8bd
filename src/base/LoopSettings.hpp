#pragma once

namespace base {
// The engine-loop settings of the module `init`: a fixed 1/60 s step, catching up after a lag with
// threshold 0, and the long-delay rule. The engine core runs exactly this loop; the record states
// it for the app delegate and the tests.
struct LoopSettings {
  double step = 1.0 / 60.0;
  bool catchUp = true;
  double catchUpThreshold = 0;
  bool longDelay = true;
};

// Clears every loop option and sets the two the game uses; checks the engine runs that loop.
LoopSettings initLoopSettings();

}  // namespace base
