#pragma once
// Says in the run log when a game stands still: for a minute of game time no line of the log (no
// scene opened or closed, no state it follows changed), no piece of the board and not the score.
// A player would call such a game stuck. Said once per standstill, with the reason where the
// board shows one (a hint that does not work).
#include <cstddef>
#include <vector>

#include "RunLog.hpp"

namespace vantor {

class StandstillWatch {
 public:
  static constexpr int kSteps = 60 * 60;  // a minute of engine steps

  // After the log's look at `step`.
  void look(int step, RunLog& log);

 private:
  std::vector<int> game_;  // the score and the board at the last change
  std::vector<int> now_;   // this step's, read into kept room
  size_t logLines_ = 0;
  int lastChange_ = 0;
  bool told_ = false;
};

}  // namespace vantor
