/*
 * Covers a text label's font lookup, size, fitting, scaling and coloured spans, mostly by looking
 * at the engine text box behind it. Set-up installs two font files first, because a label whose
 * font cannot be found throws. The fitting tests take their expected sizes from the font face or
 * the text's bounds, so they do not hard-code metrics. The last test also puts the label in a
 * rendered layer and reads the colours of the recorded draws.
 */
#include "fl/display/TextLabel.hpp"

#include <gtest/gtest.h>

#include "../FlFixture.hpp"
#include "base/BaseGlobals.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/FontManager.hpp"

namespace {

using fl::Params;
using fl::TextLabel;

// A fixed-advance font: a text of n characters is n advances wide, which lets the tests compute
// widths. The path is absolute, so they depend on this font being installed.
constexpr const char* kMonoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The default font and "fonts/mono.ttf" lie in the resource folder; other names find no file.
class TextLabelTest : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
    installFont(TextLabel::DEFAULT_FONT);
    installFont("fonts/mono.ttf", kMonoFont);
  }
};

TEST_F(TextLabelTest, ALabelOfATextIsWhiteAt24PointsInTheDefaultFontFromTheCache) {
  auto label = TextLabel::make("Score");
  EXPECT_EQ(label->getText(), "Score");
  EXPECT_EQ(label->textBox()->string(), "Score");
  EXPECT_EQ(label->getTextSize().first, 24);
  EXPECT_EQ(label->textBox()->pixelSize(), 24);
  EXPECT_EQ(label->textBox()->color(), (eng::Color{1, 1, 1, 1}));
  // The font is the cache's entry for the default font at 24 points, shared by later labels.
  auto& fonts = fl::fontManager();
  // The label itself made this entry. Requesting the same font, size and character set must find
  // it again, so the count is still 1 afterwards.
  EXPECT_EQ(fonts.cachedCount(), 1u);
  auto cached =
      fonts.request(TextLabel::DEFAULT_FONT, 24, std::string(TextLabel::DEFAULT_CHARCODES));
  ASSERT_TRUE(cached->font);
  EXPECT_EQ(label->textBox()->font(), cached->font);
  EXPECT_EQ(fonts.cachedCount(), 1u);
  EXPECT_EQ(TextLabel::make("Level")->textBox()->font(), cached->font);
  // A short name goes through the cache too ("VeraMono" is "fonts/VeraMono.ttf").
  installFont("fonts/VeraMono.ttf", kMonoFont);
  // The file must be in place by now, since setFont throws for a name without one. The expected
  // font is requested by its full path.
  label->setFont("VeraMono");
  EXPECT_EQ(
      label->textBox()->font(),
      fonts.request("fonts/VeraMono.ttf", 24, std::string(TextLabel::DEFAULT_CHARCODES))->font);
}

TEST_F(TextLabelTest, ParamsGiveFontAndSizeInEitherOrder) {
  // Font and size arrive separately, and the one applied second must not put the other back to its
  // default.
  for (bool fontFirst : {true, false}) {
    Params p;
    if (fontFirst) p.set("font", std::string("fonts/mono.ttf"));
    p.set("textSize", 30);
    if (!fontFirst) p.set("font", std::string("fonts/mono.ttf"));
    p.set("size", fl::List{200.0, 40.0});
    p.set("align", fl::List{std::string("center"), std::string("bottom")});
    p.set("color", fl::List{1.0, 0.0, 0.0, 0.5});
    auto label = TextLabel::make(p);
    EXPECT_EQ(label->textBox()->font()->path(), (tempDir() / "fonts/mono.ttf").string());
    EXPECT_EQ(label->textBox()->pixelSize(), 30);
    EXPECT_EQ(label->getWidth(), 200);
    EXPECT_EQ(label->getLeft(), -100);
    EXPECT_EQ(label->textBox()->hAlign(), eng::TextBox::HAlign::Center);
    EXPECT_EQ(label->textBox()->vAlign(), eng::TextBox::VAlign::Bottom);
    EXPECT_EQ(label->textBox()->color(), (eng::Color{1, 0, 0, 0.5}));
  }
}

TEST_F(TextLabelTest, AFontThatNamesNoFileRaises) {
  auto label = TextLabel::make("x");
  EXPECT_THROW(label->setFont("fonts/missing.ttf"), fl::ProgrammingError);
  // The label above has already brought this font into the cache, so deleting the file would go
  // unnoticed by itself.
  std::filesystem::remove(tempDir() / TextLabel::DEFAULT_FONT);
  fl::resetFlContext();  // a fresh cache, so the default font is looked for again
  EXPECT_THROW(TextLabel::make("x"), fl::ProgrammingError);
}

TEST_F(TextLabelTest, EdgesDoNotMoveWithTheLocation) {
  auto label = TextLabel::make("x");
  label->setSize(100, 30);
  label->setLoc(400, 300);
  // Edges are measured from the label's own centre: a width of 100 gives -50 and 50 wherever it
  // stands. A sprite's edges, by contrast, include its location.
  EXPECT_EQ(label->getLeft(), -50);
  EXPECT_EQ(label->getRight(), 50);
  EXPECT_EQ(label->getTop(), -15);
  // A side passed as nullopt keeps its value, here the width of 100.
  label->setSize(std::nullopt, 60);
  EXPECT_EQ(label->getSize(), (std::pair<double, double>{100, 60}));
}

TEST_F(TextLabelTest, FitExtentAddsTheMarginAndMakesItEven) {
  // The fit adds 2 and rounds up to an even number: 57 becomes 59 and then 60, while 58 gives 60
  // directly.
  for (auto [measured, fitted] :
       std::vector<std::pair<double, double>>{{57, 60}, {58, 60}, {0, 2}, {1, 4}, {100, 102}})
    EXPECT_EQ(TextLabel::fitExtent(measured), fitted) << measured;
}

TEST_F(TextLabelTest, FittingWithAFixedAdvanceFont) {
  auto label = TextLabel::make(
      Params{{"font", std::string("fonts/mono.ttf")}, {"text", std::string("MMMM")}});
  label->setLoc(10, 20);
  // Taken at the box's own pixel size, so that the advance and height match what the layout uses.
  auto* face = label->textBox()->font()->face(label->textBox()->pixelSize());
  ASSERT_TRUE(face);
  double advance = face->glyph('M').advance;
  label->fitSize();
  EXPECT_EQ(label->getWidth(), TextLabel::fitExtent(4 * advance));
  EXPECT_EQ(label->getHeight(), TextLabel::fitExtent(face->height()));
  EXPECT_EQ(label->getLeft(), -label->getWidth() / 2) << "centred on the location";
  // Fitting changes the size but not the location set above.
  EXPECT_EQ(label->textBox()->loc().x, 10);

  // Two words that wrap at a width of three characters: two lines.
  label->setText("MM MM");
  // Three advances hold "MM" and the space but not all five characters, so the second word wraps.
  // The extra unit keeps the limit clear of the exact width.
  label->setSize(3 * advance + 1, 10);
  label->fitHeight();
  EXPECT_EQ(label->getWidth(), 3 * advance + 1);
  // Two lines take one line skip plus the height of the last line, and then the margin.
  EXPECT_EQ(label->getHeight(), TextLabel::fitExtent(face->lineSkip() + face->height()));
  label->crop(2);
  EXPECT_EQ(label->getHeight(), face->height());
}

TEST_F(TextLabelTest, FittingARealFontWrapsAtTheWidthAndStaysEven) {
  auto label = TextLabel::make("The quick brown fox jumps over the lazy dog");
  label->setSize(120, 10);
  label->fitHeight();
  EXPECT_EQ(label->getWidth(), 120);
  EXPECT_GT(label->textBox()->shownLines(), 2);
  EXPECT_EQ(std::fmod(label->getHeight(), 2), 0);
  auto bounds = label->textBox()->getTextBounds();
  ASSERT_TRUE(bounds);
  EXPECT_EQ(label->getHeight(), TextLabel::fitExtent(bounds->height()));
  // The text has 43 characters, so index 42 is the final "g". A box fitted too low would drop the
  // last line, and the layout would end earlier.
  EXPECT_EQ(label->textBox()->layout().back().charIndex, 42) << "the last word still shown";
}

TEST_F(TextLabelTest, FittingAnEmptyTextKeepsTheSize) {
  auto label = TextLabel::make(std::string());
  label->setSize(80, 30);
  // An empty text has nothing to measure. Fitting it to an extent of 0 would shrink the box to 2,
  // so both fits leave the size alone.
  label->fitSize();
  EXPECT_EQ(label->getSize(), (std::pair<double, double>{80, 30}));
  label->fitHeight();
  EXPECT_EQ(label->getSize(), (std::pair<double, double>{80, 30}));
}

TEST_F(TextLabelTest, FixScaleRendersAtDeviceResolution) {
  auto label = TextLabel::make("Level");
  label->setSize(300, 40);
  label->fixScale();
  EXPECT_EQ(label->getSize(), (std::pair<double, double>{300, 40})) << "global scale 1: no change";
  EXPECT_EQ(label->textBox()->scl().x, 1);

  // The scale is changed directly in the globals, so the same label can be fixed again without
  // booting another device.
  base::baseGlobals().wlp.GLOBAL_SCALE_X = 0.5;
  base::baseGlobals().wlp.GLOBAL_SCALE_Y = 0.5;
  // The second value is given so that its removal shows: after fixScale() it is nullopt.
  label->setTextSize(24, 160);
  // At a scale of 0.5 the text size becomes 24 / 0.5 = 48 and the box 600 x 80. Drawn at half
  // scale, it covers the same 300 x 40 as before with twice the detail.
  label->fixScale();
  EXPECT_EQ(label->getTextSize(), (std::pair<double, std::optional<double>>{48, std::nullopt}));
  EXPECT_EQ(label->textBox()->pixelSize(), 48);
  EXPECT_EQ(label->getSize(), (std::pair<double, double>{600, 80}));
  EXPECT_EQ(label->textBox()->scl().x, 0.5);
  EXPECT_EQ(label->textBox()->scl().y, 0.5);
}

TEST_F(TextLabelTest, ColourSpansTintTheirCharacters) {
  auto label = TextLabel::make("a<c:ff0000>b</>c");
  label->setSize(200, 40);
  label->setColor(1, 1, 1, 0.5);
  // The tags take no place in the layout, which leaves the three characters a, b and c.
  const auto& chars = label->textBox()->layout();
  ASSERT_EQ(chars.size(), 3u);
  // The layout holds the span colours alone. The label's alpha of 0.5 does not appear here but is
  // applied when drawing.
  EXPECT_EQ(chars[0].color, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(chars[1].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(chars[2].color, (eng::Color{1, 1, 1, 1}));
  auto layer = fl::make<fl::Layer>();
  // The layer must be in the render list before the frame is recorded, or the label would leave no
  // draws to read.
  display().setRenderList({layer});
  label->setLayer(layer);
  auto draws = recordFrame().drawsOf(label->textBox().get());
  ASSERT_EQ(draws.size(), 3u);
  // There is one draw per character. The vertex colour is the span's colour times the label's:
  // green 0 x 1 = 0 and alpha 1 x 0.5 = 0.5.
  EXPECT_NEAR(draws[1]->vertices[0].color.g, 0, 1e-9);
  EXPECT_NEAR(draws[1]->vertices[0].color.a, 0.5, 1e-9);
}

}  // namespace
