#pragma once
// The zen clock (`endlessModeManager`): counts seconds of zen play between start and pause with
// a re-armed one-second timer of the play scope and tells its observer after each counted second.
#include <memory>

#include "eng/core/Timer.hpp"
#include "puzzle/core/GameFlow.hpp"

namespace play {

class ZenClockObserver {
 public:
  virtual ~ZenClockObserver() = default;
  // checkLevelUp: a counted second (the level manager then checks for a sector change).
  virtual void updatePlayTime(bool checkLevelUp) = 0;
};

class EndlessModeManager : public vantor::EndlessModeManager,
                           public std::enable_shared_from_this<EndlessModeManager> {
 public:
  void init(std::weak_ptr<ZenClockObserver> observer);
  void reset() { elapseTime = 0; }
  void setElapseTime(int seconds) { elapseTime = seconds; }
  int getElapseTime() override { return elapseTime; }
  // Runs again; the partial second before is dropped.
  void start();
  void pause();

  int elapseTime = 0;
  bool isPaused = false;
  std::shared_ptr<eng::Timer> loopId;

 private:
  void step(bool counting);
  std::weak_ptr<ZenClockObserver> observer_;
};

EndlessModeManager& endlessModeManager();

}  // namespace play
