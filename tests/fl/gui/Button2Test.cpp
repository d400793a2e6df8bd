/*
 * Exercises a touch button from press to click: which image it shows, which events it sends and
 * when a press is given up. Touches go straight to the button through the fixture's touch helper,
 * whose result tells whether the button stopped them. Button events and the click sound land in
 * one log, so their relative order can be compared. Inside a container a click also depends on
 * time and distance, which the tests control through the device clock and the release position.
 */
#include "fl/gui/Button2.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.hpp"
#include "base/BaseGlobals.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/gui/ButtonSound.hpp"
#include "fl/gui/Scroller.hpp"

namespace {

using fl::Button2;
using fl::Event;
using fl::Params;
using Obj = std::shared_ptr<fl::DisplayObject>;

class Button2Test : public vantor::testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    // The sound player is replaced by a log entry, which makes the moment of the sound part of the
    // order being tested.
    fl::ButtonSound::setPlayer([this] { log.push_back("sound"); });
  }
  // A 100 x 40 button at the origin with a pressed and a disabled image.
  std::shared_ptr<Button2> makeButton(Params extra = {}) {
    normal = vantor::testing::Swatch::make(100, 40);
    pressed = vantor::testing::Swatch::make(100, 40);
    disabled = vantor::testing::Swatch::make(100, 40);
    Params p{
        {"image", Obj(normal)}, {"imagePressed", Obj(pressed)}, {"imageDisabled", Obj(disabled)}};
    for (const auto& [k, v] : extra)
      p.set(k, v);
    auto b = fl::make<Button2>(p);
    for (const char* type : {"click", "cancel", "buttonDown", "buttonUp"})
      b->addEventListener(type, fl::Delegate([this, type](Event&) { log.push_back(type); }));
    return b;
  }
  // An image counts as shown only when it is both a child of the button and visible, as either one
  // alone would put nothing on screen.
  bool showing(const std::shared_ptr<Button2>& b, const Obj& image) const {
    const auto& c = b->getChildren();
    return std::find(c.begin(), c.end(), image) != c.end() && image->visible();
  }
  // The clock stands still at t, so time passes only when a test calls this again.
  void setDeviceTime(double t) {
    engine().setDeviceClock([t] { return t; });
  }
  std::vector<std::string> log;
  std::shared_ptr<vantor::testing::Swatch> normal, pressed, disabled;
};

// The stopped result of both touches means the button claims them for itself, and the sound comes
// before the click listeners run.
TEST_F(Button2Test, APressAndReleaseInsideClicksAfterTheButtonUp) {
  auto b = makeButton();
  EXPECT_EQ(b->getWidth(), 100);
  EXPECT_TRUE(touch(*b, "touchDown", 1, 0, 0));
  EXPECT_TRUE(showing(b, pressed));
  EXPECT_FALSE(showing(b, normal));
  EXPECT_TRUE(touch(*b, "touchUp", 1, 0, 0));
  EXPECT_TRUE(showing(b, normal));
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "buttonUp", "sound", "click"}));
}

// The button reaches 50 to each side of its centre, so x = 30 is still on it and x = 80 is not.
// Leaving ends the press for good: coming back with the same finger does not revive it, and the
// release finds no press to turn into a click.
TEST_F(Button2Test, MovingOffCancelsAndTheReleaseThenClicksNothing) {
  auto b = makeButton();
  touch(*b, "touchDown", 1, 0, 0);
  touch(*b, "touchMove", 1, 30, 10);  // still on the button
  touch(*b, "touchMove", 1, 80, 0);   // off it
  touch(*b, "touchMove", 1, 0, 0);    // back: no new press
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "buttonUp", "cancel"}));
}

// The press belongs to finger 1, so a down or up from finger 2 passes through unstopped. When
// finger 1 is lifted at the end, the cancel has already ended the press and nothing is added.
TEST_F(Button2Test, ASecondFingerIsIgnoredAndACancelEndsThePress) {
  auto b = makeButton();
  touch(*b, "touchDown", 1, 0, 0);
  EXPECT_FALSE(touch(*b, "touchDown", 2, 0, 0));
  EXPECT_FALSE(touch(*b, "touchUp", 2, 0, 0));  // another finger's release: not stopped, no click
  touch(*b, "touchCancel", 2, 0, 0);  // a cancel ends the press whichever finger it comes from
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "buttonUp", "cancel"}));
}

// A toggle acts on the press: the first one sends buttonDown, sound and click, the second
// buttonUp, sound and click. The touchUp in between adds no entry.
TEST_F(Button2Test, AToggleFlipsAndClicksOnEachPressAndReleasesDoNothing) {
  auto b = makeButton();
  b->setToggle(true);
  touch(*b, "touchDown", 1, 0, 0);
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_TRUE(b->isSelected());
  EXPECT_TRUE(showing(b, pressed));
  touch(*b, "touchDown", 1, 0, 0);
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_FALSE(b->isSelected());
  EXPECT_TRUE(showing(b, normal));
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "sound", "click", "buttonUp", "sound",
                                           "click"}));
  log.clear();
  b->doDownButton();  // a preset check box: pressed look, no click, no sound
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown"}));
}

// In a container the release must come soon and close to the press, so that a scroll is not taken
// for a click. A release 6 away after 1.9 s still clicks; 7 away at once does not, and neither
// does one in place after 2 s.
TEST_F(Button2Test, InAContainerOnlyAShortStillTapClicks) {
  struct Case {
    double upX;
    double upTime;
    bool clicks;
  } cases[] = {{0, 100, true}, {6, 101.9, true}, {7, 100, false}, {0, 102, false}};
  auto scroller = fl::make<fl::Scroller>();
  for (const Case& c : cases) {
    log.clear();
    // A new button for each case keeps an earlier press from leaking into the next one.
    auto b = makeButton();
    b->setContainer(scroller);
    setDeviceTime(100);
    touch(*b, "touchDown", 1, 0, 0);
    setDeviceTime(c.upTime);
    touch(*b, "touchUp", 1, c.upX, 0);
    EXPECT_EQ(!log.empty() && log.back() == "click", c.clicks) << c.upX << " " << c.upTime;
    // Without a container the same release clicks.
    log.clear();
    auto free = makeButton();
    setDeviceTime(100);
    touch(*free, "touchDown", 1, 0, 0);
    setDeviceTime(c.upTime);
    touch(*free, "touchUp", 1, c.upX, 0);
    EXPECT_EQ(log.back(), "click");
  }
  // The wall clock plays no part: setting it back or forward between press and release changes
  // nothing.
  for (int64_t wall : {int64_t{0}, int64_t{5000}}) {
    log.clear();
    auto b = makeButton();
    b->setContainer(scroller);
    setDeviceTime(100.5);
    engine().setWallClock([] { return int64_t{2500}; });
    touch(*b, "touchDown", 1, 0, 0);
    engine().setWallClock([wall] { return wall; });
    touch(*b, "touchUp", 1, 0, 0);
    EXPECT_EQ(log.back(), "click") << wall;
  }
  // A press while the container still moves is ignored.
  log.clear();
  auto b = makeButton();
  b->setContainer(scroller);
  // Any press now would be meant for the moving container, so the button neither stops the touch
  // nor sends buttonDown.
  scroller->setScrollingForce(0, 5);
  EXPECT_FALSE(touch(*b, "touchDown", 1, 0, 0));
  EXPECT_TRUE(log.empty());
}

// This button is built without makeButton, so its events are not logged and an entry could only
// come from the sound player.
TEST_F(Button2Test, NoPressedImageKeepsTheNormalOneAndStillClicks) {
  auto b = fl::make<Button2>(Params{{"image", Obj(vantor::testing::Swatch::make(10, 10))},
                                    {"autoPlayButtonSound", false}});
  int clicks = 0;
  b->setOnClick(fl::Delegate([&](Event&) { ++clicks; }));
  touch(*b, "touchDown", 1, 0, 0);
  EXPECT_TRUE(showing(b, b->getImage()));
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());  // no sound
}

// At scale 1 the area grows from 100 x 40 to 180 x 72, and half of 180 gives the right edge at 90.
// At scale 0.5 the factor is applied to a button already scaled down, and the scale then comes in
// once more: 50 * 1.8 * 0.5 = 45 and 20 * 1.8 * 0.5 = 18.
TEST_F(Button2Test, ExpandTouchAreaAppliesTheGlobalScaleAgain) {
  auto b = makeButton();
  b->expandTouchArea(1.8, 1.8);
  EXPECT_DOUBLE_EQ(b->getWidth(), 180);
  EXPECT_DOUBLE_EQ(b->getHeight(), 72);
  auto bounds = b->getHitRect()->getBounds();
  EXPECT_DOUBLE_EQ(bounds->xMax, 90);
  // Set before the second button is made, because its images have to pick up the new scale.
  base::baseGlobals().wlp.GLOBAL_SCALE_X = base::baseGlobals().wlp.GLOBAL_SCALE_Y = 0.5;
  auto half = makeButton();  // 100 x 40 pixels at scale 0.5: 50 x 20
  half->expandTouchArea(1.8, 1.8);
  EXPECT_DOUBLE_EQ(half->getWidth(), 45);
  EXPECT_DOUBLE_EQ(half->getHeight(), 18);
}

// The touches come back unstopped and leave no log entry, so whatever lies behind the button can
// still receive them.
TEST_F(Button2Test, APermanentlyDisabledButtonShowsOnlyItsDisabledImageAndIgnoresTouches) {
  auto b = makeButton();
  b->disable(true);
  EXPECT_TRUE(showing(b, disabled));
  EXPECT_FALSE(showing(b, normal));
  EXPECT_FALSE(showing(b, pressed));
  EXPECT_FALSE(touch(*b, "touchDown", 1, 0, 0));
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_TRUE(log.empty());
}

// Disabling without the permanent flag can be undone, and the button afterwards clicks as if it
// had never been off.
TEST_F(Button2Test, EnableAfterDisableShowsTheNormalImageAgainAndTouchesWork) {
  auto b = makeButton();
  b->disable();
  b->enable();
  EXPECT_TRUE(showing(b, normal));
  EXPECT_FALSE(showing(b, disabled));
  touch(*b, "touchDown", 1, 0, 0);
  touch(*b, "touchUp", 1, 0, 0);
  EXPECT_EQ(log.back(), "click");
}

// The press swaps the images, so the bounce has to be started on the pressed one or the button
// would freeze while held. After dispose() no bounce may be left running on the normal image.
TEST_F(Button2Test, ABouncingNormalImageHandsItsBounceToThePressedImage) {
  writePng("up.png", 20, 10);
  writePng("down.png", 20, 10);
  auto up = fl::make<fl::Sprite>(Params{{"texture", std::string("up.png")}});
  auto down = fl::make<fl::Sprite>(Params{{"texture", std::string("down.png")}});
  auto b = fl::make<Button2>(Params{{"image", Obj(up)}, {"imagePressed", Obj(down)}});
  b->bounce();
  EXPECT_TRUE(up->isBouncing());
  touch(*b, "touchDown", 1, 0, 0);
  EXPECT_TRUE(down->isBouncing());
  touch(*b, "touchUp", 1, 0, 0);
  b->dispose();
  EXPECT_FALSE(up->isBouncing());
}

}  // namespace
