/*
 * Checks where a joystick puts its knob, which direction and rates it reports, and which finger
 * may move it. Some tests call updateKnob with box coordinates, measured from the top-left corner;
 * others send touches in world coordinates, which the stick converts first. Change events are
 * copied into a list, so a test can count them and see that an unmoved knob or a foreign finger
 * adds none.
 */
#include "flx/gui/Joystick.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fl/core/Make.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/gui/ThemedWidgetFixture.hpp"

namespace {

using fl::Event;
using fl::Joystick;
using fl::StickEvent;

class JoystickTest : public vantor::testing::ThemedWidgetFixture {
 protected:
  std::shared_ptr<Joystick> stick(const char* mode = Joystick::MODE_ANALOG) {
    auto j = fl::make<Joystick>({{"stickMode", std::string(mode)}});
    // The cast relies on this callback being handed stick events. Each is copied because the tests
    // read it after the dispatch is over.
    j->setOnStickChanged(
        fl::Delegate([this](Event& e) { events.push_back(static_cast<StickEvent&>(e)); }));
    return j;
  }
  std::vector<StickEvent> events;
};

// A 100 x 100 box: centre (50, 50), digital centre zone 25 < x, y < 75.
struct KnobCase {
  const char* mode;
  double x, y;
  // The knob's expected place, in the same box coordinates as the touch.
  double knobX, knobY;
  const char* direction;
};

TEST_F(JoystickTest, TheKnobFollowsTheModesRules) {
  // The rim point on the 45 degree ray: the centre 50 plus the radius 50 times 0.7071, about 85.36
  // on both axes.
  const double d = 50 + 50 * std::cos(M_PI / 4);
  const KnobCase cases[] = {
      {"digital", 51, 50, 50, 50, "center"},   // within the centre zone
      {"digital", 74, 74, 50, 50, "center"},   // still strictly inside
      {"digital", 75, 50, 100, 50, "right"},   // on the zone's edge: out
      {"digital", 90, 50, 100, 50, "right"},   // 0.9 of the width
      {"digital", 10, 55, 0, 50, "left"},      //
      {"digital", 55, 5, 50, 0, "top"},        //
      {"digital", 45, 95, 50, 100, "bottom"},  //
      {"digital", 90, 90, 100, 50, "right"},   // an exact diagonal goes sideways
      {"digital", 10, 10, 0, 50, "left"},      //
      {"analog", 62, 40, 62, 40, "right"},     // inside the circle: as it is
      {"analog", 500, 50, 100, 50, "right"},   // far off: on the rim, on the ray
      {"analog", 50, -300, 50, 0, "top"},      //
      {"analog", 500, 500, d, d, "bottom"},    // a diagonal reads as vertical
  };
  for (const auto& c : cases) {
    // A new stick starts each case with a centred knob, so no direction carries over.
    // getKnobNewLoc only works out the place; updateKnob then applies it.
    auto j = stick(c.mode);
    auto p = j->getKnobNewLoc(c.x, c.y);
    EXPECT_NEAR(p.x, c.knobX, 1e-9) << c.mode << " " << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.knobY, 1e-9) << c.mode << " " << c.x << "," << c.y;
    j->updateKnob(c.x, c.y);
    EXPECT_EQ(j->getStickDirection(), c.direction) << c.mode << " " << c.x << "," << c.y;
  }
}

TEST_F(JoystickTest, AKnobMoveReportsRatesAndAStillKnobReportsNothing) {
  auto j = stick(Joystick::MODE_DIGITAL);
  j->updateKnob(51, 50);
  EXPECT_TRUE(events.empty());
  // The knob snaps to (100, 50). A rate is the offset from the centre over the half size, so x is
  // (100 - 50) / 50 = 1 and y is 0.
  j->updateKnob(90, 50);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].oldX, 0);
  EXPECT_EQ(events[0].newX, 1);
  EXPECT_EQ(events[0].newY, 0);
  EXPECT_EQ(events[0].direction, "right");
  j->updateKnob(95, 60);  // the same edge
  EXPECT_EQ(events.size(), 1u);
  // The top-left of the box is (-1, -1) in rates, so y grows downwards: (0 - 50) / 50 = -1 and
  // (100 - 50) / 50 = 1.
  EXPECT_EQ(j->getKnobInputRate(0, 100).x, -1);
  EXPECT_EQ(j->getKnobInputRate(0, 100).y, 1);
  EXPECT_THROW(j->setStickMode("wobbly"), fl::ProgrammingError);
}

TEST_F(JoystickTest, OneFingerHoldsTheStickAndItsReleaseCentresIt) {
  auto j = stick();
  j->setLoc(200, 0);                                      // world (x, y) is box (x - 150, y + 50)
  EXPECT_FALSE(touch(*j, Event::TOUCH_DOWN, 1, 500, 0));  // never stopped
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].newX, 1);
  EXPECT_TRUE(events[0].down);
  EXPECT_EQ(j->getKnob()->loc().x, 50);  // knob drawn at the box's right edge

  // World x 150 is the box's left edge and would give a rate of -1, yet the first finger still
  // holds the stick, so nothing changes.
  touch(*j, Event::TOUCH_DOWN, 2, 150, 0);  // a second finger
  touch(*j, Event::TOUCH_MOVE, 2, 150, 0);
  touch(*j, Event::TOUCH_UP, 2, 150, 0);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(j->isTouchDown());

  // In the box this is (50, 20), inside the circle, so the y rate is (20 - 50) / 50 = -0.6. The
  // release below reports it as the old value.
  touch(*j, Event::TOUCH_MOVE, 1, 200, -30);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].direction, "top");
  EXPECT_FALSE(touch(*j, Event::TOUCH_UP, 1, 200, -30));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FALSE(events[2].down);
  EXPECT_EQ(events[2].direction, "center");
  EXPECT_EQ(events[2].oldY, -0.6);

  // The press moves the knob to (60, 50) and is the fourth event. Unlike a release, the cancel
  // adds no fifth.
  touch(*j, Event::TOUCH_DOWN, 1, 210, 0);
  touch(*j, Event::TOUCH_CANCEL, 1, 210, 0);  // back to the centre silently
  EXPECT_EQ(events.size(), 4u);
  EXPECT_EQ(j->getStickDirection(), "center");
  EXPECT_FALSE(j->isTouchDown());
}

TEST_F(JoystickTest, TheBaseSkinSizesTheBoxAndTheStateColoursTheSkins) {
  auto j = stick();
  EXPECT_EQ(j->getWidth(), kBaseSize);
  EXPECT_EQ(j->getCenterLoc().x, 50);
  // The set size does not last: the next frame brings back the base skin's 100.
  j->setSize(300, 300);
  frame();
  EXPECT_EQ(j->getWidth(), kBaseSize);
  EXPECT_EQ(j->getBase()->color(), (eng::Color{1, 1, 1, 1}));
  j->setEnabled(false);
  frame();
  EXPECT_EQ(j->getBase()->color(), (eng::Color{0.5, 0.5, 0.5, 1}));
  EXPECT_EQ(j->getKnob()->color(), (eng::Color{0.5, 0.5, 0.5, 1}));
}

}  // namespace
