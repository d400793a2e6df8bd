/*
 * Drives the scene stack through opening, replacing and closing, with and without transitions, and
 * checks hook order, draw order and input. Each scene gets a module that writes its hooks to one
 * shared journal, and the open() helper clears that journal, so an expectation lists just what the
 * tested call caused. An immediate close finishes inside closeScene(). An animated one stops the
 * scene at once and leaves its destruction and the resume of the scene below to later engine
 * steps, during which the manager refuses opens, closes and input.
 */
#include "fl/manager/SceneManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ResetAllContexts.hpp"
#include "eng/core/Coroutine.hpp"
#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"
#include "eng/gfx/Display.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SceneAnimation.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace {

using fl::Event;
using fl::Scene;
using fl::SceneCloseParams;
using fl::SceneManager;
using fl::SceneOpenParams;

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

// A module that writes "<name>.<hook>" for every hook, and counts its own openings' state.
class RecordingModule : public fl::SceneModule {
 public:
  explicit RecordingModule(std::string name) : name_(std::move(name)) {}
  void onCreate(SceneOpenParams&) override {
    note("onCreate");
    // Sampled in both hooks because the manager changes the scale between them: 0 while the scene
    // is being created, 1 from the start on.
    scaleInCreate = scene()->prop()->scl().x;
    layer = fl::make<fl::Layer>(fl::Params{{"scene", scene()}});
  }
  void onStart() override {
    note("onStart");
    scaleInStart = scene()->prop()->scl().x;
  }
  void onResume() override { note("onResume"); }
  void onPause() override { note("onPause"); }
  void onStop() override { note("onStop"); }
  void onDestroy() override { note("onDestroy"); }
  // Frames are counted rather than written to the journal, where they would break the exact hook
  // lists after any engine step.
  void onEnterFrame() override { ++frames; }
  void onTouchDown(Event&) override { note("onTouchDown"); }
  void onKeyDown(Event&) override { note("onKeyDown"); }

  int frames = 0;
  int touchedBefore = 0;  // a member that must start over at each opening
  // -1 is neither of the expected scales, so a hook that did not run can't pass for one that did.
  double scaleInCreate = -1, scaleInStart = -1;
  std::shared_ptr<fl::Layer> layer;

 private:
  void note(const char* hook) { journal().push_back(name_ + "." + hook); }
  std::string name_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fl::application().screenWidth = 768;  // the scenes' size; no window is opened
    fl::application().screenHeight = 1024;
    // Taken here and not once for all tests, as a test that resets the contexts calls SetUp()
    // again to get the current manager.
    sm = &SceneManager::get();
    // The name is captured by value: the factory function runs at each later opening, when the
    // loop variable is gone.
    for (std::string name : {"a", "b", "c"})
      sm->sceneFactory().modules().add(name,
                                       [name] { return std::make_shared<RecordingModule>(name); });
    journal().clear();
  }
  // The cast is unchecked and holds because all modules registered in SetUp() are
  // RecordingModules. The scene must not be null.
  static RecordingModule& module(const std::shared_ptr<Scene>& s) {
    return static_cast<RecordingModule&>(*s->sceneHandler());
  }
  // A refused open would come back as null from here without a failure, so tests about refusal
  // call openScene() directly.
  std::shared_ptr<Scene> open(const std::string& name) {
    auto s = sm->openScene(name);
    journal().clear();
    return s;
  }
  // Hands the event straight to the manager, without the engine's input queue, so no step is
  // needed for it to arrive.
  void touch() {
    Event e(Event::TOUCH_DOWN);
    sm->onInput(e);
  }
  SceneCloseParams popOut() {
    SceneCloseParams p;
    p.animation = std::string("popOut");
    return p;
  }
  using Hooks = std::vector<std::string>;
  SceneManager* sm = nullptr;
};

TEST_F(SceneManagerTest, OpenOverPausesTheCurrentSceneAndKeepsItDrawn) {
  auto b = open("b");
  auto a = sm->openScene("a");
  ASSERT_TRUE(a);
  // The scene below is paused, not stopped, before the new one is created: it stays in the draw
  // list underneath.
  EXPECT_EQ(journal(), (Hooks{"b.onPause", "a.onCreate", "a.onStart", "a.onResume"}));
  EXPECT_EQ(sm->getCurrentScene(), a);
  EXPECT_EQ(sm->getScenesCount(), 2u);
  EXPECT_EQ(eng::Display::get().renderList(),
            (std::vector<std::shared_ptr<eng::Layer>>{module(b).layer, module(a).layer}));
  journal().clear();
  touch();
  EXPECT_EQ(journal(), (Hooks{"a.onTouchDown"}));
}

TEST_F(SceneManagerTest, ScaleIsZeroDuringCreateAndOneAtStart) {
  auto a = open("a");
  EXPECT_EQ(module(a).scaleInCreate, 0);
  EXPECT_EQ(module(a).scaleInStart, 1);
}

TEST_F(SceneManagerTest, ReplaceDestroysTheOldSceneAfterTheNewOneIsCreated) {
  auto b = open("b");
  auto a = sm->openNextScene("a");
  // The old scene is stopped before the new one is created but destroyed after it, so both exist
  // for a moment.
  EXPECT_EQ(journal(), (Hooks{"b.onPause", "b.onStop", "a.onCreate", "b.onDestroy", "a.onStart",
                              "a.onResume"}));
  EXPECT_EQ(sm->getScenesCount(), 1u);
  EXPECT_EQ(sm->findSceneByName("b"), nullptr);
  // b still keeps the destroyed scene and its module alive, which is what makes this access valid.
  EXPECT_EQ(module(b).layer->parent(), nullptr) << "a destroyed scene lets go of its layers";
}

TEST_F(SceneManagerTest, CloseAtOnceHidesDestroysAndResumesTheSceneBelow) {
  auto b = open("b");
  auto a = open("a");
  EXPECT_EQ(sm->closeScene(), b);
  // The closed scene goes to onStop without an onPause, and the scene below resumes last, after
  // the destruction.
  EXPECT_EQ(journal(), (Hooks{"a.onStop", "a.onDestroy", "b.onResume"}));
  EXPECT_FALSE(a->getVisible());
  EXPECT_EQ(sm->getCurrentScene(), b);
}

TEST_F(SceneManagerTest, PopOutDropsInputFramesAndOpensUntilItEnds) {
  auto b = open("b");
  auto a = open("a");
  eng::Engine::get().step();
  int bFrames = module(b).frames, aFrames = module(a).frames;
  EXPECT_EQ(aFrames, 1);
  EXPECT_EQ(bFrames, 0) << "only the top scene gets frames";

  // The next scene is returned at once, although it resumes only when the transition ends.
  EXPECT_EQ(sm->closeScene(popOut()), b);
  EXPECT_EQ(journal(), (Hooks{"a.onStop"}));
  EXPECT_TRUE(sm->isTransitioning());

  // Half of the default 0.4 s, which is 24 steps. The scale runs from 1 to 0.5 and the alpha from
  // 1 to 0, so both must lie strictly inside.
  eng::Engine::get().step(12);
  EXPECT_LT(a->prop()->color().a, 1);
  EXPECT_GT(a->prop()->scl().x, 0.5);
  EXPECT_LT(a->prop()->scl().x, 1);
  EXPECT_EQ(b->prop()->color().a, 1) << "the scene below is not touched";
  touch();
  {
    eng::LogCapture log;
    EXPECT_EQ(sm->openScene("c"), nullptr);
    EXPECT_TRUE(log.contains("SceneManager\topenScene()\tScene transitioning!"));
    EXPECT_EQ(sm->closeScene(), nullptr);
    EXPECT_TRUE(log.contains("SceneManager\tcloseScene()\tScene transitioning!"));
  }
  EXPECT_EQ(journal(), (Hooks{"a.onStop"})) << "touches and opens dropped";
  EXPECT_EQ(module(a).frames, aFrames);
  EXPECT_EQ(module(b).frames, bFrames);

  // 12 + 20 steps go past the 24 needed, so the close has completed.
  eng::Engine::get().step(20);
  EXPECT_FALSE(sm->isTransitioning());
  EXPECT_EQ(journal(), (Hooks{"a.onStop", "a.onDestroy", "b.onResume"}));
  EXPECT_FALSE(a->getVisible());
  EXPECT_NEAR(a->prop()->scl().x, 0.5, 1e-9);
  EXPECT_EQ(a->prop()->color().a, 0);
  EXPECT_TRUE(sm->openScene("c"));
}

TEST_F(SceneManagerTest, PopOutHoldsTheCloseForExactlyItsSeconds) {
  for (double sec : {fl::SceneAnimation::DEFAULT_SECOND, 0.1}) {
    vantor::resetAllContexts();  // the next case on a fresh world
    // Run by hand to set the screen size, fetch the manager and register the modules again after
    // the reset.
    SetUp();
    auto b = open("b");
    auto a = open("a");
    SceneCloseParams p = popOut();
    // In the first round sec stays unset, so the test covers the manager's own default rather than
    // a value passed in.
    if (sec != fl::SceneAnimation::DEFAULT_SECOND) p.sec = sec;
    sm->closeScene(p);
    const int steps = eng::Engine::stepsFor(sec);  // 0.4 s: 24 steps
    eng::Engine::get().step(1);
    EXPECT_LT(a->prop()->scl().x, 1) << sec << " s: the tween starts with the close";
    // One step is done and this leaves exactly one: for 24 steps, 1 + 22 + 1. The close must still
    // be running here and be over after the last, so an error of one step either way fails.
    eng::Engine::get().step(steps - 2);
    EXPECT_TRUE(sm->isTransitioning()) << sec;
    EXPECT_GT(a->prop()->color().a, 0) << sec;
    eng::Engine::get().step(1);
    EXPECT_FALSE(sm->isTransitioning()) << sec << " s ends on step " << steps;
    EXPECT_EQ(sm->getCurrentScene(), b);
    EXPECT_EQ(a->prop()->color().a, 0);
    EXPECT_EQ(a->prop()->scl().x, 0.5);
  }
}

TEST_F(SceneManagerTest, ATransitionThatFailsStillEndsTheClose) {
  auto b = open("b");
  open("a");
  SceneCloseParams p;
  p.animation = fl::SceneTransition([](auto& current, auto&, auto&) {
    auto a = fl::Animation::make(current, 0.1);
    // The throw comes from a callback after the wait, inside an engine step long after
    // closeScene() has returned. No caller can catch it, so it is logged and the close runs to its
    // end with the usual hooks.
    a->wait().callFunc([](fl::Animation&) { throw std::runtime_error("broken transition"); });
    return a;
  });
  eng::LogCapture log;
  sm->closeScene(p);
  eng::Engine::get().step(12);
  EXPECT_TRUE(log.contains("broken transition"));
  EXPECT_FALSE(sm->isTransitioning());
  EXPECT_EQ(sm->getCurrentScene(), b);
  EXPECT_EQ(journal(), (Hooks{"a.onStop", "a.onDestroy", "b.onResume"}));
}

TEST_F(SceneManagerTest, ATransitionThatCannotBeBuiltLeavesTheManagerIdle) {
  open("b");
  open("a");
  SceneCloseParams p;
  p.animation = fl::SceneTransition(
      [](auto&, auto&, auto&) -> fl::Animation::Ptr { throw std::runtime_error("no transition"); });
  // Here the failure happens while the transition is built, still inside closeScene(), so it
  // reaches the caller. The transitioning state must not stay set, or later opens would be
  // refused.
  EXPECT_THROW(sm->closeScene(p), std::runtime_error);
  EXPECT_FALSE(sm->isTransitioning());
  EXPECT_TRUE(sm->openScene("c")) << "opens are not refused afterwards";
}

TEST_F(SceneManagerTest, ClosingASceneBelowTheTopLeavesTheTopRunning) {
  open("c");
  auto b = open("b");
  auto a = open("a");
  SceneCloseParams p;
  p.closingScene = std::string("b");
  p.animation = std::string("popOut");
  // The requested popOut is not played for a scene below the top: b is destroyed at once and the
  // running top scene is returned.
  EXPECT_EQ(sm->closeScene(p), a);
  // a has no onResume here, because it was never paused.
  EXPECT_EQ(journal(), (Hooks{"b.onStop", "b.onDestroy"}));
  EXPECT_FALSE(sm->isTransitioning());
  EXPECT_EQ(sm->getCurrentScene(), a);
  EXPECT_EQ(sm->getScenesCount(), 2u);
  EXPECT_EQ(a->prop()->color().a, 1);
}

TEST_F(SceneManagerTest, RefusedOpensAndClosesChangeNothing) {
  open("a");
  // Two kinds of refusal: an already open scene or an unknown name gives null, while an empty name
  // or a null factory throws. Both leave the stack and the hooks alone.
  EXPECT_EQ(sm->openScene("a"), nullptr);
  SceneCloseParams p;
  p.closingScene = std::string("nope");
  EXPECT_EQ(sm->closeScene(p), nullptr);
  EXPECT_TRUE(journal().empty());
  EXPECT_THROW(sm->openScene(""), fl::ProgrammingError);
  EXPECT_THROW(sm->setSceneFactory(nullptr), fl::ProgrammingError);
  EXPECT_EQ(sm->getScenesCount(), 1u);
  EXPECT_TRUE(journal().empty()) << "a bad name pauses nothing";
}

TEST_F(SceneManagerTest, ClosingTheOnlySceneLeavesNoCurrentScene) {
  open("a");
  // Null here means that no scene is left, the same value a refused close gives; the scene count
  // or the hooks tell them apart.
  EXPECT_EQ(sm->closeScene(), nullptr);
  EXPECT_EQ(sm->getCurrentScene(), nullptr);
  // Input and frames with an empty stack must pass without effect.
  touch();
  eng::Engine::get().step();
  EXPECT_EQ(journal(), (Hooks{"a.onStop", "a.onDestroy"}));
  EXPECT_EQ(sm->closeScene(), nullptr);
  EXPECT_TRUE(sm->openScene("a"));
}

TEST_F(SceneManagerTest, EveryOpeningMakesAFreshModule) {
  auto first = open("a");
  module(first).touchedBefore = 7;
  // Holding the old module keeps its address taken, so the inequality below does show a new
  // object.
  auto firstModule = first->sceneHandler();
  sm->closeScene();
  auto second = open("a");
  EXPECT_NE(second->sceneHandler(), firstModule);
  EXPECT_EQ(module(second).touchedBefore, 0);
  EXPECT_EQ(firstModule->scene(), first);
}

// A scene's layer that is also a front layer draws at the front only (a dim layer drawn twice
// would dim twice).
TEST_F(SceneManagerTest, DrawListHasBackgroundScenesAndFrontLayersInOrder) {
  auto back = eng::Layer::make(), front1 = eng::Layer::make();
  EXPECT_TRUE(sm->addBackgroundLayer(back));
  EXPECT_TRUE(sm->addFrontLayer(front1));
  auto b = open("b");
  auto a = open("a");
  // Adding the same front layer again returns false and adds nothing.
  EXPECT_FALSE(sm->addFrontLayer(front1));
  EXPECT_TRUE(sm->addFrontLayer(module(a).layer));
  EXPECT_EQ(sm->getFrontLayer(), module(a).layer);
  // Rebuilds the draw list now, without an engine step. The layer of a moves from its scene's
  // place to the end, behind front1 in the list, and so is drawn last.
  sm->forceUpdateRender();
  using Layers = std::vector<std::shared_ptr<eng::Layer>>;
  EXPECT_EQ(eng::Display::get().renderList(),
            (Layers{back, module(b).layer, front1, module(a).layer}));
  // 1-based like the result of removing a search path: front1 is first, this layer second, and 0
  // means not found.
  EXPECT_EQ(sm->removeFrontLayer(module(a).layer), 2);
  EXPECT_EQ(sm->removeFrontLayer(module(a).layer), 0);
  // Hiding b takes its layer out at the next step, and the layer of a, no longer a front layer, is
  // back in its scene's place before front1.
  b->setVisible(false);
  eng::Engine::get().step();
  EXPECT_EQ(eng::Display::get().renderList(), (Layers{back, module(a).layer, front1}));
}

TEST_F(SceneManagerTest, ListenersAddedDuringASceneEventWaitForTheNextOne) {
  auto b = open("b");
  open("a");
  int late = 0;
  // The outer listener adds a counting one during the event. Were it called in the same round,
  // late would be 1 right after the close.
  b->addEventListener(Scene::EVENT_RESUME, fl::Delegate([&](Event&) {
                        b->addEventListener(Scene::EVENT_RESUME,
                                            fl::Delegate([&](Event&) { ++late; }));
                      }));
  sm->closeScene();
  EXPECT_EQ(late, 0);
  // The second event runs the counter added by the first and adds another, which waits in turn, so
  // late is 1 and not 2.
  b->onResume();
  EXPECT_EQ(late, 1);
}

TEST_F(SceneManagerTest, KeysSkipTheHookWhenARouterStopsThemButSensitiveTouchesDoNot) {
  auto a = open("a");
  a->addEventListener(Event::TOUCH_DOWN, fl::Delegate([](Event& e) { e.stop(); }));
  a->addEventListener(Event::KEY_DOWN, fl::Delegate([](Event& e) { e.stop(); }));
  a->enableSensitiveTouch(true);
  touch();
  Event key(Event::KEY_DOWN);
  sm->onInput(key);
  // Both listeners stop their event, yet the touch reaches the hook because sensitive touch is on;
  // the key has no such exception.
  EXPECT_EQ(journal(), (Hooks{"a.onTouchDown"}));
  a->enableSensitiveTouch(false);
  touch();
  // The list is unchanged from before: with the option off, the second touch is stopped like the
  // key.
  EXPECT_EQ(journal(), (Hooks{"a.onTouchDown"}));
}

}  // namespace

namespace {

TEST_F(SceneManagerTest, ClosingAtOnceClearsTheDimmedLayerOfTheSceneBelowByItsName) {
  auto b = open("b");
  // The name is the link: the close looks in the scene below for a layer called this and sets its
  // colour to all zeros.
  module(b).layer->setName("SceneAnimationPopUpLayer");
  EXPECT_EQ(b->getChildByName("SceneAnimationPopUpLayer"), module(b).layer);
  open("a");
  sm->closeScene();
  EXPECT_EQ(module(b).layer->color(), (eng::Color{0, 0, 0, 0}));
}

}  // namespace

namespace {

// Every named transition ends with the scene below shown at rest and drawn alone; half-way, the
// scene below is where the transition moves it from.
struct TransitionCase {
  const char* name;
  double midLeft, midTop;  // the next scene's edges half-way (NaN: not checked)
  bool midFading;          // the next scene's alpha strictly between 0 and 1 half-way
};

class Transitions : public SceneManagerTest,
                    public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, EndWithTheSceneBelowShownAtRest) {
  const auto& c = GetParam();
  auto b = open("b");
  auto a = open("a");
  // An odd colour, so that the final white proves the transition sets the colour and didn't merely
  // find it right.
  b->setColor(0.5, 0.5, 0.5, 0.5);
  SceneCloseParams p;
  p.animation = std::string(c.name);
  sm->closeScene(p);
  eng::Engine::get().step(13);
  // 13 steps are just past half of a 24-step transition; changeNow has nothing to play and is
  // already done.
  EXPECT_EQ(sm->isTransitioning(), std::string(c.name) != "changeNow");
  double w = b->getWidth(), h = b->getHeight();
  if (!std::isnan(c.midLeft)) {
    // The bounds are loose so that easing may vary: for a width of 768 and midLeft 1, the left
    // edge must lie between 153.6 and 768.
    EXPECT_GT(std::abs(b->getLeft()), std::abs(c.midLeft * w) * 0.2) << "moving";
    EXPECT_LT(std::abs(b->getLeft()), std::abs(c.midLeft * w)) << "moving";
    // The product is negative when the scene sits on the wrong side: a left edge of -300 against
    // midLeft 1 fails.
    EXPECT_EQ(b->getLeft() * c.midLeft >= 0, true) << "from that side";
  }
  if (!std::isnan(c.midTop)) {
    EXPECT_GT(std::abs(b->getTop()), std::abs(c.midTop * h) * 0.2) << "moving";
    EXPECT_LT(std::abs(b->getTop()), std::abs(c.midTop * h)) << "moving";
    EXPECT_EQ(b->getTop() * c.midTop >= 0, true) << "from that side";
  }
  if (c.midFading) {
    EXPECT_GT(b->color().a, 0);
    EXPECT_LT(b->color().a, 1);
  }
  // 73 steps in all, enough for fade, which plays a fade-out and then a fade-in of 24 steps each.
  eng::Engine::get().step(60);
  EXPECT_FALSE(sm->isTransitioning());
  EXPECT_EQ(sm->getCurrentScene(), b);
  EXPECT_TRUE(b->getVisible());
  EXPECT_EQ(b->color(), (eng::Color{1, 1, 1, 1}));
  EXPECT_NEAR(b->getLeft(), 0, 1e-9);
  EXPECT_NEAR(b->getTop(), 0, 1e-9);
  EXPECT_EQ(b->scl().x, 1);
  // The closed scene must be gone from the draw list, not just transparent or moved out of view.
  EXPECT_EQ(eng::Display::get().renderList(),
            (std::vector<std::shared_ptr<eng::Layer>>{module(b).layer}));
}

// NaN marks an edge as unchecked and has to be tested with isnan, as it compares unequal even to
// itself.
constexpr double kNo = std::numeric_limits<double>::quiet_NaN();
// fade has midFading false because at step 13 the old scene is still fading out and the next one
// waits at alpha 0. The slides give the side the next scene comes from: slideToLeft has 1, a left
// edge still right of its rest position. The names double as test names, so they must stay unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Named, Transitions,
                         ::testing::Values(TransitionCase{"changeNow", kNo, kNo, false},
                                           TransitionCase{"popIn", kNo, kNo, true},
                                           TransitionCase{"crossFade", kNo, kNo, true},
                                           TransitionCase{"fade", kNo, kNo, false},
                                           TransitionCase{"slideToTop", kNo, 1, false},
                                           TransitionCase{"slideToBottom", kNo, -1, false},
                                           TransitionCase{"slideToLeft", 1, kNo, false},
                                           TransitionCase{"slideToRight", -1, kNo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
