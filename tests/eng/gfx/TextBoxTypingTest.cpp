// Paging (text that does not fit goes on to further pages) and typing (a spool reveals the page
// character by character) of the engine's text box.
#include <gtest/gtest.h>

#include <string>

#include "eng/core/Action.hpp"
#include "eng/gfx/TextBox.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::TextBox;

class TextBoxTyping : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    font = eng::Font::load(vantor::testing::kTestFontPath);
    ASSERT_TRUE(font);
  }
  int advance(char c) { return font->face(20)->glyph(c).advance; }
  // A box `lines` lines high and wide enough for one four-letter word of a to e.
  std::shared_ptr<TextBox> box(const std::string& text, int lines) {
    auto t = TextBox::make();
    t->setFont(font);
    t->setTextSize(20);
    auto* face = font->face(20);
    int widest = 0;
    for (char c : std::string("abcde"))
      widest = std::max(widest, advance(c));
    t->setSize(4 * widest + 1, (lines - 1) * face->lineSkip() + face->height());
    t->setString(text);
    return t;
  }
  static std::string page(const TextBox& t) {
    std::string out;
    for (auto& c : t.layout())
      out += static_cast<char>(c.codepoint);
    return out;
  }
  // The characters a draw would show.
  static size_t drawn(const TextBox& t) {
    return t.reveal() ? std::min<size_t>(*t.reveal(), t.layout().size()) : t.layout().size();
  }
  std::shared_ptr<eng::Font> font;
};

TEST_F(TextBoxTyping, PagesFollowOneAnotherUntilTheTextEnds) {
  auto t = box("aaaa bbbb cccc dddd e", 2);
  EXPECT_EQ(page(*t), "aaaabbbb");
  EXPECT_TRUE(t->more());
  t->nextPage();
  EXPECT_EQ(page(*t), "ccccdddd");
  t->nextPage();
  EXPECT_EQ(page(*t), "e");
  EXPECT_FALSE(t->more());
  t->nextPage();  // nothing after the last page
  EXPECT_EQ(page(*t), "e");
  t->setString("aaaa bbbb cccc");  // a new text starts over
  EXPECT_EQ(page(*t), "aaaabbbb");

  // Hard breaks count as lines; a text that fits has one page.
  t->setString("a\nb\nc");
  EXPECT_EQ(page(*t), "ab");
  t->nextPage();
  EXPECT_EQ(page(*t), "c");
  t->setString("aa");
  EXPECT_FALSE(t->more());
}

TEST_F(TextBoxTyping, ABoxTooLowForOneLineStillPagesToTheEnd) {
  auto t = box("aaaa bbbb", 1);
  t->setSize(t->rect().width(), 2);
  EXPECT_EQ(page(*t), "");
  ASSERT_TRUE(t->more());
  t->nextPage();
  EXPECT_FALSE(t->more());
}

TEST_F(TextBoxTyping, CharacterBreaksFillEachLine) {
  auto t = box("aa aaaa", 3);
  t->setSize(3 * advance('a') + advance(' ') + 1, t->rect().height());
  EXPECT_EQ(page(*t), "aaaaaa");  // "aa", then the word too wide for a line: "aaa", "a"
  EXPECT_EQ(t->layout().back().line, 2);
  t->setWordBreak(TextBox::WordBreak::Char);
  EXPECT_EQ(page(*t), "aa aaaa");  // "aa a", then "aaa"
  EXPECT_EQ(t->layout().back().line, 1);
}

TEST_F(TextBoxTyping, ASpoolRevealsThePageAtItsSpeedAndStopKeepsWhatShows) {
  auto t = box("aaaa bbbb cccc", 2);
  auto spool = t->spool();
  EXPECT_TRUE(t->isBusy());
  EXPECT_EQ(drawn(*t), 0u);
  engine().step(15);  // a quarter second: 6 characters at 24 per second
  EXPECT_EQ(drawn(*t), 6u);
  t->stop();
  EXPECT_FALSE(t->isBusy());
  engine().step(30);
  EXPECT_EQ(drawn(*t), 6u);
  t->revealAll();
  EXPECT_EQ(drawn(*t), 8u);

  t->spool();
  engine().step(60);
  EXPECT_FALSE(t->isBusy());
  EXPECT_EQ(drawn(*t), 8u);
  EXPECT_TRUE(t->more());
}

TEST_F(TextBoxTyping, TurningThePageOrChangingTheTextEndsTheSpool) {
  auto t = box("aaaa bbbb cccc", 2);
  t->spool();
  t->nextPage();
  EXPECT_FALSE(t->isBusy());
  EXPECT_EQ(drawn(*t), 4u);
  t->spool();
  t->setString("dd");
  EXPECT_FALSE(t->isBusy());
  EXPECT_EQ(drawn(*t), 2u);
  // A spool outliving its box ends on its own.
  auto spool = t->spool();
  t.reset();
  engine().step(1);
  EXPECT_FALSE(spool->isActive());
}

}  // namespace
