// Slide-in notifications: where each position starts and stops, what a notification is built of,
// and the queue's slide-in, wait, slide-back, dispose and next cycle.
#include "shell/notification/WLPNotification.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ResetAllContexts.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/TextLabel.hpp"
#include "shell/SpareFixture.hpp"
#include "shell/display/DisplayUtils.hpp"

using vantor::testing::SpareFixture;

namespace {

using shell::WLPNotification::Notification;

class WLPNotificationTest : public SpareFixture {
 protected:
  // Without icons the notification is built of just a background and a label. The 0.5 s delay is
  // the time it stays in place between the two slides, which the timings below rely on.
  std::shared_ptr<Notification> note(const std::string& msg, int position, bool withIcons) {
    auto n = std::make_shared<Notification>();
    n->msg = msg;
    n->textFont = vantor::testing::kTestFontPath;
    n->textSize = 12;
    n->color = {1, 0, 0, 1};
    n->position = position;
    n->speed = 0.3;
    n->delay = 0.5;
    n->bg = {"BG.png", "ui"};
    if (withIcons) {
      n->icon = shell::WLPNotification::Frame{"ICON.png", "ui"};
      n->iconTick = shell::WLPNotification::Frame{"TICK.png", "ui"};
    }
    return n;
  }
};

// Top positions lie at negative y. On the phone view the top one starts at -284 - 50 - 20 = -354,
// fully outside, and stops at -264; the bottom one goes from 314 to 254. The margins of 20 and 30
// double to 40 and 60 on the other views.
TEST_F(WLPNotificationTest, StartAndDestinationPerPosition) {
  struct Case {
    const char* os;
    int w, h;
    double width, height, topFrom, topTo, bottomFrom, bottomTo;
  };
  // Half the view: 1136 x 0.5 / 2 on the phone view, 1024 / 2 and 1280 / 2 elsewhere.
  const std::vector<Case> cases = {
      {"iOS", 750, 1334, 160, 50, -284 - 50 - 20, -284 + 20, 284 + 30, 284 - 30},
      {"iOS", 768, 1024, 320, 100, -512 - 100 - 40, -512 + 40, 512 + 60, 512 - 60},
      {"Android", 720, 1280, 320, 100, -640 - 100 - 40, -640 + 40, 640 + 60, 640 - 60},
  };
  // Sizes are kept once computed, so without the reset the second view would still get the first
  // one's 160 x 50.
  for (const auto& c : cases) {
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    boot(c.os, c.w, c.h);
    EXPECT_DOUBLE_EQ(shell::WLPNotification::width(), c.width) << c.w;
    EXPECT_DOUBLE_EQ(shell::WLPNotification::height(), c.height) << c.w;
    EXPECT_DOUBLE_EQ(*shell::WLPNotification::startY(shell::WLPNotification::POSITION_TOP),
                     c.topFrom)
        << c.w;
    EXPECT_DOUBLE_EQ(*shell::WLPNotification::destinationY(shell::WLPNotification::POSITION_TOP),
                     c.topTo);
    EXPECT_DOUBLE_EQ(*shell::WLPNotification::startY(shell::WLPNotification::POSITION_BOTTOM),
                     c.bottomFrom);
    EXPECT_DOUBLE_EQ(*shell::WLPNotification::destinationY(shell::WLPNotification::POSITION_BOTTOM),
                     c.bottomTo);
    // Walks the custom positions as consecutive integers. None of them has a start, which is why
    // the queue drops them.
    for (int p = shell::WLPNotification::CUSTOM_LEFT; p <= shell::WLPNotification::CUSTOM_FADE_OUT;
         ++p) {
      EXPECT_EQ(shell::WLPNotification::startY(p), std::nullopt) << p;
    }
  }
}

TEST_F(WLPNotificationTest, SizesStayAsFirstComputed) {
  boot("iOS", 768, 1024);
  EXPECT_DOUBLE_EQ(shell::WLPNotification::width(), 320);
  boot("iOS", 750, 1334);  // a later profile change leaves the loaded sizes
  EXPECT_DOUBLE_EQ(shell::WLPNotification::width(), 320);
  EXPECT_DOUBLE_EQ(shell::WLPNotification::height(), 100);
}

TEST_F(WLPNotificationTest, TwoQueuedRunTheFullCycleOneAfterTheOther) {
  start("iOS", 768, 1024);
  auto layer = fl::make<fl::Layer>({});
  shell::WLPNotification::setLayer(layer);
  // With a layer set and nothing showing, the first is brought in at once. queued() leaves out the
  // one on screen, so two calls give 1.
  shell::WLPNotification::show(note("first", shell::WLPNotification::POSITION_TOP, true));
  shell::WLPNotification::show(note("second", shell::WLPNotification::POSITION_BOTTOM, false));
  auto first = shell::WLPNotification::current();
  ASSERT_TRUE(first);
  EXPECT_EQ(shell::WLPNotification::queued(), 1);
  EXPECT_DOUBLE_EQ(first->loc().x, 0);
  // Half of 1024, the height and the margin: -512 - 100 - 40.
  EXPECT_DOUBLE_EQ(first->loc().y, -652);
  EXPECT_DOUBLE_EQ(first->getWidth(), 320);
  EXPECT_DOUBLE_EQ(first->getHeight(), 100);

  // Background, icon, label and tick, all in the given layer.
  ASSERT_EQ(first->getNumChildren(), 4u);
  for (const auto& child : first->getChildren())
    EXPECT_EQ(child->getLayer(), layer);
  // Children count from 1 and the background is the first, so the icon is 2, the label 3 and the
  // tick 4.
  auto icon = first->getChildAt(2);
  auto label = std::dynamic_pointer_cast<fl::TextLabel>(first->getChildAt(3));
  auto tick = first->getChildAt(4);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getText(), "first");
  EXPECT_DOUBLE_EQ(icon->loc().x, -320 / 2.2 - 16.0 / 8);  // a 16-unit icon at scale 1
  EXPECT_DOUBLE_EQ(tick->loc().x, 160 + 8.0 / 8);
  // Nine tenths of the width less the 16-unit icon: 288 - 16 = 272. The second notification has no
  // icon and loses 10 instead, which gives 278.
  EXPECT_DOUBLE_EQ(label->getWidth(), 0.9 * 320 - 16);
  EXPECT_DOUBLE_EQ(label->getHeight(), 100);
  EXPECT_EQ(label->color().r, 1);
  EXPECT_EQ(label->color().g, 0);

  // The whole timing hangs on this slide. The waits below reach 0.1 s, then 0.4 s into the 0.5 s
  // delay, then half a slide beyond its end, which is halfway back.
  const double slide = shell::moveDuration(180, 0.3);  // -652 to -472
  runFor(slide + 0.1);
  EXPECT_NEAR(first->loc().y, -472, 1e-9);
  runFor(0.3);  // within the delay
  EXPECT_NEAR(first->loc().y, -472, 1e-9);
  EXPECT_EQ(shell::WLPNotification::current(), first);
  runFor(0.1 + slide / 2);  // the delay over: halfway back
  EXPECT_EQ(shell::WLPNotification::current(), first);
  EXPECT_GT(first->loc().y, -652);
  EXPECT_LT(first->loc().y, -472);
  // Single steps stop the loop in the very step that changes the current notification, so the
  // second is caught still at its start. The cap of 30 ends the loop if the change never comes.
  for (int i = 0; i < 30 && shell::WLPNotification::current() == first; ++i)
    engine().step(1);
  // Back at the start, disposed, and the next one in at its own start.
  EXPECT_NEAR(first->loc().y, -652, 1e-9);
  // The local pointers keep the notification and its icon alive, so their state after disposal can
  // be read.
  EXPECT_EQ(first->getNumChildren(), 0u);
  EXPECT_EQ(icon->getLayer(), nullptr);
  auto second = shell::WLPNotification::current();
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  EXPECT_EQ(shell::WLPNotification::queued(), 0);
  // 512 + 60, just below the view.
  EXPECT_DOUBLE_EQ(second->loc().y, 572);
  ASSERT_EQ(second->getNumChildren(), 2u);  // background and label
  auto plain = std::dynamic_pointer_cast<fl::TextLabel>(second->getChildAt(2));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->getText(), "second");
  EXPECT_DOUBLE_EQ(plain->getWidth(), 0.9 * 320 - 10);

  // Two slides of 120 units, from 572 to 452 and back, the 0.5 s delay, and 0.3 s to spare.
  runFor(2 * shell::moveDuration(120, 0.3) + 0.5 + 0.3);
  EXPECT_EQ(shell::WLPNotification::current(), nullptr);
  EXPECT_EQ(second->getNumChildren(), 0u);
}

TEST_F(WLPNotificationTest, WaitsForALayerAndDropsUnplacedPositions) {
  start("iOS", 768, 1024);
  shell::WLPNotification::show(note("kept", shell::WLPNotification::POSITION_TOP, false));
  EXPECT_EQ(shell::WLPNotification::current(), nullptr);  // no layer: kept in the queue
  EXPECT_EQ(shell::WLPNotification::queued(), 1);

  auto layer = fl::make<fl::Layer>({});
  shell::WLPNotification::setLayer(layer);
  // By now the kept notification must be on screen, although this call's own position has no place
  // to start from. That entry must be passed over once its turn comes, or the queue would never
  // empty.
  shell::WLPNotification::show(note("nowhere", shell::WLPNotification::CUSTOM_LEFT, false));
  ASSERT_TRUE(shell::WLPNotification::current());
  runFor(5);
  EXPECT_EQ(shell::WLPNotification::current(), nullptr);  // the custom one was dropped, not shown
  EXPECT_EQ(shell::WLPNotification::queued(), 0);
}

}  // namespace
