#pragma once
// The soak bot: plays as a player would, through the window's touches. When the play scene is on
// top and the board waits for input, it makes the move the engine would hint (a swap, or a slide
// of a whole line), or the step the first-game tutorial asks for; with no hint it waits for the
// shuffle. A rock-phase message over the game is closed with the back key, as a player closes it,
// and "Time Up" is answered with Retry, so a soak plays on.
#include <functional>
#include <optional>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "eng/input/InputEvent.hpp"
#include "puzzle/rules/BoardView.hpp"

namespace vantor {

class HintBot {
 public:
  // Where the bot's touches go (window pixels, finger 1).
  using TouchSink = std::function<void(eng::TouchPhase, double x, double y)>;
  explicit HintBot(TouchSink touch) : touch_(std::move(touch)) {}

  // One look per engine step.
  void act();
  int movesMade() const { return moves_; }
  // Off by default. On, the bot also sets off the special pieces it sees (a double tap), taking
  // turns with hinted moves, so the power-ups' paths are soaked too.
  void setTapsPowerups(bool on) { tapsPowerups_ = on; }
  int powerupsTapped() const { return powerupTaps_; }

 private:
  struct Touch {
    eng::TouchPhase phase;
    eng::Vec2 at;
  };
  // The window point of a cell's centre on the board.
  std::optional<eng::Vec2> cellPoint(CellIndex cell) const;
  // Queues the touches of a move from one cell to another (a drag in even steps).
  void plan(CellIndex from, CellIndex to);
  void planDoubleTap(CellIndex at);
  bool planTutorialStep();
  bool planHintedMove();
  bool planPowerupTap();

  TouchSink touch_;
  std::vector<Touch> pending_;  // one per step, first due first
  int pause_ = 0;               // steps to wait before the next look
  int moves_ = 0;
  bool tapsPowerups_ = false;
  bool tappedLast_ = false;  // the last plan was a power-up's tap: a hinted move comes next
  int powerupTaps_ = 0;
};

}  // namespace vantor
