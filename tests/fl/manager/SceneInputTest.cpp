// The running game's input path: engine input -> input manager -> scene manager -> the top scene
// -> its layers' routers -> the prop under the touch; and scene transitions as seen in the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FlFixture.hpp"
#include "eng/core/Log.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/event/TouchEvents.hpp"
#include "fl/manager/InputManager.hpp"
#include "fl/manager/SceneManager.hpp"

namespace {

using eng::TouchPhase;
using fl::Event;
using fl::Params;

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

// A screen with one touch-enabled layer holding a 40 x 40 sprite at the world origin (the window
// centre, 384 x 512); the sprite stops touches when `stopping` is set.
class Screen : public fl::SceneModule {
 public:
  explicit Screen(std::string name) : name_(std::move(name)) {}
  void onCreate(fl::SceneOpenParams&) override {
    layer = fl::make<fl::Layer>(Params{{"scene", scene()}, {"touchEnabled", true}});
    sprite = fl::make<fl::Sprite>(Params{{"texture", std::string("square.png")}, {"layer", layer}});
    sprite->addEventListener(Event::TOUCH_DOWN, fl::Delegate([this](Event& e) {
                               auto& routed = static_cast<fl::RoutedTouchEvent&>(e);
                               note("sprite", e);
                               spriteX = routed.x;
                               touching = routed.touchingProp;
                               if (stopping) e.stop();
                             }));
  }
  void onTouchDown(Event& e) override { note("hook", e); }
  void onTouchUp(Event& e) override { note("hook", e); }
  void onKeyDown(Event& e) override {
    note("hook", e);
    key = static_cast<fl::InputKeyEvent&>(e).key;
  }
  void onKeyUp(Event& e) override { note("hook", e); }

  std::shared_ptr<fl::Layer> layer;
  std::shared_ptr<fl::Sprite> sprite;
  std::shared_ptr<eng::Prop> touching;
  double spriteX = -1;
  int key = 0;
  bool stopping = false;

 private:
  void note(const char* what, const Event& e) {
    journal().push_back(name_ + "." + what + ":" + e.type);
  }
  std::string name_;
};

class SceneInput : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    eng::Input::get().setHasKeyboard(true);
    boot();
    writePng("square.png", 40, 40);
    for (std::string name : {"below", "top"})
      sm().sceneFactory().modules().add(name, [name] { return std::make_shared<Screen>(name); });
    journal().clear();
  }
  static fl::SceneManager& sm() { return fl::SceneManager::get(); }
  static Screen& screen(const std::shared_ptr<fl::Scene>& s) {
    return static_cast<Screen&>(*s->sceneHandler());
  }
  // A finger at the window point, delivered by the engine's next step.
  void finger(TouchPhase phase, double x, double y) {
    eng::Input::get().queue(eng::TouchEvent{phase, 1, x, y, 1});
    engine().step();
  }
  void key(int code, bool down) {
    eng::Input::get().queue(eng::KeyEvent{code, down});
    engine().step();
  }
  // The alpha the sprite is drawn with in the next frame; -1 when it is not drawn.
  double drawnAlpha(const std::shared_ptr<fl::Sprite>& sprite) {
    auto draws = recordFrame().drawsOf(sprite.get());
    return draws.empty() ? -1 : draws[0]->vertices[0].color.a;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(SceneInput, ATouchReachesThePropUnderItOnTheTopSceneOnly) {
  auto below = sm().openScene("below");
  auto top = sm().openScene("top");
  finger(TouchPhase::Down, 394, 512);
  EXPECT_EQ(journal(), (Lines{"top.sprite:touchDown", "top.hook:touchDown"}));
  EXPECT_EQ(screen(top).touching, screen(top).sprite);
  EXPECT_DOUBLE_EQ(screen(top).spriteX, 10) << "in the layer's world units";
  finger(TouchPhase::Up, 394, 512);
  EXPECT_EQ(journal().back(), "top.hook:touchUp");

  // A sprite that stops the touch keeps it from the scene's hook.
  journal().clear();
  screen(top).stopping = true;
  finger(TouchPhase::Down, 384, 512);
  EXPECT_EQ(journal(), (Lines{"top.sprite:touchDown"}));

  // Once the top scene is closed, the scene below is the one touched.
  finger(TouchPhase::Up, 384, 512);
  sm().closeScene();
  journal().clear();
  finger(TouchPhase::Down, 384, 512);
  EXPECT_EQ(journal(), (Lines{"below.sprite:touchDown", "below.hook:touchDown"}));
}

TEST_F(SceneInput, KeysReachTheTopScenesHooks) {
  sm().openScene("below");
  auto top = sm().openScene("top");
  key(eng::kKeyEscape, true);
  key(eng::kKeyEscape, false);
  EXPECT_EQ(journal(), (Lines{"top.hook:keyDown", "top.hook:keyUp"}));
  EXPECT_EQ(screen(top).key, eng::kKeyEscape);
}

TEST_F(SceneInput, TouchesDuringATransitionAreDropped) {
  sm().openScene("below");
  sm().openScene("top");
  fl::SceneCloseParams p;
  p.animation = std::string("popOut");
  sm().closeScene(p);
  finger(TouchPhase::Down, 384, 512);
  EXPECT_TRUE(journal().empty());
  engine().step(30);
  finger(TouchPhase::Up, 384, 512);
  journal().clear();
  finger(TouchPhase::Down, 384, 512);
  EXPECT_EQ(journal(), (Lines{"below.sprite:touchDown", "below.hook:touchDown"}));
}

TEST_F(SceneInput, AFreshFrameworkContextGetsTheSceneManagersListenersBack) {
  auto top = sm().openScene("top");
  fl::resetFlContext();
  EXPECT_TRUE(sm().listensToInput());
  EXPECT_TRUE(fl::inputManager().hasEventListener(Event::TOUCH_DOWN));
  EXPECT_TRUE(fl::inputManager().hasEventListener(Event::KEY_UP));
  fl::inputManager().onTouch(TouchPhase::Down, 1, 384, 512, 1);
  EXPECT_EQ(journal(), (Lines{"top.sprite:touchDown", "top.hook:touchDown"}));

  // A replaced scene manager takes its listeners along (a touch reaching it would be a use after
  // free under the sanitizer); the fresh one has no scene to give the touch to.
  fl::SceneManager::reset();
  fl::inputManager().onTouch(TouchPhase::Up, 1, 384, 512, 1);
  EXPECT_EQ(journal().size(), 2u);
}

TEST_F(SceneInput, AFadeReachesTheSpritesOfBothScenesLayers) {
  auto below = sm().openScene("below");
  auto top = sm().openScene("top");
  auto& topSprite = screen(top).sprite;
  auto& belowSprite = screen(below).sprite;
  EXPECT_EQ(drawnAlpha(topSprite), 1);
  fl::SceneCloseParams p;
  p.animation = std::string("fade");
  sm().closeScene(p);
  engine().step(13);  // about half of the 0.4 s fade-out
  double half = drawnAlpha(topSprite);
  EXPECT_GT(half, 0.2);
  EXPECT_LT(half, 0.8);
  EXPECT_EQ(topSprite->color().a, 1) << "the sprite's own colour is not touched";
  EXPECT_EQ(drawnAlpha(belowSprite), 0) << "the next scene waits transparent";

  engine().step(12 + 13);  // the fade-out is over, the fade-in half-way
  EXPECT_EQ(drawnAlpha(topSprite), -1) << "the faded scene is out of the draw list";
  double in = drawnAlpha(belowSprite);
  EXPECT_GT(in, 0.2);
  EXPECT_LT(in, 0.8);
  engine().step(20);
  EXPECT_FALSE(sm().isTransitioning());
  EXPECT_EQ(drawnAlpha(belowSprite), 1);
}

}  // namespace
