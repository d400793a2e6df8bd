/*
 * Covers the base behaviour of GUI components: size and layout, children, state and style, single
 * listeners and touch bubbling. A change of size is announced at once, but the layout it calls for
 * is only marked and then done in the next frame, so the tests advance frames by hand before they
 * look at positions. Layout works from the component's centre, with y growing downwards. The hit
 * rectangle is itself a child, yet it is kept out of both layout and removal.
 */
#include "fl/gui/Component.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Scene.hpp"
#include "fl/layout/VBoxLayout.hpp"

namespace {

using fl::Component;
using fl::Event;
using fl::List;
using fl::Params;

// Counts its layout updates.
class Counted : public Component {
 public:
  // The hook runs after the base update but still inside this call, so a test can act while the
  // component is being laid out.
  void updateLayout() override {
    ++layouts;
    Component::updateLayout();
    if (onLayout) onLayout();
  }
  int layouts = 0;
  std::function<void()> onLayout;
};

class ComponentTest : public vantor::testing::WidgetFixture {};

TEST_F(ComponentTest, SizeChangesDispatchResizeAndCoalesceIntoOneLayoutNextFrame) {
  auto c = fl::make<Counted>();
  // Lets the layout left over from construction run first, so the count below starts clean.
  frame();
  c->layouts = 0;
  std::vector<fl::ResizeEvent> resizes;
  c->addEventListener(Component::RESIZE, fl::Delegate([&](Event& e) {
                        // Copied, so the old and new sizes can still be read after the dispatch.
                        resizes.push_back(static_cast<fl::ResizeEvent&>(e));
                      }));
  c->setSize(100, 40);
  c->setSize(120, 50);
  c->setSize(120, 50);  // the same size: nothing
  // The repeated size is no change. The second event goes from 100 x 40 to 120 x 50, and both
  // changes together cost one layout in the next frame.
  ASSERT_EQ(resizes.size(), 2u);
  EXPECT_EQ(resizes[1].oldWidth, 100);
  EXPECT_EQ(resizes[1].newHeight, 50);
  EXPECT_EQ(c->layouts, 0);
  frame();
  EXPECT_EQ(c->layouts, 1);
  frame();
  EXPECT_EQ(c->layouts, 1);
  // A negative width is clamped to 0, while the height of 10 is taken as given and puts the hit
  // rectangle between -5 and 5.
  c->setSize(-5, 10);
  EXPECT_EQ(c->getWidth(), 0);
  EXPECT_EQ(c->getHeight(), 10);
  // The hit rectangle follows the size, centred on the component.
  auto bounds = c->getHitRect()->getBounds();
  EXPECT_EQ(bounds->yMin, -5);
  EXPECT_EQ(bounds->yMax, 5);
}

TEST_F(ComponentTest, AnUpdateThatInvalidatesItsOwnComponentDoesNotQueueItForEver) {
  auto c = fl::make<Counted>();
  // Captured by reference: a copied pointer stored inside the component itself would keep it alive
  // for ever.
  c->onLayout = [&] { c->invalidateLayout(); };
  frame(3);
  EXPECT_EQ(c->layouts, 1);  // the flag is cleared after the update, so the re-queue is a no-op
}

// The two swatches and the gap of 5 fill 40 + 5 + 40 = 85 of the 100 high box. Aligned to the top
// edge at -50, the first centre is at -50 + 20 = -30 and the second at 15.
TEST_F(ComponentTest, TheVerticalBoxLaysOutIncludedChildrenButNeverTheHitRectangle) {
  auto c = fl::make<Component>(Params{
      {"layout",
       std::shared_ptr<fl::BaseLayout>(fl::make<fl::VBoxLayout>(Params{
           {"align", List{std::string("center"), std::string("top")}}, {"w", 300}, {"h", 100}}))},
  });
  auto a = vantor::testing::Swatch::make(100, 40), b = vantor::testing::Swatch::make(100, 40);
  auto skipped = fl::make<Counted>();
  b->setScl(-1, 1);  // laid out by its absolute width
  // The skipped child must cost neither height nor a gap, otherwise b would sit lower than
  // expected.
  skipped->setIncludeLayout(false);
  c->addChild(a);
  c->addChild(skipped);
  c->addChild(b);
  frame();
  EXPECT_EQ(a->loc().x, 0);
  EXPECT_EQ(a->loc().y, -50 + 20);
  EXPECT_EQ(b->loc().x, 0);
  EXPECT_EQ(b->loc().y, -50 + 40 + 5 + 20);
  EXPECT_EQ(c->getHeight(), 100);  // 85 of content in a box of 100
  EXPECT_EQ(c->getHitRect()->loc().x, 0);
  EXPECT_EQ(c->getHitRect()->loc().y, 0);
}

TEST_F(ComponentTest, ChildEventsAndRefusedRemovals) {
  auto c = fl::make<Component>();
  std::vector<std::string> log;
  // The list is captured by reference and the name by value, since the name parameter is gone once
  // the delegate is returned.
  auto logger = [&](const char* name) {
    return fl::Delegate([&log, name](Event&) { log.push_back(name); });
  };
  c->addEventListener(Component::CHILD_ADDED, logger("childAdded"));
  c->addEventListener(Component::CHILD_REMOVED, logger("childRemoved"));
  auto child = vantor::testing::Swatch::make(1, 1);
  child->addEventListener(Component::ADDED, logger("added"));
  child->addEventListener(Component::REMOVED, logger("removed"));
  EXPECT_TRUE(c->addChild(child));
  // A second add of the same child is refused, as is removing a stranger or the hit rectangle, and
  // none of these sends an event. For the accepted calls the child hears of it before its parent
  // does.
  EXPECT_FALSE(c->addChild(child));
  EXPECT_FALSE(c->removeChild(vantor::testing::Swatch::make(1, 1)));
  EXPECT_FALSE(c->removeChild(c->getHitRect()));
  EXPECT_TRUE(c->removeChild(child));
  EXPECT_EQ(log, (std::vector<std::string>{"added", "childAdded", "removed", "childRemoved"}));
}

TEST_F(ComponentTest, StatesEnabledAndStyleLookup) {
  auto c = fl::make<Component>();
  std::vector<std::string> states;
  c->addEventListener(Component::STATE_CHANGED, fl::Delegate([&](Event& e) {
                        states.push_back(static_cast<fl::StateChangedEvent&>(e).state);
                      }));
  // Disabling does two things at once: it turns touches off and moves the component to the
  // "disabled" state, which listeners are told about.
  c->setEnabled(false);
  EXPECT_FALSE(c->isTouchEnabled());
  EXPECT_EQ(c->getCurrentState(), "disabled");
  c->setEnabled(true);
  EXPECT_EQ(states, (std::vector<std::string>{"disabled", "normal"}));

  EXPECT_EQ(c->getTheme(), eng::TValue::table());  // no "Component" entry in the default theme
  eng::TValue theme = eng::TValue::table(), normal = eng::TValue::table(),
              over = eng::TValue::table();
  normal.set("color", "red");
  normal.set("gap", 3);
  over.set("color", "blue");
  theme.set("normal", normal);
  theme.set("over", over);
  c->setTheme(theme);
  // The "over" state now holds false for gap while "normal" holds 3. The lookup must return the
  // stored false and not mistake it for a missing entry.
  c->setStyle("over", "gap", false);
  EXPECT_EQ(c->getStyle("color", "over")->str(), "blue");
  EXPECT_FALSE(c->getStyle("gap", "over")->boolean(true));  // a stored false counts
  EXPECT_EQ(c->getStyle("gap")->number(), 3);
  EXPECT_FALSE(c->getStyle("missing"));
}

// Setting f twice still gives one call, and g then takes its place, so each counter ends at 1. An
// empty delegate removes the kept listener here, whereas addEventListener rejects one with an
// error.
TEST_F(ComponentTest, OneKeptListenerPerEventName) {
  auto c = fl::make<Component>();
  int first = 0, second = 0;
  fl::Delegate f([&](Event&) { ++first; }), g([&](Event&) { ++second; });
  c->setEventListener("click", f);
  c->setEventListener("click", f);
  c->dispatchEvent("click");
  c->setEventListener("click", g);
  c->dispatchEvent("click");
  c->setEventListener("click", fl::Delegate());
  c->dispatchEvent("click");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ComponentTest, ADisabledComponentEndsTheTouchBubbling) {
  auto scene = fl::make<fl::Scene>();
  auto layer = fl::make<fl::Layer>(Params{{"touchEnabled", true}});
  layer->setScene(scene);
  auto outer = fl::make<Component>(Params{{"layer", layer}});
  auto inner = fl::make<Component>();
  auto swatch = vantor::testing::Swatch::make(50, 50);
  outer->addChild(inner);
  inner->addChild(swatch);
  int reached = 0;
  outer->addEventListener(Event::TOUCH_DOWN, fl::Delegate([&](Event&) { ++reached; }));
  // The press lands in the middle of the display, where the swatch sits. The up that follows frees
  // the finger, so the second press starts from the same state as the first.
  auto press = [&] {
    fl::InputTouchEvent e(Event::TOUCH_DOWN);
    e.idx = 1;
    e.x = display().width() / 2.0, e.y = display().height() / 2.0;
    scene->dispatchEvent(e);
    fl::InputTouchEvent up(Event::TOUCH_UP);
    up.idx = 1, up.x = e.x, up.y = e.y;
    scene->dispatchEvent(up);
  };
  press();
  EXPECT_EQ(reached, 1);
  // The walk from the swatch ends at the disabled inner component, so outer is not reached again
  // and the counter stays at 1.
  inner->setEnabled(false);
  press();
  EXPECT_EQ(reached, 1);
}

}  // namespace
