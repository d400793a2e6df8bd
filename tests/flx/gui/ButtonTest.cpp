/*
 * Drives buttons through their states and checks skin, label, size and the events they send.
 * Buttons come from a helper that records event types in a shared log, so a test clears the log
 * before it looks at a new sequence. State is changed by direct calls, by touches dispatched on
 * the button itself, or by touches routed through a scene. Skins and colours are read after a
 * frame, which lets the changed state take effect.
 */
#include "flx/gui/Button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fl/core/Make.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/display/NinePatch.hpp"
#include "flx/gui/ThemedWidgetFixture.hpp"

namespace {

using eng::TouchPhase;
using fl::Button;
using fl::Event;

class ButtonTest : public vantor::testing::ThemedWidgetFixture {
 protected:
  // Listens to the four button events and appends their types to the log in the order they arrive.
  // The listeners capture the fixture, so the log of one test collects the events of every button
  // made here.
  std::shared_ptr<Button> button(fl::Params params = {}) {
    auto b = fl::make<Button>(params);
    for (const char* type : {Button::EVENT_BUTTON_DOWN, Button::EVENT_BUTTON_UP,
                             Button::EVENT_CLICK, Button::EVENT_CANCEL})
      b->addEventListener(type, fl::Delegate([this](Event& e) { log.push_back(e.type); }));
    return b;
  }
  // Expects the background to be a NinePatch; for another kind of skin the cast gives null and
  // there is no texture to read.
  static std::string skinOf(const Button& b) {
    return std::dynamic_pointer_cast<fl::NinePatch>(b.getBackground())->getTexture()->path();
  }
  // The size check comes first because the subtraction is unsigned and would wrap round for a
  // string shorter than the tail.
  static bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  std::vector<std::string> log;
};

TEST_F(ButtonTest, TheDefaultThemeGivesSkinSizeBlackTextAndAPressedSkin) {
  auto b = button({{"text", std::string("OK")}});
  frame();
  EXPECT_EQ(b->getWidth(), kButtonW);
  EXPECT_EQ(b->getHeight(), kButtonH);
  EXPECT_EQ(b->getLabel()->getText(), "OK");
  EXPECT_EQ(b->getLabel()->getTextSize().first, 24);
  EXPECT_EQ(b->getLabel()->color(), (eng::Color{0, 0, 0, 1}));
  EXPECT_TRUE(endsWith(skinOf(*b), "skins/button-normal.png"));

  // Presses the button without a touch, so the state change is tested apart from the touch
  // handling.
  b->doDownButton();
  frame();
  EXPECT_TRUE(endsWith(skinOf(*b), "skins/button-selected.png"));
  // The larger pressed image keeps the scale worked out for the normal one until a resize.
  EXPECT_EQ(b->getBackground()->scl().x, 1);
  EXPECT_EQ(b->getBackground()->getWidth(), kButtonW);
  // The new size equals the pressed skin's own 90 x 60. The patch rect takes the full width while
  // the scale stays 1, so the size is carried by the patches and not by scaling the node.
  b->setSize(kSelectedW, kSelectedH);
  EXPECT_EQ(b->getBackground()->scl().x, 1);
  EXPECT_EQ(
      std::dynamic_pointer_cast<fl::NinePatch>(b->getBackground())->patchDeck()->rect().width(),
      kSelectedW);

  // The button is raised first because disabling leaves a pressed button selected.
  b->doUpButton();
  b->setEnabled(false);
  frame();
  EXPECT_TRUE(endsWith(skinOf(*b), "skins/button-disabled.png"));
  EXPECT_EQ(b->getLabel()->color(), (eng::Color{0.5, 0.5, 0.5, 1}));
  EXPECT_EQ(b->getLabel()->getTextSize().first, 24);
}

TEST_F(ButtonTest, TheLabelIsInsetByTheTextPaddingOnEveryResize) {
  auto b = button();
  b->setSize(200, 100);
  auto& label = *b->getLabel();
  // The padding is 10 left, 5 top, 10 right and 8 bottom: 200 - 10 - 10 = 180 and 100 - 5 - 8 =
  // 87. The label's centre therefore sits at (0, -1.5), not at the button's centre.
  EXPECT_EQ(label.getWidth(), 180);
  EXPECT_EQ(label.getHeight(), 87);
  // Top-left corner at (10, 5) from the button's top-left corner (-100, -50).
  EXPECT_EQ(label.loc().x - label.getWidth() / 2, -90);
  EXPECT_EQ(label.loc().y - label.getHeight() / 2, -45);
  EXPECT_EQ(b->getBackground()->getWidth(), 200);

  // With a fixed skin the button falls back to the skin's 60 x 40 at the next frame, whatever size
  // was set before.
  b->setSkinResizable(false);
  frame();
  EXPECT_EQ(b->getWidth(), kButtonW);
  EXPECT_EQ(b->getBackground()->getWidth(), kButtonW);
}

// Touches at the button (inside) or far off it, each with its finger.
struct Step {
  const char* type;
  int idx;
  bool inside;
  // What the dispatch must return: whether the button stopped this touch.
  bool stopped;
};
struct TouchCase {
  const char* name;
  bool toggle;
  std::vector<Step> steps;
  std::vector<std::string> events;
  // Expected after the last step; it also decides whether the state must read "selected" or
  // "normal".
  bool selected;
};

TEST_F(ButtonTest, TouchesGiveTheirEventsInOrder) {
  const char *D = Event::TOUCH_DOWN, *U = Event::TOUCH_UP, *M = Event::TOUCH_MOVE,
             *C = Event::TOUCH_CANCEL;
  // A plain button clicks only when the finger that pressed it is released inside. After moving
  // off, the same finger's release is no longer stopped. A toggle changes on the press alone: the
  // first press gives buttonDown, the second buttonUp, and its releases add neither an event nor a
  // click.
  const TouchCase cases[] = {
      {"press and release",
       false,
       {{D, 1, true, true}, {U, 1, true, true}},
       {"buttonDown", "buttonUp", "click"},
       false},
      {"a move within",
       false,
       {{D, 1, true, true}, {M, 1, true, true}, {U, 1, true, true}},
       {"buttonDown", "buttonUp", "click"},
       false},
      {"moved off, then released",
       false,
       {{D, 1, true, true}, {M, 1, false, true}, {U, 1, false, false}},
       {"buttonDown", "buttonUp", "cancel"},
       false},
      {"cancelled",
       false,
       {{D, 1, true, true}, {C, 1, true, false}},
       {"buttonDown", "buttonUp", "cancel"},
       false},
      {"a cancel without a touch", false, {{C, 1, true, false}}, {"cancel"}, false},
      {"a second finger is ignored",
       false,
       {{D, 1, true, true}, {D, 2, true, false}, {U, 2, true, false}, {U, 1, true, true}},
       {"buttonDown", "buttonUp", "click"},
       false},
      {"a release of another finger",
       false,
       {{D, 1, true, true}, {U, 2, true, false}},
       {"buttonDown"},
       true},
      {"toggle pressed once", true, {{D, 1, true, true}, {U, 1, true, true}}, {"buttonDown"}, true},
      {"toggle pressed twice",
       true,
       {{D, 1, true, true}, {U, 1, true, true}, {D, 1, true, true}, {U, 1, true, true}},
       {"buttonDown", "buttonUp"},
       false},
      {"toggle ignores a cancel",
       true,
       {{D, 1, true, true}, {C, 1, true, false}},
       {"buttonDown"},
       true},
  };
  for (const auto& c : cases) {
    log.clear();
    // A fresh button for each case keeps a press left over from the previous one, as in the toggle
    // cases, from changing the result.
    auto b = button({{"toggle", c.toggle}});
    for (const auto& s : c.steps) {
      // The button is 60 wide and centred on the origin, so 5 lies within its half width of 30 and
      // 500 far outside.
      const double x = s.inside ? 5 : 500;
      EXPECT_EQ(touch(*b, s.type, s.idx, x, 0), s.stopped) << c.name << " " << s.type;
    }
    EXPECT_EQ(log, c.events) << c.name;
    EXPECT_EQ(b->isSelected(), c.selected) << c.name;
    EXPECT_EQ(b->getCurrentState(), c.selected ? "selected" : "normal") << c.name;
  }
}

TEST_F(ButtonTest, ADisabledButtonGetsNoTouchesAndForgetsItsTouch) {
  auto layer = sceneLayer();
  auto b = button({{"layer", layer}});
  b->setLoc(100, 100);
  EXPECT_TRUE(finger(TouchPhase::Down, 1, 110, 105));
  EXPECT_TRUE(finger(TouchPhase::Up, 1, 110, 105));
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "buttonUp", "click"}));

  log.clear();
  // The finger goes down and stays down while the button is disabled and enabled again. The touch
  // was dropped on disabling, so the later release finds nothing to finish and adds no event.
  finger(TouchPhase::Down, 1, 110, 105);
  b->setEnabled(false);
  EXPECT_FALSE(b->isTouching());
  EXPECT_TRUE(b->isSelected());  // disabling does not raise it
  b->setEnabled(true);
  finger(TouchPhase::Up, 1, 110, 105);
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown"}));

  // Raises the button by hand, since no release will do it any more. The log is cleared afterwards
  // so that it holds only what the next touches cause.
  b->doUpButton();
  b->setEnabled(false);
  log.clear();
  EXPECT_FALSE(finger(TouchPhase::Down, 2, 110, 105));
  finger(TouchPhase::Up, 2, 110, 105);
  EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, AThemeWithoutTheStylesItReadsFailsAtConstruction) {
  // The styles are needed while the button is being built, so an unknown theme name fails in make
  // and not at the first frame.
  EXPECT_THROW(fl::make<Button>({{"themeName", std::string("NoSuchTheme")}}), fl::ProgrammingError);
  // Own styles can stand in for a theme.
  eng::TValue styles = eng::TValue::table();
  eng::TValue normal = eng::TValue::table();
  normal.set("skinClass", "Sprite");
  normal.set("skin", "skins/button-normal.png");
  styles.set("normal", normal);
  EXPECT_THROW(fl::make<Button>({{"themeName", std::string("NoSuchTheme")}, {"styles", styles}}),
               fl::ProgrammingError);
}

}  // namespace
