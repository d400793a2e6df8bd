/*
 * Checks timers that call a function after a span of engine steps, 60 to the second. A running
 * timer hangs on the engine's root, so stepping the engine drives it and swapping the root stops
 * it. The record that startTimer returns is the handle for cancelling, and its timer field is null
 * once the timer has fired or been cancelled.
 */
#include "base/WLPTimer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Engine.hpp"

namespace {

class WLPTimerTest : public ::testing::Test {
 protected:
  eng::Engine& engine() { return eng::Engine::get(); }
};

TEST_F(WLPTimerTest, ZeroSecondsCallsAtOnceAndReturnsNothing) {
  int got = 0;
  auto record = base::WLPTimer::startTimer(
      0, [&](int v) { got = v; }, 7);
  EXPECT_EQ(got, 7);
  EXPECT_EQ(record, nullptr);
  base::WLPTimer::cancelTimer(record);  // null: nothing
  EXPECT_EQ(engine().root()->childCount(), 0u);
}

TEST_F(WLPTimerTest, FiresOnceWhenTheSpanEndsWithTheRecordAlreadyCleared) {
  // Declared before the call because the callback reads it by reference when it fires, which is
  // after the assignment; with a span of 0 the callback would run while it was still null.
  std::shared_ptr<base::TimerRecord> record;
  int calls = 0;
  bool clearedBefore = false;
  record = base::WLPTimer::startTimer(
      0.05,
      [&](const std::string& s) {
        ++calls;
        clearedBefore = record->timer == nullptr && s == "x";
        base::WLPTimer::cancelTimer(record);  // its own, spent record: nothing
      },
      std::string("x"));
  ASSERT_NE(record, nullptr);
  EXPECT_NE(record->timer, nullptr);
  engine().step(2);
  EXPECT_EQ(calls, 0);
  engine().step(1);  // 3 steps are exactly 0.05 s
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(clearedBefore);
  engine().step(10);
  EXPECT_EQ(calls, 1);
  base::WLPTimer::cancelTimer(record);
}

TEST_F(WLPTimerTest, CancelledTimersNeverFireAndCancellingTwiceIsHarmless) {
  int calls = 0;
  auto record = base::WLPTimer::startTimer(0.1, [&] { ++calls; });
  base::WLPTimer::cancelTimer(record);
  EXPECT_EQ(record->timer, nullptr);
  base::WLPTimer::cancelTimer(record);
  // 30 steps are 0.5 s, five times the span.
  engine().step(30);
  EXPECT_EQ(calls, 0);
}

TEST_F(WLPTimerTest, ADroppedRecordStillFiresAndEqualSpansFireInStartOrder) {
  std::vector<int> order;
  base::WLPTimer::startTimer(0.5, [&] { order.push_back(1); });
  base::WLPTimer::startTimer(0.5, [&] { order.push_back(2); });
  base::WLPTimer::startTimer(0.5, std::function<void()>());  // no callback: the end does nothing
  engine().step(30);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(WLPTimerTest, ACallbackMayStartTheNextTimer) {
  int fired = 0;
  std::function<void()> again = [&] {
    if (++fired < 3) base::WLPTimer::startTimer(0.1, again);
  };
  base::WLPTimer::startTimer(0.1, again);
  // The first fires on step 6, the next two 7 steps apart, on 13 and 20.
  engine().step(6 * 3 + 2);  // each repetition starts during an update and waits a step
  EXPECT_EQ(fired, 3);
}

TEST_F(WLPTimerTest, FreezesWithTheRootSwapAndTimersStartedDuringThePauseSurvive) {
  int before = 0, during = 0;
  base::WLPTimer::startTimer(0.1, [&] { ++before; });
  // Held here so that the old root, with the first timer still on it, can be put back.
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());  // pause
  base::WLPTimer::startTimer(0.1, [&] { ++during; });
  engine().step(10);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(during, 1);  // a timer started during the pause runs during it
  auto pauseRoot = engine().root();
  auto late = base::WLPTimer::startTimer(0.2, [&] { ++during; });
  engine().setRoot(frozen);  // resume: what started meanwhile moves into the restored root
  pauseRoot->moveChildrenTo(frozen);
  // The first timer needs its full 6 steps, as none of the 10 paused ones counted for it; late has
  // then run 6 of its 12.
  engine().step(6);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(during, 1);
  engine().step(6);
  EXPECT_EQ(during, 2);
  EXPECT_EQ(late->timer, nullptr);
}

}  // namespace
