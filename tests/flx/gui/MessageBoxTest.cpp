/*
 * Follows a message box from its pop-in through typed pages to its pop-out. show() starts the pop,
 * and the page is then typed out; a tap during typing reveals the whole page, and the next tap
 * turns to the following page or ends the message. The events are logged as they arrive, and
 * hiding is reported only after the closing pop, so tests step enough frames between actions.
 */
#include "flx/gui/MessageBox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fl/core/Make.hpp"
#include "fl/display/TextLabel.hpp"
#include "flx/gui/ThemedWidgetFixture.hpp"

namespace {

using fl::Event;
using fl::MessageBox;

// The pop takes 30 steps at 60 a second; the other ten leave a margin, during which typing can
// already begin.
constexpr int kPop = 40;  // steps that see a 0.5 s pop through

class MessageBoxTest : public vantor::testing::ThemedWidgetFixture {
 protected:
  // Steps one frame before returning, so the box has been laid out when a test first looks at it.
  std::shared_ptr<MessageBox> box(const std::string& text) {
    auto b = fl::make<MessageBox>({{"size", fl::List{300, 120}}, {"text", text}});
    for (const char* type : {MessageBox::EVENT_MESSAGE_SHOW, MessageBox::EVENT_MESSAGE_END,
                             MessageBox::EVENT_MESSAGE_HIDE})
      b->addEventListener(type, fl::Delegate([this](Event& e) { log.push_back(e.type); }));
    frame();
    return b;
  }
  // A press alone counts as a tap, with no release needed; (0, 0) is the centre of a box that has
  // not been moved.
  bool tap(MessageBox& b) { return touch(b, Event::TOUCH_DOWN, 1, 0, 0); }
  // Counts the characters visible on the current page. The reveal limit may run past the page's
  // end, so it is capped at the layout's size; with no limit set, the whole page shows.
  static size_t revealed(const MessageBox& b) {
    auto& label = *b.getLabel();
    return label.reveal() ? std::min<size_t>(*label.reveal(), label.layout().size())
                          : label.layout().size();
  }
  std::vector<std::string> log;
};

TEST_F(MessageBoxTest, NothingShowsBeforeTheFirstShowWhichPopsIn) {
  auto b = box("Hello, this is a longer greeting");
  EXPECT_EQ(b->getLabel()->worldColor().a, 0);
  EXPECT_EQ(b->getBackground()->worldColor().a, 0);

  b->show();
  EXPECT_TRUE(b->visible());
  EXPECT_EQ(revealed(*b), 0u);
  // 16 steps are about 0.27 s, roughly half way through the pop, so the scale is still on its way
  // to 1.
  frame(16);
  EXPECT_GT(b->scl().x, 0.8);
  EXPECT_LT(b->scl().x, 1);
  EXPECT_GT(b->getLabel()->worldColor().a, 0);
  b->hide();  // ignored during the pop-in
  frame(kPop);
  EXPECT_EQ(b->scl().x, 1);
  EXPECT_EQ(b->color(), (eng::Color{1, 1, 1, 1}));
  EXPECT_TRUE(b->visible());
  EXPECT_EQ(log, (std::vector<std::string>{"messageShow"}));
  EXPECT_TRUE(b->isBusy());  // typing the page
}

TEST_F(MessageBoxTest, AOnePageMessageShowsAtTheFirstTapAndEndsAtTheSecond) {
  auto b = box("Hello there");
  b->show();
  frame(kPop);
  ASSERT_TRUE(b->isBusy());
  EXPECT_FALSE(tap(*b));  // never stopped
  EXPECT_FALSE(b->isBusy());
  // "Hello there" has 11 characters, the blank included.
  EXPECT_EQ(revealed(*b), 11u);
  tap(*b);
  EXPECT_EQ(log, (std::vector<std::string>{"messageShow", "messageEnd"}));
  // The second tap has sent messageEnd at once; messageHide needs these frames, because it follows
  // the pop-out.
  frame(kPop);
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(b->color().a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"messageShow", "messageEnd", "messageHide"}));

  // Shown again, it starts over on its first page, nothing revealed.
  b->show();
  EXPECT_EQ(revealed(*b), 0u);
  frame(kPop);
  EXPECT_EQ(log.back(), "messageShow");
}

TEST_F(MessageBoxTest, TapsTurnThePagesOfALongTextBrokenAtAnyCharacter) {
  // Without blanks there is no word boundary to break at, so every page but the last is filled
  // completely.
  auto b = box(std::string(300, 'x'));
  b->show();
  frame(kPop);
  const size_t perPage = b->getLabel()->layout().size();
  ASSERT_GT(perPage, 0u);
  ASSERT_TRUE(b->more());
  int pages = 1;
  while (b->more()) {
    tap(*b);  // shows the page
    tap(*b);  // turns it
    EXPECT_TRUE(b->isBusy());
    EXPECT_EQ(revealed(*b), 0u);
    ++pages;
  }
  // Rounds 300 / perPage up. With 120 characters a page, for example, (300 + 119) / 120 gives 3:
  // two full pages and one of 60.
  EXPECT_EQ(pages, static_cast<int>((300 + perPage - 1) / perPage));
  tap(*b);
  tap(*b);
  EXPECT_EQ(log.back(), "messageEnd");
}

TEST_F(MessageBoxTest, TheLabelIsInsetAndOwnTextStylesHoldInTheNormalStateOnly) {
  auto b = box("Hi");
  auto& label = *b->getLabel();
  // The insets are 20 at the left and top and 15 at the right and bottom: 300 - 35 = 265 and 120 -
  // 35 = 85.
  EXPECT_EQ(label.getWidth(), 265);
  EXPECT_EQ(label.getHeight(), 85);
  EXPECT_EQ(label.loc().x - label.getWidth() / 2, -130);  // (20, 20) from the top-left corner
  EXPECT_EQ(label.loc().y - label.getHeight() / 2, -40);
  EXPECT_EQ(label.getTextSize().first, 20);

  b->setTextSize(30);
  b->setTextColor(1, 0, 0);
  frame();
  EXPECT_EQ(label.getTextSize().first, 30);
  EXPECT_EQ(label.color(), (eng::Color{1, 0, 0, 1}));
  // Disabling brings back the theme's size 20 and its own grey, although the box's own size and
  // colour are still set.
  b->setEnabled(false);
  frame();
  EXPECT_EQ(label.getTextSize().first, 20);
  EXPECT_EQ(label.color(), (eng::Color{0.2, 0.2, 0.2, 1}));
}

TEST_F(MessageBoxTest, AnUnsizedBoxReportsNoSizeWhileItsBackgroundHasTheSkins) {
  auto b = fl::make<MessageBox>();
  EXPECT_EQ(b->getWidth(), 0);
  EXPECT_EQ(b->getBackground()->getWidth(), kPanelSize);
}

}  // namespace
