#pragma once
// Synthesizes tap counts where the platform gives none: a down within kMaxDelay seconds and
// kMaxDistance pixels of the previous up of the same finger continues its run of taps.
#include <map>

namespace eng {

class TapCounter {
 public:
  static constexpr double kMaxDelay = 0.3;
  static constexpr double kMaxDistance = 20;

  // The tap count of a new down (1, 2, 3, ...).
  int down(int index, double x, double y, double time);
  // The tap count of the finger's current touch (1 when unknown).
  int current(int index) const;
  void up(int index, double x, double y, double time);
  // A cancelled touch ends its run.
  void cancel(int index);

 private:
  struct Finger {
    int count = 0;
    bool released = false;
    double x = 0, y = 0, time = 0;
  };
  std::map<int, Finger> fingers_;
};

}  // namespace eng
