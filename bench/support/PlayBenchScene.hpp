#pragma once
// The play scene the frame benchmarks measure, on the headless world over the generated assets:
// the head-up display up (meter, clock, comets, a combo meteor), the board playing hinted moves so
// a cascade is always under way, and two particle effects fired every half second on the board.
#include "HeadlessWorld.hpp"

namespace bench {

class PlayBenchScene {
 public:
  PlayBenchScene();
  // One fixed step of the scene, with its move and effects; true when a move was made.
  bool step();

 private:
  vantor::HeadlessWorld world_;
  int frame_ = 0;
};

}  // namespace bench
