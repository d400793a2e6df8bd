/*
 * Steps the engine by hand and checks how its tree of actions starts, updates, moves and ends
 * them. An action started without a group goes into the current root; each step updates the root,
 * which passes time on to its children in start order. Swapping the root freezes everything under
 * the old one, and moveChildrenTo carries actions across. Timers, tweens and coroutines all run as
 * such actions, so their timing follows from counting steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Coroutine.hpp"
#include "eng/core/EaseAction.hpp"
#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"
#include "eng/core/Timer.hpp"

namespace {

class ActionTree : public ::testing::Test {
 protected:
  eng::Engine& engine() { return eng::Engine::get(); }
};

TEST_F(ActionTree, TimersWithEqualSpansFireOnTheSameStepInStartOrder) {
  std::vector<std::string> order;
  auto a = eng::Timer::make(0.05);
  auto b = eng::Timer::make(0.05);
  a->setOnComplete([&] { order.push_back("a"); });
  b->setOnComplete([&] { order.push_back("b"); });
  // Started in the opposite order to their making, so the result shows that start order decides.
  b->start();
  a->start();
  engine().step(2);
  EXPECT_TRUE(order.empty());
  engine().step(1);  // 3 steps are exactly 0.05 s
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

// A timer of length 0 completes on its first update, which makes the step of that update visible.
TEST_F(ActionTree, ActionStartedDuringAnUpdateFirstUpdatesOnTheNextStep) {
  auto inner = eng::Timer::make(0);
  bool innerDone = false;
  inner->setOnComplete([&] { innerDone = true; });
  auto outer = eng::Timer::make(0);
  outer->setOnComplete([&] { inner->start(); });
  outer->start();
  engine().step();
  EXPECT_FALSE(innerDone);
  engine().step();
  EXPECT_TRUE(innerDone);
}

TEST_F(ActionTree, StopRunsOnlyOnStopAndRemovingDuringAnUpdateIsSafe) {
  int completes = 0, stops = 0;
  auto victim = eng::Timer::make(1);
  victim->setOnComplete([&] { ++completes; });
  victim->setOnStop([&] { ++stops; });
  auto killer = eng::Timer::make(0);
  killer->setOnComplete([&] { victim->stop(); });
  // The killer starts first and so is updated first: it stops the victim while the root is still
  // going through its children, before the victim's turn in that step.
  killer->start();
  victim->start();
  engine().step(120);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(engine().root()->childCount(), 0u);
}

TEST_F(ActionTree, ThrottleScalesTimeOfAGroupAndItsChildren) {
  auto group = eng::ActionGroup::make();
  group->start();
  // The factor applies to the time handed down, so the timer sees 1/30 s for each step of the
  // engine.
  group->setThrottle(2.0);
  auto t = eng::Timer::make(0.1);
  t->start(group);
  engine().step(2);
  EXPECT_TRUE(t->isActive());
  engine().step(1);  // three steps at double speed make 0.1 s
  EXPECT_FALSE(t->isActive());
}

TEST_F(ActionTree, RootSwapFreezesAndResumeCarriesNewActions) {
  int fired = 0;
  auto before = eng::Timer::make(0.05);
  before->setOnComplete([&] { ++fired; });
  before->start();
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  auto during = eng::Timer::make(0.5);
  during->start();
  // Ten steps are more than three times what the first timer needs, so any time leaking into the
  // frozen root would fire it.
  engine().step(10);
  EXPECT_EQ(fired, 0);
  auto pauseRoot = engine().root();
  // The timer started during the pause is moved before the old root returns; otherwise it would
  // stay behind in a root that is no longer updated.
  pauseRoot->moveChildrenTo(frozen);
  engine().setRoot(frozen);
  engine().step(3);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(during->isActive());
  // Only the moved timer is left: it has had 13 of its 30 steps, while the first one has fired and
  // gone.
  EXPECT_EQ(frozen->childCount(), 1u);
}

// Counts its updates; never ends by itself.
class Ticks : public eng::Action {
 public:
  int ticks = 0;

 protected:
  bool onUpdate(double) override {
    ++ticks;
    // Answering false keeps the action in the tree; answering true would end it.
    return false;
  }
};

TEST_F(ActionTree, AnActionIsUpdatedOnceAStepByItsOneParentWhereverItWasMoved) {
  auto a = eng::ActionGroup::make();
  auto b = eng::ActionGroup::make();
  a->start();
  b->start();
  auto t = eng::makeAction<Ticks>();
  t->start(a);
  t->start(b);  // a restart elsewhere leaves a's entry behind, stale
  engine().step();
  EXPECT_EQ(t->ticks, 1);
  // The step has also cleared the stale entry out of a.
  EXPECT_EQ(a->childCount(), 0u);
  // Each move may leave entries behind in both groups. The tick count must still rise by one, and
  // the parent must be the last group moved to.
  b->moveChildrenTo(a);  // and back, as a pause and its resume do
  a->moveChildrenTo(b);
  b->moveChildrenTo(a);
  engine().step();
  EXPECT_EQ(t->ticks, 2);
  EXPECT_EQ(t->parent(), a);
  EXPECT_EQ(b->childCount(), 0u);
  // Restarted in its own group during that group's update: the old entry is skipped and the
  // new one waits for the next step.
  auto restarter = eng::Timer::make(0);
  restarter->setOnComplete([&] { t->start(a); });
  restarter->start(a);
  engine().step();
  // The action has its turn before the restarter does, which makes three; the entry made by the
  // restart adds no second tick in this step.
  EXPECT_EQ(t->ticks, 3);
  engine().step();
  EXPECT_EQ(t->ticks, 4);
  EXPECT_EQ(a->childCount(), 1u);
}

TEST_F(ActionTree, AResumeOrALeaveFromInsideThePauseRootsUpdateEndsItsTurnForWhatItHeld) {
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  auto pauseRoot = engine().root();
  auto resume = eng::Timer::make(0);
  resume->setOnComplete([&] {
    // This empties the group whose update is running. The action after the timer must then not be
    // updated by the pause root, even though it was next in line.
    pauseRoot->moveChildrenTo(frozen);
    engine().setRoot(frozen);
  });
  resume->start();
  auto moved = eng::makeAction<Ticks>();
  moved->start();
  engine().step();
  EXPECT_EQ(moved->ticks, 0) << "its turn in the pause root went with the move";
  engine().step();
  EXPECT_EQ(moved->ticks, 1);
  EXPECT_EQ(pauseRoot->childCount(), 0u);

  auto left = eng::ActionGroup::make();
  auto leave = eng::Timer::make(0);
  leave->setOnComplete([&] { left->abandonChildren(); });
  leave->start(left);
  auto abandoned = eng::makeAction<Ticks>();
  abandoned->start(left);
  // The group is updated directly, without being the engine's root, and its first child abandons
  // all the others before their turn.
  left->runAsRoot(eng::Engine::kStep);
  EXPECT_EQ(abandoned->ticks, 0);
  EXPECT_FALSE(abandoned->isActive());
  EXPECT_EQ(left->childCount(), 0u);
}

TEST_F(ActionTree, LoopTimerCountsLoops) {
  auto t = eng::Timer::make(0.1, eng::Timer::Mode::Loop);
  int loops = 0;
  t->setOnLoop([&] { ++loops; });
  t->start();
  // One second holds ten loops of six steps each; losing a fraction at each turn would make the
  // count fall short.
  engine().step(60);
  EXPECT_EQ(loops, 10);
  EXPECT_TRUE(t->isActive());
}

TEST_F(ActionTree, SeekEndsExactlyOnTargetAndMovesCompose) {
  double v = 3;
  auto get = [&] { return v; };
  auto set = [&](double x) { v = x; };
  auto seek = eng::ValueTween::seek(get, set, 10, 0.5, eng::Ease::Smooth);
  seek->start();
  engine().step(15);
  EXPECT_GT(v, 3);
  EXPECT_LT(v, 10);
  engine().step(15);
  EXPECT_DOUBLE_EQ(v, 10);
  EXPECT_FALSE(seek->isActive());
  // A move adds its distance to whatever the value is, so two can overlap: 10 + 5 - 2 gives 13,
  // though one ends after 15 steps and the other after 30.
  auto m1 = eng::ValueTween::move(get, set, 5, 0.25, eng::Ease::Linear);
  auto m2 = eng::ValueTween::move(get, set, -2, 0.5, eng::Ease::EaseOut);
  m1->start();
  m2->start();
  engine().step(30);
  EXPECT_NEAR(v, 13, 1e-9);
}

TEST_F(ActionTree, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (auto e : {eng::Ease::Linear, eng::Ease::EaseIn, eng::Ease::EaseOut, eng::Ease::SoftEaseIn,
                 eng::Ease::SharpEaseIn, eng::Ease::SoftEaseOut, eng::Ease::SharpEaseOut,
                 eng::Ease::Smooth}) {
    EXPECT_DOUBLE_EQ(eng::applyEase(e, 0), 0);
    EXPECT_DOUBLE_EQ(eng::applyEase(e, 1), 1);
    // Comparing two inner points catches a curve that has the right ends but runs backwards
    // between them.
    EXPECT_LT(eng::applyEase(e, 0.25), eng::applyEase(e, 0.75));
  }
}

TEST_F(ActionTree, CoroutineResumesOncePerStepWaitsAndSurvivesItsOwnError) {
  std::vector<int> seen;
  auto timer = eng::Timer::make(0.1);
  auto co = eng::Coroutine::run([&]() -> eng::Task {
    seen.push_back(1);
    co_await eng::nextFrame();
    seen.push_back(2);
    timer->start();
    co_await eng::waitFor(timer);
    seen.push_back(3);
    co_await eng::waitSeconds(0.05);
    seen.push_back(4);
  });
  engine().step();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  engine().step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // The timer starts during the second step and is first updated on the third, so its six steps
  // end on the eighth. The seventh step taken here leaves the coroutine room to notice.
  engine().step(7);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  engine().step(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(co->isActive());

  eng::LogCapture logs;
  auto bad = eng::Coroutine::run([&]() -> eng::Task {
    co_await eng::nextFrame();
    throw std::runtime_error("boom");
  });
  // The exception ends only the coroutine that threw it: it is logged and does not come out of
  // step().
  engine().step(3);
  EXPECT_FALSE(bad->isActive());
  EXPECT_TRUE(logs.contains("boom"));
}

TEST_F(ActionTree, LongDelayDropsTheBacklog) {
  EXPECT_EQ(engine().advance(1.0 / 30), 2);
  // The result is the number of steps taken. A gap of 2 s would be 120 steps, but only one is run
  // and the rest is given up.
  EXPECT_EQ(engine().advance(2.0), 1);
}

TEST(Random, SameSeedSameDrawsAndRangesAreClosed) {
  // Both generators are drawn from in lockstep, since a single extra draw on one side would put
  // the sequences out of step.
  eng::Random a(42), b(42);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 1000; ++i) {
    int x = a.range(1, 6);
    EXPECT_EQ(x, b.range(1, 6));
    ASSERT_GE(x, 1);
    ASSERT_LE(x, 6);
    sawLo |= x == 1;
    sawHi |= x == 6;
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
