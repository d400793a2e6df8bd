#include "fl/display/ActionScope.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Prop.hpp"

namespace {

using fl::ActionScope;

// A parent scope that a test can make afresh, as a context reset does.
std::unique_ptr<ActionScope>& parentSlot() {
  static std::unique_ptr<ActionScope> slot;
  return slot;
}
ActionScope& parentScope() {
  if (!parentSlot()) parentSlot() = std::make_unique<ActionScope>();
  return *parentSlot();
}

class ActionScopeTest : public ::testing::Test {
 protected:
  void TearDown() override { parentSlot().reset(); }
  void step(int n = 1) { eng::Engine::get().step(n); }
  int fired = 0;
  std::function<void()> count() {
    return [this] { ++fired; };
  }
};

TEST_F(ActionScopeTest, AfterFiresOnceOnItsStepAndNoSpanFiresAtOnce) {
  ActionScope scope;
  EXPECT_EQ(scope.after(0, count()), nullptr);
  EXPECT_EQ(fired, 1);
  scope.after(0.05, count());
  EXPECT_EQ(scope.pendingCount(), 1u);
  step(2);
  EXPECT_EQ(fired, 1);
  step();  // 3 steps are exactly 0.05 s
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(scope.pendingCount(), 0u);
  auto cancelled = scope.after(0.05, count());
  ActionScope::cancel(cancelled);
  step(10);
  EXPECT_EQ(cancelled, nullptr);
  EXPECT_EQ(fired, 2);
}

TEST_F(ActionScopeTest, CloseEndsTimersActionsAndAnimationsWithoutCallbacks) {
  ActionScope scope;
  auto prop = eng::Prop::make();
  auto timer = scope.after(0.1, count());
  auto seek = prop->seekLoc(100, 0, 1);
  seek->setOnComplete(count());
  scope.run(seek);
  auto anim = fl::Animation::make(prop, 1.0);
  anim->seekLoc(0, 100);
  scope.play(anim, count());
  step();
  EXPECT_EQ(scope.pendingCount(), 3u);
  scope.close();
  EXPECT_EQ(scope.pendingCount(), 0u);
  EXPECT_FALSE(anim->isRunning());
  step(120);
  EXPECT_EQ(fired, 0);
  // A late callback does nothing: the closed scope's timer started again by hand, or one whose
  // scope has gone.
  timer->start();
  auto orphan = std::make_unique<ActionScope>();
  auto orphanTimer = orphan->after(0.1, count());
  orphan.reset();
  orphanTimer->start();
  step(10);
  EXPECT_EQ(fired, 0);
  // The next use starts afresh.
  scope.after(0.05, count());
  step(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(ActionScopeTest, AChildRunsInsideItsParentAndFollowsAFreshParent) {
  ActionScope child(&parentScope);
  child.after(0.1, count());
  EXPECT_EQ(child.lane()->parent(), parentScope().lane());
  EXPECT_EQ(parentScope().pendingCount(), 1u);  // the child's group
  parentScope().close();
  step(10);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(child.pendingCount(), 0u);
  parentSlot() = std::make_unique<ActionScope>();
  child.after(0.05, count());
  EXPECT_EQ(child.lane()->parent(), parentScope().lane());
  step(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(ActionScopeTest, AnAttachedScopeRunsUnderItsGroupWhileThatRuns) {
  ActionScope scope;
  scope.after(0.05, count());
  auto group = eng::ActionGroup::make();
  group->start();
  scope.attach(group);  // drops what was pending
  scope.after(0.05, count());
  EXPECT_EQ(scope.lane()->parent(), group);
  group->pause(true);  // the group frozen, so is the scope
  step(10);
  EXPECT_EQ(fired, 0);
  group->pause(false);
  step(3);
  EXPECT_EQ(fired, 1);
  group->stop();  // the group gone, the scope runs under the engine's root
  scope.after(0.05, count());
  EXPECT_EQ(scope.lane()->parent(), eng::Engine::get().root());
  step(3);
  EXPECT_EQ(fired, 2);
}

}  // namespace
