#pragma once
// The soak bot: plays as a player would, through the window's touches. When the play scene is on
// top and the board waits for input, it makes the move the engine would hint (a swap, or a slide
// of a whole line), or the step the first-game tutorial asks for; with no hint it waits for the
// shuffle. A rock-phase message over the game is closed with the back key, as a player closes it,
// and "Time Up" is answered with Retry, so a soak plays on.
#include <optional>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "puzzle/rules/BoardView.hpp"

namespace vantor {

class HeadlessWorld;

class HintBot {
 public:
  explicit HintBot(HeadlessWorld& world) : world_(world) {}

  // One look per engine step.
  void act();
  int movesMade() const { return moves_; }

 private:
  struct Touch {
    enum class Phase { Down, Move, Up } phase;
    eng::Vec2 at;
  };
  // The window point of a cell's centre on the board.
  std::optional<eng::Vec2> cellPoint(CellIndex cell) const;
  // Queues the touches of a move from one cell to another (a drag in even steps).
  void plan(CellIndex from, CellIndex to);
  void planDoubleTap(CellIndex at);
  bool planTutorialStep();
  bool planHintedMove();

  HeadlessWorld& world_;
  std::vector<Touch> pending_;  // one per step, first due first
  int pause_ = 0;               // steps to wait before the next look
  int moves_ = 0;
};

}  // namespace vantor
