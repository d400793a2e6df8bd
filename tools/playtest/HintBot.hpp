#pragma once
// The soak bot: plays as a player would, through the window's touches. When the play scene is on
// top and the board waits for input, it makes the move the engine would hint (a swap, or a slide
// of a whole line), or the step the first-game tutorial asks for; with no hint it sets off a
// power-up, or waits for the shuffle when there is none. Taps are a player's: the finger rests a
// few frames, and a double tap's second tap comes soon enough to count. The questions the game asks
// get a player's answers (BotAnswers.hpp), so a soak plays on.
#include <functional>
#include <optional>
#include <vector>

#include "BotAnswers.hpp"
#include "eng/gfx/Geometry.hpp"
#include "eng/input/InputEvent.hpp"
#include "puzzle/rules/BoardView.hpp"

namespace vantor {

class HintBot {
 public:
  // Where the bot's touches go (window pixels, finger 1).
  using TouchSink = std::function<void(eng::TouchPhase, double x, double y)>;
  explicit HintBot(TouchSink touch) : touch_(std::move(touch)) {}

  // One look per engine step, with the script's choices of the moment.
  void act(const BotChoices& choices = {});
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
  // Steps without a touch.
  void planWait(int steps);
  void planTap(eng::Vec2 at);
  void planDoubleTap(CellIndex at);
  // The power-up the tutorial's last step points at.
  static std::optional<CellIndex> tutorialPowerupCell();
  bool planTutorialStep();
  bool planHintedMove();
  // The first power-up on the board from the cell numbered `first` on (row by row, wrapping).
  static std::optional<CellIndex> powerupFrom(int first);
  bool planPowerupTap();
  // With no swap or slide that makes a line, a player sets off a power-up instead.
  bool planPowerupWithoutAMove();
  // Plans the answer to the dialog on top; false when there is none to give.
  bool answerQuestion(const BotChoices& choices);

  TouchSink touch_;
  std::vector<std::optional<Touch>> pending_;  // one per step (none: the finger waits)
  int pause_ = 0;                              // steps to wait before the next look
  int moves_ = 0;
  bool tapsPowerups_ = false;
  bool tappedLast_ = false;  // the last plan was a power-up's tap: a hinted move comes next
  int powerupTaps_ = 0;
  int nextStuckPowerup_ = 0;  // where planPowerupWithoutAMove looks first
};

}  // namespace vantor
