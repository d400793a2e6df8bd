/*
 * Checks the pause of the whole engine. pauseEngine() freezes the timers, tweens and scene
 * transitions already running, while work started during the pause runs as usual; resumeEngine()
 * lets the frozen part go on, and abandonEnginePause() drops it for good. The first tests watch
 * bare timers and a tween, the later ones open and close plain scenes around a pause. Spans are
 * checked in engine steps, 60 to the second, so 0.5 seconds are 30 steps.
 */
#include "shell/app/EnginePause.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/WLPTimer.hpp"
#include "eng/core/Coroutine.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Prop.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Layer.hpp"
#include "fl/manager/LayoutClient.hpp"
#include "fl/manager/LayoutManager.hpp"
#include "fl/manager/SceneManager.hpp"

namespace {

class EnginePauseTest : public ::testing::Test {
 protected:
  eng::Engine& engine() { return eng::Engine::get(); }
  // Steps until flag turns true; the steps taken (-1 when not within limit).
  int stepsUntil(const bool& flag, int limit = 300) {
    for (int i = 1; i <= limit; ++i) {
      engine().step();
      // The flag is a reference to the test's own variable, so a callback run by the step above
      // shows here at once.
      if (flag) return i;
    }
    return -1;
  }
};

TEST_F(EnginePauseTest, TimersAndTweensFreezeAndGoOnForTheRestOfTheirSpan) {
  bool fired = false;
  base::WLPTimer::startTimer(0.5, [&] { fired = true; });
  auto prop = eng::Prop::make();
  // 30 units in 30 steps with linear easing make one unit per step, so the position tells how many
  // steps the tween has run.
  fl::Animation::make(prop)->moveLoc(30, 0, {}, 0.5, eng::Ease::Linear).play();
  engine().step(11);  // 10 steps into both
  shell::pauseEngine();
  EXPECT_TRUE(shell::isEnginePauseInForce());
  // Four times the whole span, so anything not frozen would have finished.
  engine().step(120);
  EXPECT_FALSE(fired);
  EXPECT_NEAR(prop->loc().x, 10, 1e-9);
  shell::resumeEngine();
  EXPECT_EQ(stepsUntil(fired), 19);  // 30 steps in all, 11 were taken
  // The tween is one step behind the timer: 11 steps brought it to 10, so 30 steps bring it to 29
  // and this one to 30.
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
  // One resume is enough after two pauses and brings back the very root that was there before.
  EXPECT_EQ(engine().root(), root);
  // 0.1 seconds are 6 steps, and none was taken before the pause, so the full span is still to
  // come.
  EXPECT_EQ(stepsUntil(fired), 6);

  shell::enginePauseState().isEnginePaused =
      true;  // the game controller's pause flag blocks it too
  shell::pauseEngine();
  EXPECT_FALSE(shell::isEnginePauseInForce());
}

TEST_F(EnginePauseTest, WorkStartedDuringAPauseRunsAndSurvivesIt) {
  bool frozen = false, opened = false, lateTimer = false;
  // Due after 3 steps, so it would fire within the 11 steps of the pause if it were not frozen.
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
  // 10 of its 30 steps passed during the pause, which leaves 20. The frozen timer gets the same 20
  // steps and fires among them.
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
  // Started after the pause, so it does not belong to the frozen part and must outlive the
  // abandoning.
  base::WLPTimer::startTimer(0.05, [&] { menu = true; });
  shell::abandonEnginePause();
  EXPECT_FALSE(shell::isEnginePauseInForce());
  // Ten times the 3-step span of each timer. Neither the callback nor the stop handler of a
  // dropped timer may run, since both belong to a game that has been left.
  engine().step(30);
  EXPECT_TRUE(menu);
  EXPECT_FALSE(fired);
  EXPECT_FALSE(stopped);
  shell::resumeEngine();  // nothing left to resume
  engine().step(30);
  EXPECT_FALSE(fired);
}

// A scene with one layer that counts its frames.
class CountingModule : public fl::SceneModule {
 public:
  // The counts live in the caller's map under the scene's name, so they add up when a scene is
  // closed and opened again with a new module.
  explicit CountingModule(std::map<std::string, int>& frames, std::string name)
      : frames_(frames), name_(std::move(name)) {}
  void onCreate(fl::SceneOpenParams&) override {
    layer = fl::make<fl::Layer>(fl::Params{{"scene", scene()}});
  }
  void onEnterFrame() override { ++frames_[name_]; }
  std::shared_ptr<fl::Layer> layer;

 private:
  std::map<std::string, int>& frames_;
  std::string name_;
};

// Counts layout passes, to show that the layout manager still gets its turn after a pause.
struct CountingLayout : fl::LayoutClient {
  int validations = 0;
  int getNestLevel() const override { return 1; }
  void validateDisplay(bool) override {}
  void validateLayout(bool) override { ++validations; }
};

// The framework's loops under the whole-game pause, with the game's scenes played by plain ones.
class EnginePauseScenesTest : public EnginePauseTest {
 protected:
  void SetUp() override {
    EnginePauseTest::SetUp();
    fl::application().screenWidth = 768;
    fl::application().screenHeight = 1024;
    sm = &fl::SceneManager::get();
    // The name is captured by copy because the factory calls the function later, when the loop
    // variable is gone.
    for (std::string name : {"play", "pause", "help", "menu"})
      sm->sceneFactory().modules().add(
          name, [this, name] { return std::make_shared<CountingModule>(frames, name); });
  }
  std::shared_ptr<fl::Scene> open(const std::string& name, bool replacing = false) {
    fl::SceneOpenParams p;
    p.currentClosing = replacing;
    return sm->openScene(name, p);
  }
  void close(std::optional<std::string> animation = {}) {
    // Without an animation the scene goes at once; with one, the close is a transition that takes
    // steps to finish.
    fl::SceneCloseParams p;
    if (animation) p.animation = *animation;
    sm->closeScene(p);
  }
  // The top scene gets the step's frame, and the screen shows the open scenes' layers only.
  void expectFrameAndScreen(const std::vector<std::string>& open, const std::string& when) {
    std::string top = open.back();
    // Compares with the count before the step, so earlier frames do not matter: the top scene must
    // get exactly one frame, neither none nor two.
    int before = frames[top];
    engine().step();
    EXPECT_EQ(frames[top], before + 1) << when << ": " << top << " gets its frame";
    std::vector<std::shared_ptr<eng::Layer>> layers;
    for (auto& name : open)
      layers.push_back(module(name).layer);
    // The layers are compared in opening order, so a layer left over from a closed scene or a
    // wrong stacking fails as well.
    EXPECT_EQ(eng::Display::get().renderList(), layers) << when;
  }
  // Help over play closes with popOut, and the game pauses 6 of its 24 steps in.
  void pauseDuringHelpsPopOut() {
    open("play");
    open("help");
    close(std::string("popOut"));
    engine().step(6);
    shell::pauseEngine();
  }
  CountingModule& module(const std::string& name) {
    // The scene must be open, as the result of the search is used directly. The cast holds because
    // the fixture registers a CountingModule for each of the four names.
    return static_cast<CountingModule&>(*sm->findSceneByName(name)->sceneHandler());
  }
  fl::SceneManager* sm = nullptr;
  std::map<std::string, int> frames;
};

TEST_F(EnginePauseScenesTest, OpenScenesKeepTheirFramesAndTheScreenThroughPauseAndMenu) {
  open("play");
  expectFrameAndScreen({"play"}, "playing");

  shell::pauseEngine();
  open("pause");
  expectFrameAndScreen({"play", "pause"}, "pause dialog");
  open("help");
  expectFrameAndScreen({"play", "pause", "help"}, "help over the pause dialog");
  close();
  expectFrameAndScreen({"play", "pause"}, "help closed at once");
  open("help");
  close(std::string("popOut"));
  // Longer than the 24 steps of popOut, so the close must be over by now.
  engine().step(30);
  EXPECT_FALSE(sm->isTransitioning()) << "a transition started in the pause runs";
  expectFrameAndScreen({"play", "pause"}, "help closed with popOut");

  auto layout = std::make_shared<CountingLayout>();
  close();  // the pause dialog goes at once, then the game is left for the menu
  shell::abandonEnginePause();
  // Opened as a replacement, so the play scene closes and the menu's layer is the only one left on
  // the screen.
  open("menu", true);
  expectFrameAndScreen({"menu"}, "menu after leaving the paused game");
  fl::LayoutManager::get().invalidateLayout(layout);
  engine().step();
  EXPECT_EQ(layout->validations, 1) << "layouts validate after the frozen root is gone";
}

TEST_F(EnginePauseScenesTest, ATransitionStartedBeforeThePauseFreezesWithTheGame) {
  pauseDuringHelpsPopOut();
  // Far more than the 18 steps the transition had left, yet it must still be under way.
  engine().step(60);
  EXPECT_TRUE(sm->isTransitioning());
  shell::resumeEngine();
  // The rest of popOut: 24 steps less the 6 taken before the pause.
  engine().step(18);
  EXPECT_FALSE(sm->isTransitioning());
  expectFrameAndScreen({"play"}, "after the resumed transition");
}

TEST_F(EnginePauseScenesTest, ATransitionLeftBehindInAFrozenRootStillEndsTheClose) {
  pauseDuringHelpsPopOut();
  shell::abandonEnginePause();  // the frozen root goes, and the transition with it
  // The dropped transition can no longer finish by itself, so the scene manager has to complete
  // the close. One step must be enough for help to be gone.
  engine().step();
  EXPECT_FALSE(sm->isTransitioning()) << "opens and closes are taken again";
  EXPECT_EQ(sm->findSceneByName("help"), nullptr);
  expectFrameAndScreen({"play"}, "after the abandoned transition");
  // A scene that opens shows that the manager is no longer waiting for the lost transition.
  EXPECT_TRUE(open("menu"));
}

}  // namespace
