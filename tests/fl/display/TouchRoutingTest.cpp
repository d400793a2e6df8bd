/*
 * Checks the path of a touch in two stages: how a scene offers it to its layers and a layer routes
 * it to the props under the finger, and how the input manager turns raw touch, mouse and key input
 * into events. The routing tests call the scene's touch handlers directly and compare a shared log
 * of "name:type" entries, so what they assert is both who was reached and in which order. The
 * input tests listen on the global input manager and keep copies of what it dispatches. The mouse
 * and key tests queue input first and then need an engine step before events appear.
 */
#include <string>
#include <vector>

#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TouchProcessor.hpp"
#include "fl/event/TouchEvents.hpp"
#include "fl/manager/InputManager.hpp"

namespace {

using eng::TouchPhase;
using fl::Event;
using fl::InputTouchEvent;
using fl::make;
using fl::Params;
using fl::RoutedTouchEvent;

// Layer of the 768 x 1024 desktop view: window (384 + x, 512 + y) is world (x, y).
class TouchRouting : public vantor::testing::FlFixture {
 protected:
  // The layer logs from the start, so a touch that gets through shows up as a "layer:" entry
  // without the test asking for it.
  void SetUp() override {
    FlFixture::SetUp();
    boot();
    scene = fl::make<fl::Scene>();
    layer = addLayer();
    listen(*layer, "layer");
  }
  // Layers share one scene and are offered a touch in the order they were added, which the test
  // with a second layer relies on.
  std::shared_ptr<fl::Layer> addLayer() {
    return make<fl::Layer>(Params{{"scene", scene}, {"touchEnabled", true}});
  }
  // A 40 x 40 sprite centred at world (x, y) that logs what reaches it.
  std::shared_ptr<fl::Sprite> sprite(const std::string& name, double x, double y,
                                     bool stops = false) {
    // The sprite covers 20 units on each side of its centre: one at x = 100 is hit from about 80
    // to 120. Rewriting t.png for each sprite is harmless because the size is the same each time.
    auto s = make<fl::Sprite>(
        Params{{"texture", writePng("t.png", 40, 40)}, {"loc", fl::List{x, y}}, {"layer", layer}});
    listen(*s, name, stops);
    return s;
  }
  void listen(fl::EventDispatcher& d, const std::string& name, bool stops = false) {
    for (const char* type :
         {Event::TOUCH_DOWN, Event::TOUCH_UP, Event::TOUCH_MOVE, Event::TOUCH_CANCEL}) {
      // The name and the stop flag are captured by value because the listener outlives this call.
      d.addEventListener(type, fl::Delegate([this, name, stops](Event& e) {
                           // The cast is unchecked, so these listeners belong only on objects that
                           // receive their touches from the router.
                           auto& r = static_cast<RoutedTouchEvent&>(e);
                           // Logged before the stop, so a stopping listener still leaves its own
                           // entry.
                           log.push_back(name + ":" + e.type);
                           // Overwritten by each listener in turn: after a touch it holds the
                           // event as the last one reached saw it, usually the layer.
                           last = r;
                           if (stops) e.stop();
                         }));
    }
  }
  // Offers an input touch to the scene as the scene manager would; true when it was stopped.
  bool touch(TouchPhase phase, int idx, double wx, double wy) {
    // The phase picks the event type here and the scene handler below, so the two cannot disagree.
    InputTouchEvent e(phase == TouchPhase::Down   ? Event::TOUCH_DOWN
                      : phase == TouchPhase::Up   ? Event::TOUCH_UP
                      : phase == TouchPhase::Move ? Event::TOUCH_MOVE
                                                  : Event::TOUCH_CANCEL);
    e.idx = idx;
    // Tests speak in world coordinates and the scene expects window ones: world x 5 becomes 384 +
    // 5 = 389.
    e.x = 384 + wx;
    e.y = 512 + wy;
    switch (phase) {
      case TouchPhase::Down:
        scene->onTouchDown(e);
        break;
      case TouchPhase::Up:
        scene->onTouchUp(e);
        break;
      case TouchPhase::Move:
        scene->onTouchMove(e);
        break;
      case TouchPhase::Cancel:
        scene->onTouchCancel(e);
        break;
    }
    return e.stoped;
  }

  std::shared_ptr<fl::Scene> scene;
  std::shared_ptr<fl::Layer> layer;
  std::vector<std::string> log;
  RoutedTouchEvent last;
};

// The touch at (5, 6) lies within 20 units of the sprite's centre, so the walk starts there and
// climbs parent by parent. The routed event carries both coordinate systems: x is the world value
// 5, screenX the window value 389.
TEST_F(TouchRouting, DownBubblesFromThePropThroughItsGroupsToTheLayer) {
  auto outer = make<fl::Group>(Params{{"layer", layer}});
  auto inner = make<fl::Group>();
  outer->addChild(inner);
  auto s = sprite("sprite", 0, 0);
  inner->addChild(s);
  listen(*inner, "inner");
  listen(*outer, "outer");
  EXPECT_FALSE(touch(TouchPhase::Down, 1, 5, 6));
  EXPECT_EQ(log, (std::vector<std::string>{"sprite:touchDown", "inner:touchDown", "outer:touchDown",
                                           "layer:touchDown"}));
  EXPECT_EQ(last.touchingProp, s);
  EXPECT_EQ(last.idx, 1);
  EXPECT_DOUBLE_EQ(last.x, 5);
  EXPECT_DOUBLE_EQ(last.screenX, 389);
  EXPECT_EQ(last.points.size(), 1u);
  EXPECT_EQ(layer->touchCount(), 1);
}

// The disabled group gets no event, yet its child is still hit and the layer is still told. Only
// the groups are cut from the walk.
TEST_F(TouchRouting, ATouchDisabledGroupEndsTheWalkAfterItsChild) {
  auto g = make<fl::Group>(Params{{"layer", layer}, {"touchEnabled", false}});
  listen(*g, "group");
  g->addChild(sprite("sprite", 0, 0));
  touch(TouchPhase::Down, 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"sprite:touchDown", "layer:touchDown"}));
}

// The stop set on the routed event has to find its way back to the input event, because that is
// what keeps the scene from offering the touch to the second layer. The second finger at (300,
// 300) misses the 40 x 40 button, so nothing stops it.
TEST_F(TouchRouting, AStoppingButtonOnTheLayerKeepsTheTouchFromTheLayerAndLaterLayers) {
  sprite("button", 0, 0, true);
  auto later = addLayer();
  listen(*later, "later");
  EXPECT_TRUE(touch(TouchPhase::Down, 1, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"button:touchDown"}));
  // Empty space right after: not stopped, the layers get it.
  log.clear();
  EXPECT_FALSE(touch(TouchPhase::Down, 2, 300, 300));
  EXPECT_EQ(log, (std::vector<std::string>{"layer:touchDown", "later:touchDown"}));
}

// The same stopping sprite as in the test above, but with a parent that takes touches: the
// sprite's stop is not carried over to the group, so the group and the layer are reached and the
// scene sees an unstopped touch.
TEST_F(TouchRouting, AButtonInATouchEnabledGroupDoesNotStopTheTouch) {
  auto g = make<fl::Group>(Params{{"layer", layer}});
  listen(*g, "group");
  auto b = sprite("button", 0, 0, true);
  g->addChild(b);
  EXPECT_FALSE(touch(TouchPhase::Down, 1, 0, 0));
  EXPECT_EQ(log,
            (std::vector<std::string>{"button:touchDown", "group:touchDown", "layer:touchDown"}));
}

// The finger goes down on a and moves 100 to the right onto b. The prop that took the down comes
// first, then the one now under the finger, and the layer is told once, not once for each prop.
TEST_F(TouchRouting, MoveAndUpReachTheDownPropAndThePropUnderTheFinger) {
  sprite("a", 0, 0);
  sprite("b", 100, 0);
  touch(TouchPhase::Down, 1, 0, 0);
  log.clear();
  touch(TouchPhase::Move, 1, 100, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"a:touchMove", "b:touchMove", "layer:touchMove"}));
  EXPECT_DOUBLE_EQ(last.moveX, 100);
  EXPECT_DOUBLE_EQ(last.oldX, 0);
  log.clear();
  touch(TouchPhase::Up, 1, 100, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"a:touchUp", "b:touchUp", "layer:touchUp"}));
  // The up releases both records of the finger: the count and the active point.
  EXPECT_EQ(layer->touchCount(), 0);
  EXPECT_TRUE(layer->getTouchProcessor()->activePoints().empty());
}

// Finger 2 lands on empty space, so it counts for the layer without touching a sprite.
TEST_F(TouchRouting, CancelRoutesLikeUpButLeavesTheCount) {
  sprite("a", 0, 0);
  touch(TouchPhase::Down, 1, 0, 0);
  touch(TouchPhase::Down, 2, 200, 200);
  log.clear();
  touch(TouchPhase::Cancel, 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"a:touchCancel", "layer:touchCancel"}));
  // The cancel drops finger 1 from the active points, leaving one, while the count stays at 2. The
  // two numbers may therefore differ after a cancel.
  EXPECT_EQ(layer->touchCount(), 2);
  EXPECT_EQ(layer->getTouchProcessor()->activePoints().size(), 1u);
  // An up for a finger the router never saw: routed from the prop under it, count not below 0.
  touch(TouchPhase::Up, 2, 200, 200);
  // Three ups follow a count of 2, so it runs 1, 0, 0.
  touch(TouchPhase::Up, 3, 0, 0);
  touch(TouchPhase::Up, 4, 0, 0);
  EXPECT_EQ(layer->touchCount(), 0);
}

// The sprite would stop the touch if it were reached, so the false result shows that the disabled
// layer is skipped with its props.
TEST_F(TouchRouting, ADisabledRouterPassesTheTouchOn) {
  sprite("a", 0, 0, true);
  layer->setTouchEnabled(false);
  EXPECT_FALSE(touch(TouchPhase::Down, 1, 0, 0));
  EXPECT_TRUE(log.empty());
}

// The input manager's side: the events the scene manager receives.
class InputEvents : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
    for (const char* type : {Event::TOUCH_DOWN, Event::TOUCH_UP, Event::TOUCH_MOVE,
                             Event::TOUCH_CANCEL, Event::KEY_DOWN, Event::KEY_UP}) {
      // One listener serves six event types, and the dynamic cast tells touches from keys. Touches
      // are copied, so each entry keeps the values it had when dispatched.
      fl::inputManager().addEventListener(type, fl::Delegate([this](Event& e) {
                                            if (auto* t = dynamic_cast<InputTouchEvent*>(&e)) {
                                              touches.push_back(*t);
                                            } else {
                                              keys.push_back(e.type);
                                            }
                                          }));
    }
  }
  std::vector<InputTouchEvent> touches;
  std::vector<std::string> keys;
};

// Five calls give three events. The move's deltas are 13 - 10 = 3 and 24 - 20 = 4.
TEST_F(InputEvents, MovesNeedADownAndCarryTheirDeltas) {
  auto& im = fl::inputManager();
  im.onTouch(TouchPhase::Move, 1, 5, 5, 1);  // no down yet: dropped
  im.onTouch(TouchPhase::Down, 1, 10, 20, 1);
  im.onTouch(TouchPhase::Move, 1, 13, 24, 1);
  im.onTouch(TouchPhase::Up, 1, 13, 24, 1);
  im.onTouch(TouchPhase::Move, 1, 20, 20, 1);  // after the up: dropped
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[1].type, Event::TOUCH_MOVE);
  EXPECT_DOUBLE_EQ(touches[1].moveX, 3);
  EXPECT_DOUBLE_EQ(touches[1].moveY, 4);
  EXPECT_DOUBLE_EQ(touches[2].moveX, 3);  // the up carries the last move's values
  // The up also forgets the finger, which is why the move after it has nothing to continue.
  EXPECT_EQ(im.touchEvent(1), nullptr);
}

// A down with index 0 is dropped without an event and without an exception.
TEST_F(InputEvents, TouchIndicesCountFromOne) {
  fl::inputManager().onTouch(TouchPhase::Down, 0, 1, 1, 1);
  EXPECT_TRUE(touches.empty());
}

struct ClickCase {
  double gap;  // seconds between the first click's release and the second press
  double dx;   // pointer moved between the clicks
  int secondTapCount;
};

class MouseTaps : public InputEvents, public ::testing::WithParamInterface<ClickCase> {};

// The first click happens at device time 100 and the second press at 100 plus the gap. Button
// events carry no position, so the press is reported where the pointer was last: x 70, not 50.
TEST_P(MouseTaps, DoubleClicksCountOnTheDeviceClock) {
  const auto& c = GetParam();
  double now = 100;
  // The clock reads now by reference, so adding the gap below moves device time forward.
  engine().setDeviceClock([&now] { return now; });
  eng::Input::get().setHasPointer(true);
  fl::inputManager().initialize();
  auto& input = eng::Input::get();
  input.queue(eng::PointerEvent{50, 60});
  input.queue(eng::PointerEvent{70, 80});  // no button down: not reported
  input.queue(eng::ButtonEvent{true});
  input.queue(eng::ButtonEvent{false});
  engine().step();
  now += c.gap;
  input.queue(eng::PointerEvent{70 + c.dx, 80});
  input.queue(eng::ButtonEvent{true});
  engine().step();
  // Down, up and the second down: the second release is never queued, and pointer moves without a
  // pressed button add nothing.
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].type, Event::TOUCH_DOWN);
  EXPECT_DOUBLE_EQ(touches[0].x, 70);
  EXPECT_EQ(touches[0].tapCount, 1);
  EXPECT_EQ(touches[1].tapCount, 1);  // a single click's up is no double tap
  EXPECT_EQ(touches[2].tapCount, c.secondTapCount);
  EXPECT_EQ(touches[2].idx, 1);
}

// A gap of 0.2 s counts as a double click with 0 or 1 of movement but not with 25, and a gap of
// 0.5 s is too long even when the pointer stays still.
INSTANTIATE_TEST_SUITE_P(Clicks, MouseTaps,
                         ::testing::Values(ClickCase{0.2, 0, 2}, ClickCase{0.2, 1, 2},
                                           ClickCase{0.2, 25, 1}, ClickCase{0.5, 0, 1}));

// The key event is only delivered by the engine step, and the manager then remembers the key as
// down because no release follows.
TEST_F(InputEvents, KeysAreReportedAndRemembered) {
  eng::Input::get().setHasKeyboard(true);
  fl::inputManager().initialize();
  eng::Input::get().queue(eng::KeyEvent{eng::kKeyEscape, true});
  engine().step();
  EXPECT_EQ(keys, (std::vector<std::string>{"keyDown"}));
  EXPECT_EQ(fl::inputManager().isKeyDown(eng::kKeyEscape), true);
  EXPECT_EQ(fl::inputManager().isKeyDown('a'), false);
}

}  // namespace
