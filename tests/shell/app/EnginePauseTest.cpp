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
    shell::resetEnginePause();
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
  base::WLPTimer::startTimer(0.5, [&] { fired = true; });
  auto prop = eng::Prop::make();
  fl::Animation::make(prop)->moveLoc(30, 0, {}, 0.5, eng::Ease::Linear).play();
  engine().step(11);  // 10 steps into both
  shell::pauseEngine();
  EXPECT_TRUE(shell::isEnginePauseInForce());
  engine().step(120);
  EXPECT_FALSE(fired);
  EXPECT_NEAR(prop->loc().x, 10, 1e-9);
  shell::resumeEngine();
  EXPECT_EQ(stepsUntil(fired), 19);  // 30 steps in all, 11 were taken
  engine().step(1);
  EXPECT_NEAR(prop->loc().x, 30, 1e-9);
}

TEST_F(EnginePauseTest, PausesDoNotNestAndAResumeWithoutAPauseDoesNothing) {
  auto root = engine().root();
  shell::resumeEngine();
  EXPECT_EQ(engine().root(), root);

  bool fired = false;
  base::WLPTimer::startTimer(0.1, [&] { fired = true; });
  shell::pauseEngine();
  shell::pauseEngine();  // a second pause (the rock-phase message under the pause dialog) keeps the
                         // first
  engine().step(20);
  shell::resumeEngine();
  EXPECT_EQ(engine().root(), root);
  EXPECT_EQ(stepsUntil(fired), 6);

  shell::enginePauseState().isEnginePaused =
      true;  // the game controller's pause flag blocks it too
  shell::pauseEngine();
  EXPECT_FALSE(shell::isEnginePauseInForce());
}

TEST_F(EnginePauseTest, WorkStartedDuringAPauseRunsAndSurvivesIt) {
  bool frozen = false, opened = false, lateTimer = false;
  base::WLPTimer::startTimer(0.05, [&] { frozen = true; });
  shell::pauseEngine();
  shell::newThreadWhenPauseEngine([&] { opened = true; });
  EXPECT_FALSE(opened);  // on the coroutine's first run
  engine().step(1);
  EXPECT_TRUE(opened);
  base::WLPTimer::startTimer(0.5, [&] { lateTimer = true; });
  engine().step(10);
  EXPECT_FALSE(frozen);
  shell::resumeEngine();
  EXPECT_EQ(stepsUntil(lateTimer), 20);  // it went on counting from where it was
  EXPECT_TRUE(frozen);
}

TEST_F(EnginePauseTest, AFrozenRootLeftBehindIsDroppedWithoutCallbacks) {
  bool fired = false, stopped = false, menu = false;
  base::WLPTimer::startTimer(0.05, [&] { fired = true; });
  auto timer = eng::Timer::make(0.05);
  timer->setOnStop([&] { stopped = true; });
  timer->start();
  shell::pauseEngine();
  base::WLPTimer::startTimer(0.05, [&] { menu = true; });
  shell::abandonEnginePause();
  EXPECT_FALSE(shell::isEnginePauseInForce());
  engine().step(30);
  EXPECT_TRUE(menu);
  EXPECT_FALSE(fired);
  EXPECT_FALSE(stopped);
  shell::resumeEngine();  // nothing left to resume
  engine().step(30);
  EXPECT_FALSE(fired);
}

}  // namespace
