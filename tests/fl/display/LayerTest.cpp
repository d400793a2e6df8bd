/*
 * Pins down how a layer maps window pixels to world units on different devices, and how it works
 * with its scene, its touch router and its props. The parameterised suite boots one device per
 * case and compares the viewport's spans with the expected world size; the device tests at the end
 * cover clipped windows, scale correction and box overlap. The router tests follow the touch
 * listeners, which sit on the current scene, move with a scene change and go on disposal. A test
 * that needs a second device has to reset the contexts before it boots again.
 */
#include "ResetAllContexts.hpp"
#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TouchProcessor.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace {

using fl::application;
using fl::Layer;
using fl::make;
using fl::Params;

// A device and the world size that a full layer must show on it.
struct SpanCase {
  std::string os;
  int w, h;
  double spanX, spanY;  // view size times the global scale; a view no class names shows the
                        // 320 x 480 class's world with its width fitted
};

class LayerSpan : public vantor::testing::FlFixture,
                  public ::testing::WithParamInterface<SpanCase> {};

TEST_P(LayerSpan, ShowsTheViewTimesTheGlobalScaleOnTheWholeScreen) {
  const auto& c = GetParam();
  boot(c.os, c.w, c.h);
  auto layer = make<Layer>();
  EXPECT_DOUBLE_EQ(layer->viewport()->width, application().screenWidth);
  EXPECT_DOUBLE_EQ(layer->viewport()->height, application().screenHeight);
  EXPECT_DOUBLE_EQ(layer->viewport()->spanX, c.spanX);
  // The negative vertical span turns the y axis over. Without the sign, the top of the window
  // would map to +spanY / 2.
  EXPECT_DOUBLE_EQ(layer->viewport()->spanY, -c.spanY);
  // The window's corners are the world's half spans; y grows downward.
  auto topLeft = layer->wndToWorld(0, 0);
  EXPECT_NEAR(topLeft->x, -c.spanX / 2, 1e-9);
  EXPECT_NEAR(topLeft->y, -c.spanY / 2, 1e-9);
  EXPECT_FALSE(layer->isTouchEnabled());
}

// Two cases worked out: Android 480 x 854 has a global scale of 2, so a 720 x 1280 view shows 1440
// x 2560 units. iOS 1125 x 2436 is fitted to 320 wide, which gives 2436 x 320 / 1125, about 693
// units of height.
INSTANTIATE_TEST_SUITE_P(DeviceClasses, LayerSpan,
                         ::testing::Values(SpanCase{"Linux", 0, 0, 768, 1024},
                                           SpanCase{"iOS", 320, 480, 320, 480},
                                           SpanCase{"iOS", 640, 1136, 320, 568},
                                           SpanCase{"iOS", 1536, 2048, 768, 1024},
                                           SpanCase{"Android", 720, 1280, 720, 1280},
                                           SpanCase{"Android", 800, 1280, 800, 1280},
                                           SpanCase{"Android", 480, 854, 1440, 2560},
                                           SpanCase{"Android", 1080, 1920, 720, 1280},
                                           SpanCase{"iOS", 1125, 2436, 320, 2436 * 320 / 1125.0},
                                           SpanCase{"iOS", 828, 1792, 320, 1792 * 320 / 828.0}));

class Layers : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
  }
};

TEST_F(Layers, ApplicationOrdersTheScreenAndKeepsTheConfiguredView) {
  base::WindowConfig cfg{"t", 768, 1024, 1024, false, ""};
  // The environment reports the long side first while the config is portrait, so start() has to
  // swap the two. The view size comes from the config and does not follow the screen.
  engine().env().screenWidth = 2048;
  engine().env().screenHeight = 1536;
  application().start(cfg);
  EXPECT_EQ(application().screenWidth, 1536);
  EXPECT_EQ(application().screenHeight, 2048);
  EXPECT_EQ(application().viewScale, 1);
  EXPECT_EQ(application().viewWidth, 768);
  EXPECT_EQ(application().viewHeight, 1024);
  engine().env().screenWidth = 0;
  engine().env().screenHeight = 0;
  cfg.landscape = true;
  application().start(cfg);  // no resolution: the configured size, landscape order
  EXPECT_EQ(application().screenWidth, 1024);
  EXPECT_EQ(application().screenHeight, 768);
}

TEST_F(Layers, SizesKeepTheOtherSide) {
  auto layer = make<Layer>();
  // Each setter changes one side; the other keeps its default, 768 for the width and 1024 for the
  // height.
  layer->setScreenHeight(500);
  EXPECT_DOUBLE_EQ(layer->getScreenWidth(), 768);
  layer->setViewWidth(300);
  EXPECT_DOUBLE_EQ(layer->getViewHeight(), 1024);
  // A custom window: as many world units per pixel as a full layer.
  layer->setSize(200, 100, true);
  // The desktop layer shows 768 units on 768 pixels, one per pixel, so a 200 pixel window holds
  // 200 units and the view scale stays 1.
  EXPECT_DOUBLE_EQ(layer->viewport()->width, 200);
  EXPECT_DOUBLE_EQ(layer->viewport()->spanX, 200);
  EXPECT_DOUBLE_EQ(layer->getViewScale(), 1);
}

TEST_F(Layers, OneRouterAttachedToTheSceneWhicheverParamComesFirst) {
  // Touch may be enabled before the layer knows its scene or after. Both orders must end in the
  // same state, with the router listening on the scene.
  for (bool touchFirst : {true, false}) {
    auto scene = fl::make<fl::Scene>();
    Params p;
    if (touchFirst) p.set("touchEnabled", true);
    p.set("scene", scene);
    if (!touchFirst) p.set("touchEnabled", true);
    auto layer = make<Layer>(p);
    layer->setTouchEnabled(true);  // twice: nothing more
    EXPECT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(layer->parent(), scene->prop());  // scene fades and scales reach it
    ASSERT_NE(layer->getTouchProcessor(), nullptr);
    EXPECT_EQ(layer->getTouchProcessor()->eventSource(), scene);
    EXPECT_TRUE(scene->hasEventListener(fl::Event::TOUCH_DOWN));
    // Off means disabled, not removed: the processor and its link to the scene outlive the switch.
    layer->setTouchEnabled(false);
    EXPECT_FALSE(layer->getTouchProcessor()->isEnabled());
    EXPECT_EQ(layer->getTouchProcessor()->eventSource(), scene);  // kept attached
  }
}

TEST_F(Layers, SceneChangesMoveTheRouterAndDisposeDetachesIt) {
  auto a = fl::make<fl::Scene>(), b = fl::make<fl::Scene>();
  // Touch is enabled while there is no scene, so the router has nothing to listen to until
  // setScene(a).
  auto layer = make<Layer>(Params{{"touchEnabled", true}});
  layer->setScene(a);
  EXPECT_TRUE(a->hasEventListener(fl::Event::TOUCH_UP));
  // The change must take both the layer and its listeners off the first scene, or that scene would
  // go on routing touches to a layer it no longer holds.
  layer->setScene(b);
  EXPECT_TRUE(a->getChildren().empty());
  EXPECT_FALSE(a->hasEventListener(fl::Event::TOUCH_UP));
  EXPECT_TRUE(b->hasEventListener(fl::Event::TOUCH_UP));
  layer->dispose();
  EXPECT_TRUE(b->getChildren().empty());
  EXPECT_FALSE(b->hasEventListener(fl::Event::TOUCH_UP));
}

TEST_F(Layers, ANewRouterIsAttachedToTheScene) {
  auto scene = fl::make<fl::Scene>();
  auto layer = make<Layer>(Params{{"scene", scene}, {"touchEnabled", true}});
  // Held so that the replaced router can still be asked for its source. That must be null
  // afterwards, otherwise two routers would handle the same touch.
  auto old = layer->getTouchProcessor();
  auto router = std::make_shared<fl::TouchProcessor>(layer);
  layer->setTouchProcessor(router);
  EXPECT_EQ(old->eventSource(), nullptr);
  EXPECT_EQ(router->eventSource(), scene);
}

TEST_F(Layers, SetPropsReplacesTheContent) {
  auto layer = make<Layer>();
  auto a = make<fl::Sprite>(Params{{"layer", layer}});
  auto b = make<fl::Sprite>();
  auto plain = eng::Prop::make();
  // The new list mixes an fl sprite with a bare engine prop. Sprite a is not in it and loses its
  // layer, so the count is 2 and not 3.
  layer->setProps({b, plain});
  EXPECT_EQ(a->getLayer(), nullptr);
  EXPECT_EQ(b->getLayer(), layer);
  EXPECT_EQ(plain->layer(), layer);
  EXPECT_EQ(layer->propCount(), 2u);
  // Asked for its layer, a layer answers with itself.
  EXPECT_EQ(layer->getLayer(), layer);
}

TEST_F(Layers, HitTestScreenNeedsALayer) {
  auto sprite = make<fl::Sprite>(Params{{"texture", writePng("t.png", 20, 20)}});
  // Screen coordinates become world coordinates through a layer's viewport, so the call throws
  // while the sprite has none.
  EXPECT_THROW(sprite->hitTestScreen(0, 0), fl::ProgrammingError);
  auto layer = make<Layer>();
  sprite->setLayer(layer);
  // Half of 768 x 1024 is world (0, 0), inside the sprite's -10 to 10. Window (0, 0) is world
  // (-384, -512), far outside it.
  EXPECT_TRUE(sprite->hitTestScreen(384, 512));  // the window centre is the world origin
  EXPECT_FALSE(sprite->hitTestScreen(0, 0));
}

}  // namespace

namespace {

// Leaves booting to the tests, since they need different devices.
class OnDevice : public vantor::testing::FlFixture {};

// A clipped window on a view no class names holds as many world units per pixel as a full layer,
// so what it shows scales with the rest of the screen.
TEST_F(OnDevice, AClippedWindowOnAnUnnamedViewKeepsTheFullLayersWorldPerPixel) {
  boot("iOS", 1125, 2436);
  auto full = make<Layer>();
  auto window = make<Layer>();
  window->setSize(300, 200, true);
  // The full layer shows 320 units on 1125 pixels, about 0.284 each, so the 300 pixel window must
  // span about 85.3 units.
  EXPECT_DOUBLE_EQ(window->viewport()->spanX / 300, full->viewport()->spanX / 1125);
  EXPECT_DOUBLE_EQ(window->viewport()->spanY / 200, full->viewport()->spanY / 2436);
}

TEST_F(OnDevice, ScalesDownscaledAndroidLayersAboutTheirCentreOnly) {
  boot("Android", 480, 854);  // a downscaled phone at global scale 2
  auto layer = fl::make<fl::Layer>();
  layer->fixScale();
  EXPECT_DOUBLE_EQ(layer->scl().x, 2);
  EXPECT_DOUBLE_EQ(layer->loc().x, -240);  // (480 x 2 - 480) / 2 to the left
  // The same sum on the other axis: (854 x 2 - 854) / 2 = 427 upwards.
  EXPECT_DOUBLE_EQ(layer->loc().y, -427);
  auto kept = fl::make<fl::Layer>();
  // Passing true leaves the location alone, so x stays 0 where the plain call gave -240.
  kept->fixScale(true);
  EXPECT_DOUBLE_EQ(kept->loc().x, 0);

  vantor::resetAllContexts();  // a second device on a fresh world
  boot("iOS", 768, 1024);
  auto tablet = fl::make<fl::Layer>();
  tablet->fixScale();
  // The global scale is 1 on this screen, so the layer's scale stays at 1.
  EXPECT_DOUBLE_EQ(tablet->scl().x, 1);
}

TEST_F(OnDevice, HitTestObjectComparesWorldBoxes) {
  boot();
  auto tex = writePng("t.png", 20, 20);
  auto a = fl::make<fl::Sprite>(fl::Params{{"texture", tex}});
  auto b = fl::make<fl::Sprite>(fl::Params{{"texture", tex}, {"loc", fl::List{15, 15}}});
  auto far = fl::make<fl::Sprite>(fl::Params{{"texture", tex}, {"loc", fl::List{50, 0}}});
  // The boxes reach 10 units to each side of their centres. Sprite a covers -10 to 10 and b covers
  // 5 to 25 on both axes, so they share 5 to 10; far begins at x = 40.
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_FALSE(a->hitTestObject(*far));
}

}  // namespace
