/*
 * Checks how a text box turns a string into placed glyphs, from wrapping, line fitting, alignment
 * and colour markup to what then reaches a renderer. The fixture builds boxes with one font at
 * size 20 and flattens a layout into a string, so that line breaks can be compared as text. Where
 * wrapping or fitting depends on a size, the size is worked out from the font's own face. The
 * drawing tests put a box in a layer and read either the recorded draws or rendered pixels.
 */
#include <gtest/gtest.h>

#include "eng/gfx/TextBox.hpp"
#include "eng/gfx/TextMarkup.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::TextBox;

class TextBoxes : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    font = eng::Font::load(vantor::testing::kTestFontPath);
    ASSERT_TRUE(font);
  }
  std::shared_ptr<TextBox> box(const std::string& text, double w, double h) {
    auto t = TextBox::make();
    t->setFont(font);
    t->setTextSize(20);
    t->setSize(w, h);
    t->setString(text);
    return t;
  }
  // Newlines have no entry in the layout, so the inner loop adds one bar for each line number
  // passed, and an empty line shows as two bars: "a||b". The cast to char holds for ASCII text
  // only.
  static std::string shown(const TextBox& t) {
    std::string out;
    int line = 0;
    for (auto& c : t.layout()) {
      for (; line < c.line; ++line)
        out += '|';
      out += static_cast<char>(c.codepoint);
    }
    return out;
  }
  std::shared_ptr<eng::Font> font;
};

TEST_F(TextBoxes, PixelSizeFollowsPointsAndDpi) {
  EXPECT_EQ(eng::Font::pixelSize(24), 24);
  EXPECT_EQ(eng::Font::pixelSize(24, 144), 48);
  font->preload("AB", 12, 144);
  // 12 points at 144 dpi are 12 * 144 / 72 = 24 pixels, so both glyphs must sit in the face of
  // size 24.
  EXPECT_EQ(font->face(24)->cachedGlyphs(), 2u);
  EXPECT_EQ(eng::Font::load("/nonexistent/font.ttf"), nullptr);
}

TEST_F(TextBoxes, WrapsAtWordsAndBreaksAnUnbreakableWordPerCharacter) {
  int w = font->face(20)->glyph('W').advance;
  auto t = box("aa bb cc", 0, 200);
  double twoWords = 0;
  for (char c : std::string("aa bb"))
    twoWords += font->face(20)->glyph(c).advance;
  t->setSize(twoWords + 1, 200);
  EXPECT_EQ(shown(*t), "aa bb|cc");

  // Two and a half widths hold two W, and there is no space to break at, so five split into 2, 2
  // and 1.
  t->setSize(w * 2.5, 200);
  t->setString("WWWWW");
  EXPECT_EQ(shown(*t), "WW|WW|W");
  t->setString("a\n\nb");
  EXPECT_EQ(shown(*t), "a||b");
}

TEST_F(TextBoxes, OnlyLinesThatFitAreShown) {
  auto* face = font->face(20);
  // Two lines need one line skip plus the full height of the last line; a third would need another
  // skip.
  auto t = box("one\ntwo\nthree", 500, face->lineSkip() + face->height());
  EXPECT_EQ(t->shownLines(), 2);
  EXPECT_EQ(shown(*t), "one|two");
  t->setSize(500, face->height() - 1);
  EXPECT_EQ(t->shownLines(), 0);
  EXPECT_FALSE(t->getTextBounds());
}

TEST_F(TextBoxes, AlignmentPlacesLinesInTheRect) {
  auto t = box("ab", 200, 100);
  auto left = t->getTextBounds();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->xMin, -100);
  EXPECT_EQ(left->yMin, -50);
  t->setAlignment(TextBox::HAlign::Right, TextBox::VAlign::Bottom);
  auto right = t->getTextBounds();
  EXPECT_DOUBLE_EQ(right->xMax, 100);
  EXPECT_DOUBLE_EQ(right->yMax, 50);
  t->setAlignment(TextBox::HAlign::Center, TextBox::VAlign::Center);
  auto mid = t->getTextBounds();
  EXPECT_NEAR((mid->xMin + mid->xMax) / 2, 0, 1);
  EXPECT_NEAR((mid->yMin + mid->yMax) / 2, 0, 1);
}

TEST_F(TextBoxes, TextBoundsOfARangeOfCharacters) {
  auto t = box("ab\ncd", 200, 100);
  auto first = t->getTextBounds(1, 2);
  auto second = t->getTextBounds(4, 2);
  ASSERT_TRUE(first && second);
  EXPECT_LT(first->yMax, second->yMax);
  EXPECT_EQ(t->getTextBounds()->yMax, second->yMax);
  EXPECT_FALSE(t->getTextBounds(20, 3));
}

TEST_F(TextBoxes, ColourSpansTintGlyphsWithThePropColour) {
  auto spans = eng::parseTextMarkup("a<c:FF0000>b<c:00FF00>c</>d</>e<c:zz>");
  // One entry per character left: a to e make five, and the six of "<c:zz>" bring it to 11.
  ASSERT_EQ(spans.size(), 11u);  // the malformed tag stays text
  EXPECT_EQ(spans[1].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[2].color, (eng::Color{0, 1, 0, 1}));
  // Tags nest: the first closing tag goes back to the enclosing red, the second to the default.
  EXPECT_EQ(spans[3].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[4].color, eng::Color{});

  auto layer = addLayer();
  auto t = box("a<c:FF0000>b</>", 200, 100);
  t->setColor(1, 1, 1, 0.5);
  layer->insertProp(t);
  auto& rec = recordFrame();
  ASSERT_EQ(rec.draws().size(), 2u);
  EXPECT_EQ(rec.draws()[0].vertices[0].color, (eng::Color{1, 1, 1, 0.5}));
  EXPECT_EQ(rec.draws()[1].vertices[0].color, (eng::Color{1, 0, 0, 0.5}));
}

TEST_F(TextBoxes, EmptyOrNewlineOnlyTextDrawsNothing) {
  auto layer = addLayer();
  for (std::string text : {"", "\n", "\n\n", "   "}) {
    auto t = box(text, 200, 100);
    layer->clear();
    layer->insertProp(t);
    EXPECT_TRUE(recordFrame().draws().empty()) << '"' << text << '"';
  }
  auto noFont = TextBox::make();
  noFont->setString("x");
  EXPECT_TRUE(noFont->layout().empty());
}

// A glyph rendered after its page went up to the renderer is drawn, not the empty spot the page
// had there when it was uploaded.
TEST_F(TextBoxes, AGlyphFirstUsedAfterItsPageWasDrawnIsDrawn) {
  display().setSize(200, 60);
  display().setClearColor({0, 0, 0, 1});
  auto layer = addLayer();
  auto t = box("HH", 200, 60);
  layer->insertProp(t);
  // The same renderer must serve both renders, since it has to hold the page from the first one,
  // when W was not yet on it.
  eng::headless::SoftwareRenderer r(200, 60);
  ASSERT_TRUE(r.ok());
  r.render(display());

  t->setString("HHWW");
  const auto& w = t->layout()[2];
  ASSERT_EQ(w.codepoint, U'W');
  // On a page of its own the W would be uploaded fresh, and the test would prove nothing.
  ASSERT_EQ(w.glyph->texture, t->layout()[0].glyph->texture) << "the same page";
  r.render(display());
  // The text box's top left corner is the window's; count lit pixels in the first W's cell.
  int lit = 0;
  // Layout x counts from the box's centre, so half the window's width, 100, is added; the top byte
  // of a pixel is its red.
  for (int y = 0; y < 60; ++y)
    for (int x = int(w.x) + 100; x < int(w.x) + 100 + w.glyph->advance; ++x)
      lit += (r.pixel(x, y) >> 24) > 128;
  EXPECT_GT(lit, 20);
}

}  // namespace
