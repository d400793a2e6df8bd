/*
 * Checks the frame hooks, functions the engine calls once per step after it has updated the root.
 * They belong to the engine and not to the action tree, so swapping or dropping roots leaves them
 * running. A hook stays as long as it answers true, and the id from addFrameHook serves to remove
 * it or ask after it.
 */
#include "eng/core/Engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Timer.hpp"

namespace {

class EngineFrameHooks : public ::testing::Test {
 protected:
  eng::Engine& engine() { return eng::Engine::get(); }
  std::vector<std::string> order;
};

TEST_F(EngineFrameHooks, RunAfterTheRootUpdateByOrderThenByAddition) {
  // The hook of order 1 is added before the one of order 0, so running in plain order of addition
  // would fail.
  engine().addFrameHook(1, [&] {
    order.push_back("scenes");
    return true;
  });
  engine().addFrameHook(0, [&] {
    order.push_back("layouts");
    return true;
  });
  engine().addFrameHook(1, [&] {
    order.push_back("late");
    return true;
  });
  auto timer = eng::Timer::make(0);
  timer->setOnComplete([&] { order.push_back("timer"); });
  timer->start();
  engine().step();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "layouts", "scenes", "late"}));
}

TEST_F(EngineFrameHooks, NeitherARootSwapNorADroppedRootStopsThem) {
  int frames = 0;
  engine().addFrameHook(0, [&] {
    ++frames;
    return true;
  });
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());  // what the whole-game pause does
  engine().step(3);
  frozen->abandonChildren();  // a frozen root left behind
  engine().setRoot(nullptr);
  engine().step(2);
  EXPECT_EQ(frames, 5);
}

TEST_F(EngineFrameHooks, RemovalTakesEffectAtOnceAndAddingWaitsForTheNextStep) {
  int kept = 0, once = 0, removed = 0, added = 0;
  // Captured by reference, because the first hook is added before the hook it removes has an id.
  int victim = 0;
  engine().addFrameHook(0, [&] {
    ++kept;
    // This runs on all three steps, so removing an id that is already gone must do no harm.
    engine().removeFrameHook(victim);
    // Without this condition each step would add one more hook and the count below would grow
    // faster.
    if (kept == 1)
      engine().addFrameHook(0, [&] {
        ++added;
        return true;
      });
    return true;
  });
  engine().addFrameHook(0, [&] {
    ++once;
    return false;
  });
  victim = engine().addFrameHook(0, [&] {
    ++removed;
    return true;
  });
  engine().step(3);
  EXPECT_EQ(kept, 3);
  EXPECT_EQ(once, 1) << "a hook answering false is removed";
  EXPECT_EQ(removed, 0) << "removed by an earlier hook of the same step";
  EXPECT_EQ(added, 2) << "added during the hooks, it runs from the next step";
  EXPECT_FALSE(engine().hasFrameHook(victim));
}

TEST_F(EngineFrameHooks, AnIdNeverNamesAHookOfAnotherEngine) {
  int id = engine().addFrameHook(0, [] { return true; });
  EXPECT_TRUE(engine().hasFrameHook(id));
  // The new engine must not hand out old numbers again, or a holder of an old id could remove a
  // stranger's hook.
  eng::Engine::reset();
  EXPECT_FALSE(engine().hasFrameHook(id));
  int next = engine().addFrameHook(0, [] { return true; });
  EXPECT_NE(next, id);
  EXPECT_FALSE(engine().hasFrameHook(id));
}

}  // namespace
