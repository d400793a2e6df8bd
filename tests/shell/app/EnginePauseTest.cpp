#include "shell/app/EnginePause.hpp"

#include <gtest/gtest.h>

#include "base/WLPTimer.hpp"
#include "eng/core/Coroutine.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Prop.hpp"
#include "fl/display/Animation.hpp"

namespace {

class EnginePauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::reset();
    resetEnginePause();
  }
  eng::Engine& engine() { return eng::Engine::get(); }
  // Steps until flag turns true; the steps taken (-1 when not within limit).
  int stepsUntil(const bool& flag, int limit = 300) {
    for (int i = 1; i <= limit; ++i) {
      engine().step();
      if (flag) return i;
    }
    return -1;
  }
};

TEST_F(EnginePauseTest, TimersAndTweensFreezeAndGoOnForTheRestOfTheirSpan) {
  bool fired = false;
  WLPTimer::startTimer(0.5, [&] { fired = true; });
  auto prop = eng::Prop::make();
  fl::Animation::make(prop)->moveLoc(30, 0, {}, 0.5, eng::Ease::Linear).play();
  engine().step(11);  // 10 steps into both
  pauseEngine();
  EXPECT_TRUE(isEnginePauseInForce());
  engine().step(120);
  EXPECT_FALSE(fired);
  EXPECT_NEAR(prop->loc().x, 10, 1e-9);
  resumeEngine();
  EXPECT_EQ(stepsUntil(fired), 19);  // 30 steps in all, 11 were taken
  engine().step(1);
  EXPECT_NEAR(prop->loc().x, 30, 1e-9);
}

TEST_F(EnginePauseTest, PausesDoNotNestAndAResumeWithoutAPauseDoesNothing) {
  auto root = engine().root();
  resumeEngine();
  EXPECT_EQ(engine().root(), root);

  bool fired = false;
  WLPTimer::startTimer(0.1, [&] { fired = true; });
  pauseEngine();
  pauseEngine();  // a second pause (the rock-phase message under the pause dialog) keeps the first
  engine().step(20);
  resumeEngine();
  EXPECT_EQ(engine().root(), root);
  EXPECT_EQ(stepsUntil(fired), 6);

  enginePauseState().isEnginePaused = true;  // the game controller's pause flag blocks it too
  pauseEngine();
  EXPECT_FALSE(isEnginePauseInForce());
}

TEST_F(EnginePauseTest, WorkStartedDuringAPauseRunsAndSurvivesIt) {
  bool frozen = false, opened = false, lateTimer = false;
  WLPTimer::startTimer(0.05, [&] { frozen = true; });
  pauseEngine();
  newThreadWhenPauseEngine([&] { opened = true; });
  EXPECT_FALSE(opened);  // on the coroutine's first run
  engine().step(1);
  EXPECT_TRUE(opened);
  WLPTimer::startTimer(0.5, [&] { lateTimer = true; });
  engine().step(10);
  EXPECT_FALSE(frozen);
  resumeEngine();
  EXPECT_EQ(stepsUntil(lateTimer), 20);  // it went on counting from where it was
  EXPECT_TRUE(frozen);
}

TEST_F(EnginePauseTest, AFrozenRootLeftBehindIsDroppedWithoutCallbacks) {
  bool fired = false, stopped = false, menu = false;
  WLPTimer::startTimer(0.05, [&] { fired = true; });
  auto timer = eng::Timer::make(0.05);
  timer->setOnStop([&] { stopped = true; });
  timer->start();
  pauseEngine();
  WLPTimer::startTimer(0.05, [&] { menu = true; });
  abandonEnginePause();
  EXPECT_FALSE(isEnginePauseInForce());
  engine().step(30);
  EXPECT_TRUE(menu);
  EXPECT_FALSE(fired);
  EXPECT_FALSE(stopped);
  resumeEngine();  // nothing left to resume
  engine().step(30);
  EXPECT_FALSE(fired);
}

}  // namespace
