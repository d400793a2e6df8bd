#pragma once
// The level countdown (`timerManager`): whole seconds counted by a re-armed one-second timer of
// the play scope, reported to its observer (the level manager) with its id. A freeze skips the
// ticks of its seconds and one more; the observer hears when the freeze ends.
#include <memory>
#include <string>

#include "eng/core/Timer.hpp"

namespace play {

class TimerObserver {
 public:
  virtual ~TimerObserver() = default;
  virtual void timerTick(const std::string& id, int remainingPercent, int remainingSeconds) = 0;
  virtual void timerElapsed(const std::string& id) = 0;
  virtual void unFreezeLevelTimer(const std::string& id) = 0;
};

class TimerManager : public std::enable_shared_from_this<TimerManager> {
 public:
  // Takes the limit, id and observer and fills the countdown. A running countdown keeps running;
  // a freeze still in force is dropped, so it never leaks into the next level or game.
  void init(int limit, std::string id, std::weak_ptr<TimerObserver> observer);
  // Starts counting: the first tick comes 1 s later (a partial second is dropped).
  void start();
  void stop();
  void pause() { stop(); }
  void freeze(int duration);
  void unFreeze();
  int getElapsedTime() const { return time - remainingTime; }
  bool isRunning() const { return countdownTimer != nullptr; }

  std::string id;
  int time = 0;
  int remainingTime = 0;
  int remainingTimePercentage = 100;
  std::shared_ptr<eng::Timer> countdownTimer;
  bool isFrozen = false;
  int freezeTime = 0;

 private:
  void step(bool counting);
  void end();
  void arm();
  std::weak_ptr<TimerObserver> observer_;
};

TimerManager& timerManager();

}  // namespace play
