// The level countdown on a bare engine: tick timing, the end, pause and resume, freezes.
#include "play/level/TimerManager.hpp"

#include <gtest/gtest.h>

#include "eng/core/Engine.hpp"
#include "play/PlayContext.hpp"

namespace vantor::testing {
namespace {

// Keeps what the timer reports, for checks after the run. The id is checked inside the callback,
// so a wrong one fails on the tick that brings it.
struct Observer : play::TimerObserver {
  std::vector<std::pair<int, int>> ticks;  // (percent, seconds)
  int elapsed = 0, unfrozen = 0;
  bool frozenAtUnfreeze = false;
  // Not owned. The fixture sets it before a test runs, as unFreezeLevelTimer() reads through it
  // without a null check.
  play::TimerManager* timer = nullptr;
  void timerTick(const std::string& id, int pct, int s) override {
    EXPECT_EQ(id, "levelTimer");
    ticks.push_back({pct, s});
  }
  void timerElapsed(const std::string&) override { ++elapsed; }
  void unFreezeLevelTimer(const std::string&) override {
    ++unfrozen;
    // Copied during the callback because the flag is already cleared once the run returns.
    frozenAtUnfreeze = timer->isFrozen;
  }
};

class TimerManagerTest : public ::testing::Test {
 protected:
  // The observer has a member initializer, so it exists by the time this body runs.
  TimerManagerTest() { observer->timer = &play::timerManager(); }
  void run(double s) { eng::Engine::get().step(eng::Engine::stepsFor(s)); }
  play::TimerManager& timer() { return play::timerManager(); }
  std::shared_ptr<Observer> observer = std::make_shared<Observer>();
};

TEST_F(TimerManagerTest, TicksEverySecondFromStartAndEndsAfterTheLastTick) {
  timer().init(210, "levelTimer", observer);
  timer().start();
  run(0.99);
  EXPECT_TRUE(observer->ticks.empty());
  run(0.02);
  ASSERT_EQ(observer->ticks.size(), 1u);
  // 209 of 210 seconds is 99.5 percent, and the expected 99 shows that it is cut down, not
  // rounded.
  EXPECT_EQ(observer->ticks[0], std::make_pair(99, 209));
  // Brings the total to 210.01 s, just past the last tick.
  run(209);
  ASSERT_EQ(observer->ticks.size(), 210u);
  EXPECT_EQ(observer->ticks.back(), std::make_pair(0, 0));
  EXPECT_EQ(observer->elapsed, 1);
  EXPECT_FALSE(timer().isRunning());
  run(5);
  EXPECT_EQ(observer->ticks.size(), 210u);
  EXPECT_EQ(timer().getElapsedTime(), 210);
}

TEST_F(TimerManagerTest, AResumeDropsThePartialSecond) {
  timer().init(100, "levelTimer", observer);
  timer().start();
  run(1.5);
  timer().pause();
  run(10);
  EXPECT_EQ(observer->ticks.size(), 1u);
  timer().start();
  // Had the half second before the pause been kept, a tick would have come 0.5 s after the resume.
  // Only 0.9 + 0.15 = 1.05 s gives the second one.
  run(0.9);
  EXPECT_EQ(observer->ticks.size(), 1u);
  run(0.15);
  EXPECT_EQ(observer->ticks.size(), 2u);
}

TEST_F(TimerManagerTest, AFreezeSkipsItsSecondsAndOneMoreThenReportsItsEnd) {
  timer().init(100, "levelTimer", observer);
  timer().start();
  timer().freeze(10);
  // Ten frozen seconds plus the extra one make 11; the first real tick then comes at second 12.
  run(11.01);
  EXPECT_TRUE(observer->ticks.empty());
  EXPECT_EQ(observer->unfrozen, 1);
  EXPECT_TRUE(observer->frozenAtUnfreeze) << "the HUD reads the flag while it hears the end";
  EXPECT_FALSE(timer().isFrozen);
  run(1);
  EXPECT_EQ(observer->ticks.size(), 1u);
}

TEST_F(TimerManagerTest, ASecondFreezeStartsTheCountAgainAndAStartTakesASecondOff) {
  timer().init(100, "levelTimer", observer);
  timer().start();
  timer().freeze(10);
  run(5.01);
  timer().freeze(10);
  // The second freeze put the count back to 10 and nine whole seconds pass here, which leaves 1.
  // The start() below takes that one, and the next second reports the end.
  run(9.01);  // one freeze second left
  EXPECT_EQ(observer->unfrozen, 0);
  timer().start();  // takes it at once
  run(1.01);
  EXPECT_EQ(observer->unfrozen, 1);
  EXPECT_TRUE(observer->ticks.empty());
}

TEST_F(TimerManagerTest, UnfreezeReportsFirstAndInitDropsAFreezeQuietly) {
  timer().init(100, "levelTimer", observer);
  // The timer was never started: unFreeze() reports inside the call and needs no tick.
  timer().freeze(10);
  timer().unFreeze();
  EXPECT_EQ(observer->unfrozen, 1);
  EXPECT_TRUE(observer->frozenAtUnfreeze);
  timer().freeze(10);
  timer().init(50, "levelTimer", observer);
  EXPECT_FALSE(timer().isFrozen);
  EXPECT_EQ(timer().freezeTime, 0);
  EXPECT_EQ(timer().remainingTime, 50);
  timer().start();
  run(1.01);
  // A leftover freeze would have swallowed this second and left the list empty.
  EXPECT_EQ(observer->ticks.size(), 1u) << "a freeze never leaks into the next level";
}

}  // namespace
}  // namespace vantor::testing
