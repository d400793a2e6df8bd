// Bitmap fonts: a descriptor and its page read from the font's folder, faces that show the glyphs
// at any pixel size, text laid out with the descriptor's kerning and drawn as textured quads, and
// the descriptors and pages that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "eng/core/Log.hpp"
#include "eng/gfx/Font.hpp"
#include "eng/gfx/TextBox.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::headless::rgba;

// A 64 x 32 page: "A" a red 8 x 16 block at (0, 0), "V" a green one at (8, 0).
constexpr const char* kDescriptor =
    "info face=\"Blocks\" size=16\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"blocks_0.png\"\n"
    "chars count=3\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"
    "char id=65 x=0 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10 page=0\n"
    "char id=86 x=8 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=9 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-3\n";

// Every test starts from a valid descriptor and its page in the temporary folder, so a test that
// wants something else overwrites blocks.fnt or adds another page beside it.
class BitmapFonts : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    writePage("blocks_0.png", 64, 32);
    writeDescriptor(kDescriptor);
  }
  // Paints the same two blocks whatever the page size: columns 0 to 7 red, 8 to 15 green, 16 rows
  // deep, the rest transparent. The std::min bounds keep the loops inside pages smaller than 16
  // pixels.
  void writePage(const std::string& name, int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < std::min(h, 16); ++y)
      for (int x = 0; x < std::min(w, 16); ++x) {
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[x < 8 ? 0 : 1] = 255;
        p[3] = 255;
      }
    // A fatal assertion only leaves this helper, which is why it returns void. When it fails under
    // SetUp, gtest skips the test body.
    ASSERT_TRUE(eng::headless::writePng((tempDir() / name).string(), w, h, px));
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // loads it. Opening it again truncates the previous descriptor.
  void writeDescriptor(const std::string& text) { std::ofstream(tempDir() / "blocks.fnt") << text; }
  std::string path() const { return (tempDir() / "blocks.fnt").string(); }
};

TEST_F(BitmapFonts, AFaceShowsTheDescriptorsGlyphsScaledToItsPixelSize) {
  auto font = eng::Font::loadBitmap(path());
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->isBitmap());
  // 16 is the descriptor's own size, so its numbers come back unscaled: lineHeight 20, base 16.
  eng::FontFace* face = font->face(16);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->height(), 20);
  EXPECT_EQ(face->lineSkip(), 20);
  EXPECT_EQ(face->ascent(), 16);
  const eng::Glyph& a = face->glyph('A');
  ASSERT_TRUE(a.texture);
  EXPECT_EQ(a.texture->width(), 64);
  EXPECT_DOUBLE_EQ(a.uv.u0, 0);
  // The 8 x 16 block on the 64 x 32 page: 8 / 64 = 0.125 across and 16 / 32 = 0.5 down.
  EXPECT_DOUBLE_EQ(a.uv.u1, 0.125);
  EXPECT_DOUBLE_EQ(a.uv.v1, 0.5);
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.height, 16);
  EXPECT_EQ(a.offsetX, 1);
  EXPECT_EQ(a.offsetY, 2);
  EXPECT_EQ(a.advance, 10);
  EXPECT_EQ(face->glyph('V').texture, a.texture) << "one page";
  EXPECT_EQ(face->kerning('A', 'V'), -3);
  // Kerning belongs to the ordered pair; the descriptor lists only 65 then 86.
  EXPECT_EQ(face->kerning('V', 'A'), 0);
  // A 0 x 0 char has no picture but still moves the pen, unlike a character the descriptor doesn't
  // list.
  EXPECT_FALSE(face->glyph(' ').texture);
  EXPECT_EQ(face->glyph(' ').advance, 5);
  EXPECT_FALSE(face->glyph('Z').texture) << "a character the font lacks is blank";
  EXPECT_EQ(face->glyph('Z').advance, 0);

  // Scale 32 / 16 = 2 applies to metrics, offsets, advances and kerning, while the UVs stay put.
  // The reference a is read again below, so making a second face must leave the first one's glyphs
  // in place.
  eng::FontFace* twice = font->face(32);
  EXPECT_EQ(twice->height(), 40);
  const eng::Glyph& big = twice->glyph('A');
  EXPECT_EQ(big.width, 16);
  EXPECT_EQ(big.offsetX, 2);
  EXPECT_EQ(big.advance, 20);
  EXPECT_EQ(big.uv.u1, a.uv.u1) << "the same picture";
  EXPECT_EQ(twice->kerning('A', 'V'), -6);
}

TEST_F(BitmapFonts, TextIsKernedAndDrawnAsTexturedQuadsInTheHeadlessRenderer) {
  display().setSize(100, 40);
  display().setClearColor({0, 0, 0, 1});
  auto layer = addLayer();
  auto box = eng::TextBox::make();
  box->setFont(eng::Font::loadBitmap(path()));
  box->setTextSize(16);
  box->setSize(100, 40);
  box->setString("AVA V");
  const auto& placed = box->layout();
  // The blank keeps its place in the layout, so indices here match the string. Pens run -50, -43,
  // -34, -24, -19 from the left edge of the 100-wide box.
  ASSERT_EQ(placed.size(), 5u);
  EXPECT_DOUBLE_EQ(placed[0].x, -50);
  EXPECT_DOUBLE_EQ(placed[1].x, -50 + 10 - 3) << "V pulled under A";
  EXPECT_DOUBLE_EQ(placed[2].x, -50 + 7 + 9);
  EXPECT_DOUBLE_EQ(placed[4].x, -50 + 16 + 10 + 5) << "no kerning across the blank";
  // Characters count from 1 and both ends are included: A, V, A. The width is the sum of their
  // kerned advances, 26, not of their 8-pixel pictures.
  EXPECT_EQ(box->getTextBounds(1, 3)->width(), 7 + 9 + 10);

  layer->insertProp(box);
  const auto& draws = recordFrame().draws();
  ASSERT_FALSE(draws.empty());
  // The blank has no texture, so a quad drawn for it would fail here.
  for (const auto& d : draws)
    EXPECT_EQ(d.texture, placed[0].glyph->texture) << "every glyph from the page image";
  // The box fills the display, so its left edge at -50 is window x 0; A's xoffset 1 and yoffset 2
  // give the corner.
  EXPECT_DOUBLE_EQ(draws[0].vertices[0].x, 1) << "at its offset from the pen";
  EXPECT_DOUBLE_EQ(draws[0].vertices[0].y, 2);

  eng::headless::SoftwareRenderer r(100, 40);
  ASSERT_TRUE(r.ok());
  r.render(display());
  // A covers x 1 to 8 and V x 7 to 14, both from row 2 down. The samples avoid the two columns
  // where they overlap.
  EXPECT_EQ(r.pixel(5, 10), rgba(255, 0, 0)) << "A's red block";
  EXPECT_EQ(r.pixel(11, 10), rgba(0, 255, 0)) << "V's green block, kerned to x 7";
  EXPECT_EQ(r.pixel(5, 1), rgba(0, 0, 0)) << "above the offset";
}

TEST_F(BitmapFonts, BadDescriptorsAndPagesAreRefusedWithTheReason) {
  std::filesystem::create_directories(tempDir() / "inner");
  writePage("small_0.png", 32, 32);
  // The link's name lies within inner, but its target is one folder up.
  std::filesystem::create_symlink(tempDir() / "blocks_0.png", tempDir() / "inner" / "out.png");
  const std::string head =
      "info size=16\ncommon lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n";
  const std::string glyph = "char id=65 x=0 y=0 width=8 height=16 xadvance=10\n";
  // The first four cases each spoil one thing in a descriptor that is otherwise sound, so the
  // logged reason can be tied to that fault. The last is not descriptor text at all.
  const std::pair<std::string, std::string> cases[] = {
      {head + "page id=0 file=\"../blocks_0.png\"\n" + glyph, "leaves the font's folder"},
      {head + "page id=0 file=\"missing.png\"\n" + glyph, "page 0 (missing.png) does not load"},
      {head + "page id=0 file=\"small_0.png\"\n" + glyph,
       "page 0 is 32x32, the descriptor says 64x32"},
      {head + "page id=0 file=\"blocks_0.png\"\nchar id=65 x=0 y=0 width=9000 height=8\n",
       "char width 9000 is out of range"},
      {"\x89PNG\r\n\x1a\n", "no info line"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    writeDescriptor(text);
    // A fresh capture for each case, so a reason logged by an earlier one can't satisfy this
    // check.
    eng::LogCapture log;
    EXPECT_FALSE(eng::Font::loadBitmap(path()));
    EXPECT_TRUE(log.contains(reason)) << (log.lines().empty() ? "" : log.lines().back());
  }
  // A page linked from inside the folder to a file outside it is refused as well.
  std::ofstream(tempDir() / "inner" / "linked.fnt") << head << "page id=0 file=\"out.png\"\n"
                                                    << glyph;
  eng::LogCapture log;
  // The folder that counts is the descriptor's own, inner, so a target in its parent is outside
  // even though that is where the other tests keep their pages.
  EXPECT_FALSE(eng::Font::loadBitmap((tempDir() / "inner" / "linked.fnt").string()));
  EXPECT_TRUE(log.contains("page 0 leaves the font's folder"));
  EXPECT_FALSE(eng::Font::loadBitmap((tempDir() / "nothing.fnt").string()));
}

}  // namespace
