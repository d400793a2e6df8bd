/*
 * Checks how invalidated clients are queued and then validated when the engine steps. Invalidating
 * runs nothing by itself; each case queues fake clients, steps the engine and compares the order
 * in which their names were recorded. Callbacks on the fakes invalidate again from inside a drain,
 * which is where the queue's rules matter most.
 */
#include "fl/manager/LayoutManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"

namespace {

using fl::LayoutManager;

// Shared by all fakes and outliving each test, so SetUp clears it.
std::vector<std::string> calls;

struct Fake : fl::LayoutClient {
  Fake(std::string name, int level) : name(std::move(name)), level(level) {}
  int getNestLevel() const override { return level; }
  void validateDisplay(bool) override {
    calls.push_back("display " + name);
    // The callback runs after the entry is recorded, so the list shows the order in which
    // validations began.
    if (onDisplay) onDisplay();
  }
  void validateLayout(bool) override {
    calls.push_back("layout " + name);
    if (onLayout) onLayout();
  }
  std::string name;
  int level;
  std::function<void()> onDisplay, onLayout;
};

class LayoutManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  LayoutManager& lm() { return LayoutManager::get(); }
};

TEST_F(LayoutManagerTest, ManyInvalidationsInAFrameValidateOnceOnTheNextFrame) {
  auto inner = std::make_shared<Fake>("inner", 3);
  auto outer = std::make_shared<Fake>("outer", 1);
  // Nine invalidations collapse into three calls: one display and two layouts.
  for (int i = 0; i < 3; ++i) {
    lm().invalidateLayout(inner);
    lm().invalidateLayout(outer);
    lm().invalidateDisplay(inner);
  }
  EXPECT_TRUE(calls.empty());
  eng::Engine::get().step(2);
  // The queue's insertion rule: the last push of outer lands right after the deeper inner.
  EXPECT_EQ(calls, (std::vector<std::string>{"display inner", "layout inner", "layout outer"}));
  EXPECT_FALSE(lm().isLayoutPending());
}

TEST_F(LayoutManagerTest, ReinvalidationDuringADrainIsHandledInItButDisplayWaitsDuringLayout) {
  auto a = std::make_shared<Fake>("a", 1);
  auto b = std::make_shared<Fake>("b", 2);
  // Without this flag each layout of a would queue more work, and the expected list would not stay
  // at two entries.
  bool once = true;
  a->onLayout = [&] {
    if (!once) return;
    once = false;
    lm().invalidateLayout(b);
    lm().invalidateDisplay(a);
  };
  lm().invalidateLayout(a);
  eng::Engine::get().step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"layout a", "layout b"}));
  EXPECT_TRUE(lm().isDisplayPending());
  eng::Engine::get().step(1);
  EXPECT_EQ(calls.back(), "display a");
}

TEST_F(LayoutManagerTest, ComponentsThatInvalidateEachOtherDoNotHangTheFrame) {
  auto a = std::make_shared<Fake>("a", 1);
  auto b = std::make_shared<Fake>("b", 1);
  a->onLayout = [&] { lm().invalidateLayout(b); };
  b->onLayout = [&] { lm().invalidateLayout(a); };
  // a queues b and b queues a without end, so the drain stops at its cap. The next step runs one
  // more full drain, which doubles the count.
  lm().invalidateLayout(a);
  eng::LogCapture log;
  eng::Engine::get().step(1);
  EXPECT_EQ(calls.size(), size_t(LayoutManager::kMaxValidationsPerDrain));
  EXPECT_TRUE(log.contains("did not settle"));
  EXPECT_TRUE(lm().isLayoutPending());  // the rest waits for the next frame
  eng::Engine::get().step(1);
  EXPECT_EQ(calls.size(), size_t(2 * LayoutManager::kMaxValidationsPerDrain));
}

TEST_F(LayoutManagerTest, TheLoopRestartsOnAFreshEngine) {
  auto a = std::make_shared<Fake>("a", 1);
  lm().invalidateLayout(a);
  eng::Engine::reset();  // the loop's coroutine goes with the old engine
  // a was already queued before the reset. This second call has to start a new loop, yet a is laid
  // out once, not twice.
  lm().invalidateLayout(a);
  eng::Engine::get().step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"layout a"}));
}

}  // namespace
