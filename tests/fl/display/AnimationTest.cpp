#include "fl/display/Animation.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ResetAllContexts.hpp"
#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"
#include "eng/gfx/Prop.hpp"

namespace {

using eng::Ease;
using fl::Animation;
using fl::AnimationContext;

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { prop = eng::Prop::make(); }
  eng::Engine& engine() { return eng::Engine::get(); }

  // Plays and steps until the run completes; returns the step of completion (-1: never, within
  // `limit` steps). Step 1 is the run's first step.
  int stepsToComplete(const Animation::Ptr& anim, int limit = 600) {
    auto ctx = std::make_shared<AnimationContext>();
    int at = -1;
    ctx->onComplete = [&](Animation&, AnimationContext&) {
      at = static_cast<int>(engine().steps());
    };
    uint64_t start = engine().steps();
    anim->play(ctx);
    for (int i = 0; i < limit && at < 0; ++i)
      engine().step();
    return at < 0 ? -1 : at - static_cast<int>(start);
  }

  std::shared_ptr<eng::Prop> prop;
};

// A timed command of s seconds lasts exactly s steps' worth after the run's first step.
TEST_F(AnimationTest, TimedCommandsLastTheirSecondsWithTheirDefaults) {
  struct Case {
    const char* name;
    std::function<Animation::Ptr(const std::shared_ptr<eng::Prop>&)> build;
    int steps;  // to completion, counting the run's first step
  };
  const std::vector<Case> cases = {
      {"own seconds",
       [](auto p) {
         auto a = Animation::make(p);
         a->seekScl(2, 2, 1, 0.5);
         return a;
       },
       31},
      {"animation's seconds",
       [](auto p) {
         auto a = Animation::make(p, 0.3, Ease::Linear);
         a->seekScl(2, 2, 1);
         return a;
       },
       19},
      {"default 1 s",
       [](auto p) {
         auto a = Animation::make(p);
         a->moveLoc(5, 0);
         return a;
       },
       61},
      {"ease in the seconds place",
       [](auto p) {
         auto a = Animation::make(p, Ease::EaseOut);
         a->seekColor(1, 0, 0, 1, 0.1);
         return a;
       },
       7},
      {"wait then move",
       [](auto p) {
         auto a = Animation::make(p);
         a->wait(0.1).moveLoc(1, 0, {}, 0.1);
         return a;
       },
       13},
      {"zero seconds",
       [](auto p) {
         auto a = Animation::make(p);
         a->seekLoc(3, 3, {}, 0);
         return a;
       },
       2},
      {"no commands", [](auto p) { return Animation::make(p); }, 1},
      {"no targets",
       [](auto) {
         auto a = Animation::make();
         a->seekLoc(3, 3, {}, 5);
         return a;
       },
       1},
  };
  for (const auto& c : cases) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    EXPECT_EQ(stepsToComplete(c.build(prop)), c.steps) << c.name;
  }
}

TEST_F(AnimationTest, EasesComeFromTheCommandTheAnimationOrTheEngineDefault) {
  auto smooth = Animation::make(prop);
  smooth->seekScl(2, 2, 1, 0.5).play();
  engine().step(1 + 15);  // half way: Smooth gives 0.5 there too
  EXPECT_NEAR(prop->scl().x, 1.5, 1e-9);
  engine().step(15);
  EXPECT_DOUBLE_EQ(prop->scl().x, 2);

  vantor::resetAllContexts();  // the next case on a fresh world

  SetUp();
  auto eased = Animation::make(prop, 0.3, Ease::EaseIn);
  eased->seekScl(2, 2, 1).play();
  engine().step(1 + 9);
  EXPECT_NEAR(prop->scl().x, 1.25, 1e-9);  // t^2 at half time

  vantor::resetAllContexts();  // the next case on a fresh world

  SetUp();
  auto inSecondsPlace = Animation::make(prop, Ease::EaseIn);
  EXPECT_EQ(inSecondsPlace->defaultSeconds(), static_cast<double>(Ease::EaseIn));
  inSecondsPlace->seekColor(1, 0, 0, 1, 0.1).play();
  engine().step(1 + 3);
  EXPECT_NEAR(prop->color().g, 0.5, 1e-9);  // the engine's default ease, not EaseIn
}

TEST_F(AnimationTest, FadesSetTheirStartColourWhenTheCommandStarts) {
  auto anim = Animation::make(prop);
  anim->fadeIn(1).fadeOutAlpha(0.5, 0.5, 0.5, 1, 0.5).fadeInAlpha(1, 0, 0);
  prop->setColor(1, 1, 1, 1);
  anim->play();
  EXPECT_EQ(prop->color(), (eng::Color{1, 1, 1, 1}));  // building and playing change nothing yet
  engine().step();
  EXPECT_EQ(prop->color(), (eng::Color{0, 0, 0, 0}));
  engine().step(60);
  EXPECT_EQ(prop->color(), (eng::Color{0.5, 0.5, 0.5, 1}));
  engine().step(30);
  EXPECT_EQ(prop->color(), (eng::Color{1, 0, 0, 0}));
  engine().step(60);
  EXPECT_EQ(prop->color(), (eng::Color{1, 0, 0, 1}));
  EXPECT_FALSE(anim->isRunning());
}

TEST_F(AnimationTest, InstantCommandsRunInOneFrameInOrder) {
  auto bounded = eng::Prop::make();
  bounded->setBoundsOverride(eng::Rect{-10, -5, 10, 5});
  auto anim = Animation::make(std::vector{prop, bounded});
  std::vector<double> seen;
  anim->setPos(3, 4)
      .setLoc(1, 2)
      .setScl(2, 3)
      .setRot(0, 0, 45)
      .setColor(0.1, 0.2, 0.3, 0.4)
      .setIndex(3)
      .setVisible(false)
      .callFunc([&](Animation&) { seen.push_back(prop->loc().x); })
      .setAttr(eng::Attr::LOC_Z, 7)
      .setLeft(0);
  anim->play();
  engine().step();
  EXPECT_EQ(seen, std::vector<double>{1});
  EXPECT_EQ(prop->scl().y, 3);
  EXPECT_EQ(prop->rot().z, 45);
  EXPECT_EQ(prop->color(), (eng::Color{0.1, 0.2, 0.3, 0.4}));
  EXPECT_EQ(prop->index(), 3);
  EXPECT_FALSE(bounded->visible());
  EXPECT_EQ(prop->loc().z, 7);
  EXPECT_EQ(bounded->loc().x, 10);  // left edge at 0 with bounds from -10
  EXPECT_FALSE(anim->isRunning());
}

TEST_F(AnimationTest, EdgeSettersOfPlainProps) {
  auto p = eng::Prop::make();
  p->setBoundsOverride(eng::Rect{-10, -5, 10, 5});
  p->setPivot(2, 1);
  Animation::make(p)->setRight(100).setBottom(50).play();
  engine().step();
  EXPECT_EQ(p->loc().x, 100 - 20 + 2 + 10);
  EXPECT_EQ(p->loc().y, 50 - 10 + 1 + 5);
}

// A target class with its own edge and visibility operations gets them called.
struct OwnOps : eng::Prop {
  std::vector<std::string> calls;
  void setLeft(double v) { calls.push_back("left " + std::to_string(static_cast<int>(v))); }
  void setVisible(bool on) { calls.push_back(on ? "visible" : "hidden"); }
};

TEST_F(AnimationTest, TargetsOwnEdgeAndVisibilityOperationsAreUsed) {
  auto own = std::make_shared<OwnOps>();
  Animation::make(own)->setLeft(4).setVisible(false).setTop(9).play();
  engine().step();
  EXPECT_EQ(own->calls, (std::vector<std::string>{"left 4", "hidden"}));
  EXPECT_EQ(own->loc().y, 9);  // no own setTop: the bounds rule (no bounds, extent 0)
}

TEST_F(AnimationTest, CompletionRunsCallbackThenEventThenRelease) {
  std::vector<std::string> order;
  auto anim = Animation::make(prop);
  anim->callFunc([&](Animation&) { order.push_back("first"); })
      .moveLoc(10, 0, {}, 0.1)
      .callFunc([&](Animation&) { order.push_back("second"); })
      .autoRelease();
  anim->addEventListener(fl::Event::COMPLETE, fl::Delegate([&](fl::Event& e) {
                           auto& ae = dynamic_cast<fl::AnimationEvent&>(e);
                           order.push_back(ae.context->object.has_value() ? "event+ctx" : "event");
                         }));
  auto ctx = std::make_shared<AnimationContext>();
  ctx->object = 42;
  ctx->onComplete = [&](Animation& a, AnimationContext& c) {
    order.push_back(a.isRunning() ? "running" : "onComplete");
    EXPECT_EQ(std::any_cast<int>(c.object), 42);
    EXPECT_FALSE(c.stopped);
  };
  anim->play(ctx);
  engine().step(10);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "onComplete", "event+ctx"}));
  EXPECT_NEAR(prop->loc().x, 10, 1e-9);
  EXPECT_EQ(anim->commandCount(), 0u);  // released
}

TEST_F(AnimationTest, PlayWhileRunningDoesNotRestartStopThenPlayStartsOver) {
  int starts = 0;
  auto anim = Animation::make(prop);
  anim->callFunc([&](Animation&) { ++starts; }).moveLoc(60, 0, {}, 1, Ease::Linear);
  anim->play();
  engine().step(31);
  anim->play();
  engine().step(5);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(prop->loc().x, 35, 1e-9);

  anim->stop();
  engine().step(5);
  EXPECT_NEAR(prop->loc().x, 35, 1e-9);  // the move ended with the stop
  anim->play();
  engine().step(61);
  EXPECT_EQ(starts, 2);
  EXPECT_NEAR(prop->loc().x, 95, 1e-9);
  EXPECT_FALSE(anim->isRunning());
}

TEST_F(AnimationTest, AStoppedRunNeverCompletesAndStaysReleasable) {
  bool completed = false;
  auto anim = Animation::make(prop);
  anim->wait(0.5).autoRelease();
  auto ctx = std::make_shared<AnimationContext>();
  ctx->onComplete = [&](Animation&, AnimationContext&) { completed = true; };
  anim->play(ctx);
  engine().step(10);
  anim->stop();
  EXPECT_TRUE(ctx->stopped);
  engine().step(60);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(anim->isRunning());
  EXPECT_EQ(anim->commandCount(), 1u);  // not released by the stop
  anim->release();
  EXPECT_EQ(anim->commandCount(), 0u);
  EXPECT_EQ(engine().root()->childCount(), 0u);  // the run left the tree
}

TEST_F(AnimationTest, ParallelEndsWithItsSlowestChildAndStopsThemAll) {
  auto other = eng::Prop::make();
  auto a = Animation::make(prop);
  a->moveLoc(10, 0, {}, 0.2);
  auto b = Animation::make(other);
  b->moveLoc(10, 0, {}, 0.5);
  // Children start in the step after the parent's first: one step on top of the 0.5 s.
  EXPECT_EQ(stepsToComplete(Animation::make()->parallel({a, b}).shared_from_this()), 1 + 1 + 30);

  vantor::resetAllContexts();  // the next case on a fresh world

  SetUp();
  other = eng::Prop::make();
  a = Animation::make(prop);
  a->moveLoc(10, 0, {}, 0.2, Ease::Linear);
  b = Animation::make(other);
  b->moveLoc(10, 0, {}, 0.5, Ease::Linear);
  auto parent = Animation::make();
  parent->parallel({a, b});
  bool completed = false;
  auto ctx = std::make_shared<AnimationContext>();
  ctx->onComplete = [&](Animation&, AnimationContext&) { completed = true; };
  parent->play(ctx);
  engine().step(2 + 18);  // 0.3 s into the children
  parent->stop();
  EXPECT_FALSE(b->isRunning());
  EXPECT_NEAR(prop->loc().x, 10, 1e-9);
  EXPECT_NEAR(other->loc().x, 6, 1e-9);
  engine().step(60);
  EXPECT_NEAR(other->loc().x, 6, 1e-9);
  EXPECT_FALSE(completed);
}

TEST_F(AnimationTest, SequencePlaysChildrenInTurnAndAutoReleaseReachesThemWhenNotedFirst) {
  auto a = Animation::make(prop);
  a->moveLoc(10, 0, {}, 0.2);
  auto b = Animation::make(prop);
  b->moveLoc(0, 10, {}, 0.5);
  auto parent = Animation::make();
  parent->autoRelease().sequence({a, b});
  parent->play();
  engine().step(1 + 1 + 6);
  EXPECT_GT(prop->loc().x, 0);
  EXPECT_EQ(prop->loc().y, 0);  // b waits for a
  engine().step(60);
  EXPECT_FALSE(parent->isRunning());
  EXPECT_NEAR(prop->loc().y, 10, 1e-9);
  EXPECT_EQ(a->commandCount(), 0u);  // each child released itself
  EXPECT_EQ(b->commandCount(), 0u);

  vantor::resetAllContexts();  // the next case on a fresh world

  SetUp();
  auto c = Animation::make(prop);
  c->wait(0.1);
  auto later = Animation::make();
  later->sequence({c}).autoRelease();
  EXPECT_EQ(stepsToComplete(later), 1 + 1 + 6);
  EXPECT_EQ(c->commandCount(), 0u);  // released by the parent's release, not by itself
}

TEST_F(AnimationTest, LoopCountsPlays) {
  int plays = 0;
  auto child = Animation::make(prop);
  child->callFunc([&](Animation&) { ++plays; }).wait(0.1);
  auto twice = Animation::make();
  twice->loop(2, child);
  // The first play starts the step after the loop's run, like any child; each later one in the
  // step the one before ended, so three plays of 0.1 s take three times 6 steps.
  EXPECT_EQ(stepsToComplete(twice), 1 + 1 + 3 * 6);
  EXPECT_EQ(plays, 3);  // maxCount + 1

  plays = 0;
  auto forever = Animation::make();
  forever->loop(-1, child);
  forever->play();
  engine().step(1 + 1 + 9 * 6);  // the tenth play starts in the last of these steps
  EXPECT_EQ(plays, 10);
  engine().step(5);
  EXPECT_EQ(plays, 10);
  forever->stop();
  EXPECT_FALSE(child->isRunning());
  engine().step(30);
  EXPECT_EQ(plays, 10);
  EXPECT_EQ(child->commandCount(), 2u);  // never marked for release
}

TEST_F(AnimationTest, SeekRotAngleRule) {
  struct Case {
    double current, requested;
    bool spin;
    double expected;
  };
  const std::vector<Case> cases = {
      {0, 90, true, 450},   {0, -90, true, -450},   {350, 10, false, 370}, {10, 350, false, -10},
      {0, 540, false, 180}, {0, -540, false, -180}, {350, -10, true, -10}, {0, 180, false, 180},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Animation::correctSeekValue(c.current, c.requested, c.spin), c.expected)
        << c.current << " -> " << c.requested;

  prop->setRot(350, 0, 0);
  Animation::make(prop)->seekRot(10, 0, -90, 0.1).play();
  engine().step(7);
  EXPECT_DOUBLE_EQ(prop->rot().x, 370);
  EXPECT_DOUBLE_EQ(prop->rot().z, -450);
}

TEST_F(AnimationTest, MoveIndexShowsEveryFrameForItsTime) {
  auto once = Animation::make(prop);
  once->moveIndex({1, 2, 3}, 0.1, eng::Timer::Mode::PlayOnce);
  EXPECT_EQ(stepsToComplete(once, 100), 1 + 18);
  EXPECT_EQ(prop->index(), 3);

  vantor::resetAllContexts();  // the next case on a fresh world

  SetUp();
  auto looping = Animation::make(prop);
  looping->moveIndex({4, 5}, 0.1);
  EXPECT_EQ(stepsToComplete(looping), 1);  // loop mode ends the command at once
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    frames.push_back(prop->index());
    engine().step(6);
  }
  EXPECT_EQ(frames, (std::vector<int>{4, 5, 4, 5}));  // the frames go on after completion
}

TEST_F(AnimationTest, PauseHoldsTheRunAndThrottleSpeedsIt) {
  auto anim = Animation::make(prop);
  anim->moveLoc(30, 0, {}, 0.5, Ease::Linear).callFunc([](Animation&) {});
  anim->play();
  engine().step(1 + 15);
  anim->pause();
  EXPECT_TRUE(anim->isPaused());
  engine().step(30);
  EXPECT_NEAR(prop->loc().x, 15, 1e-9);
  anim->play();  // a paused run resumes
  EXPECT_FALSE(anim->isPaused());
  engine().step(15);
  EXPECT_NEAR(prop->loc().x, 30, 1e-9);

  vantor::resetAllContexts();  // the next case on a fresh world

  SetUp();
  auto fast = Animation::make(prop);
  fast->seekScl(2, 2, 1, 0.5);
  fast->setThrottle(2);
  EXPECT_EQ(stepsToComplete(fast), 1 + 15);
}

TEST_F(AnimationTest, AnErrorEndsTheAnimationAsStoppedAndItsParentGoesOn) {
  eng::LogCapture log;
  bool after = false, completed = false;
  auto bad = Animation::make(prop);
  bad->callFunc([](Animation&) { throw std::runtime_error("boom"); }).callFunc([&](Animation&) {
    after = true;
  });
  auto ctx = std::make_shared<AnimationContext>();
  ctx->onComplete = [&](Animation&, AnimationContext&) { completed = true; };
  bad->play(ctx);
  engine().step(3);
  EXPECT_TRUE(log.contains("boom"));
  EXPECT_FALSE(bad->isRunning());
  EXPECT_TRUE(ctx->stopped);
  EXPECT_FALSE(after);
  EXPECT_FALSE(completed);

  // A transition waiting on a failing child still ends.
  auto slow = Animation::make(prop);
  slow->wait(0.2);
  EXPECT_EQ(stepsToComplete(Animation::make()->parallel({bad, slow}).shared_from_this()),
            1 + 1 + 12);
  auto parent = Animation::make();
  parent->loop(1, bad);
  EXPECT_EQ(stepsToComplete(parent, 20), 1 + 2 * 1);
}

}  // namespace
