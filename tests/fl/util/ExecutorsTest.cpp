/*
 * Checks on which engine step a deferred function runs. The executors only queue work;
 * engine().step() then drives it under the engine's root action, so each test queues first, steps,
 * and compares counters.
 */
#include "fl/util/Executors.hpp"

#include <gtest/gtest.h>

#include "eng/core/Engine.hpp"
#include "eng/core/Timer.hpp"

namespace {

namespace Executors = fl::Executors;

class ExecutorsTest : public ::testing::Test {
 protected:
  eng::Engine& engine() { return eng::Engine::get(); }
};

TEST_F(ExecutorsTest, CallLoopRunsEachFrameUntilTrue) {
  int once = 0, thrice = 0;
  Executors::callLoop([&] { return ++once > 0; });
  Executors::callLoop([&](int limit) { return ++thrice == limit; }, 3);
  EXPECT_EQ(once, 0);  // not inside the call
  engine().step(10);
  EXPECT_EQ(once, 1);
  // Returning true on the third call ends the loop, although seven of the ten steps are still to
  // come.
  EXPECT_EQ(thrice, 3);
  EXPECT_EQ(engine().root()->childCount(), 0u);
}

TEST_F(ExecutorsTest, CallLaterFrameCallsOnTheRunAfterItsFrames) {
  int two = 0, zero = 0, later = 0;
  Executors::callLaterFrame(2, [&] { ++two; });
  Executors::callLater([&](int v) { zero = v; }, 9);
  engine().step(1);
  EXPECT_EQ(zero, 9);
  EXPECT_EQ(two, 0);
  engine().step(1);
  EXPECT_EQ(two, 0);
  engine().step(1);  // the third run
  EXPECT_EQ(two, 1);
  Executors::callLaterTime(0.05, [&] { ++later; });
  engine().step(2);
  EXPECT_EQ(later, 0);
  engine().step(1);
  EXPECT_EQ(later, 1);
  engine().step(10);
  EXPECT_EQ(two, 1);
  EXPECT_EQ(later, 1);
}

TEST_F(ExecutorsTest, ADeferredTaskMayYieldAndWait) {
  std::vector<uint64_t> at;
  auto wait = eng::Timer::make(0.05);
  Executors::callLaterFrame(1, [&]() -> eng::Task {
    at.push_back(engine().steps());
    wait->start();
    // The lambda captures locals by reference, so the task has to finish while this test is still
    // running.
    co_await eng::waitFor(wait);
    at.push_back(engine().steps());
    co_await eng::nextFrame();
    at.push_back(engine().steps());
  });
  engine().step(10);
  ASSERT_EQ(at.size(), 3u);
  // One frame waited means a start on the second step. The absolute number relies on earlier tests
  // not having advanced the counter.
  EXPECT_EQ(at[0], 2u);
  EXPECT_GT(at[1], at[0]);
  EXPECT_EQ(at[2], at[1] + 1);
}

TEST_F(ExecutorsTest, DeferredCallsStandStillWhileTheRootIsSwapped) {
  int calls = 0;
  Executors::callLoop([&] {
    ++calls;
    return false;
  });
  engine().step(2);
  // Holding the old root keeps its unfinished loop alive while the other root is stepped.
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  engine().step(5);
  EXPECT_EQ(calls, 2);
  engine().setRoot(frozen);
  engine().step(1);
  EXPECT_EQ(calls, 3);
}

}  // namespace
