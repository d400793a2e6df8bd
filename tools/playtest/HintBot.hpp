#pragma once
// The soak bot: whenever the board is ready for a move, it plays the move the engine would hint
// (a swap or a slide, with the touches a player makes); with no hint it waits.
namespace vantor {

class HintBot {
 public:
  // One look per engine step.
  void act();
  int movesMade() const { return moves_; }

 private:
  int moves_ = 0;
};

}  // namespace vantor
