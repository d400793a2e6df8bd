/*
 * Runs one function on a thread of its own, once for each start(), and makes wait() the point
 * where the caller takes over its results or its exception. The tests share plain variables with
 * the run and read them only after wait() or the worker's destruction; reading earlier would be a
 * data race.
 */
#include "eng/core/FrameWorker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(FrameWorker, EachRunIsOnItsOwnThreadAndItsWritesAreTheCallersAfterTheWait) {
  std::vector<int> runs;
  std::thread::id ranOn;
  eng::FrameWorker worker([&] {
    ranOn = std::this_thread::get_id();
    // Slow enough that a wait which did not wait would find the run unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    runs.push_back(static_cast<int>(runs.size()));
  });
  for (int i = 0; i < 3; ++i) {
    worker.start();
    worker.wait();
    ASSERT_EQ(runs.size(), size_t(i + 1));
  }
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(runs, (std::vector<int>{0, 1, 2}));
  worker.wait();  // none under way: returns at once
}

TEST(FrameWorker, AFaultInARunComesOutOfTheWaitOnceAndTheNextRunGoesAhead) {
  int runs = 0;
  eng::FrameWorker worker([&] {
    // The count goes up before the throw, so the failed run is counted as well and the total is 2.
    if (++runs == 1) throw std::runtime_error("no such scene");
  });
  worker.start();
  try {
    worker.wait();
    ADD_FAILURE() << "the run's fault was lost";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no such scene");
  }
  worker.wait();  // the fault was handed over once
  worker.start();
  EXPECT_NO_THROW(worker.wait());
  EXPECT_EQ(runs, 2);
}

TEST(FrameWorker, GoingAwayWaitsForTheRunUnderWay) {
  // Declared outside the block so that it outlives the worker, whose destructor must wait for the
  // run still writing to it.
  bool finished = false;
  {
    eng::FrameWorker worker([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
    });
    worker.start();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
