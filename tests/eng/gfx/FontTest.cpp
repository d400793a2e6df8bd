#include "eng/gfx/Font.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/GfxFixture.hpp"

namespace {

class Fonts : public vantor::testing::GfxFixture {};

TEST_F(Fonts, TheGlyphsOfOneFaceShareAPageAndEachFaceHasItsOwn) {
  auto font = eng::Font::load(vantor::testing::kTestFontPath);
  ASSERT_TRUE(font);
  auto* face = font->face(20);
  const std::string text = "Match three or more pieces!";
  std::shared_ptr<eng::Texture> page;
  for (char c : text) {
    const eng::Glyph& g = face->glyph(c);
    if (c == ' ') {
      EXPECT_FALSE(g.texture);
      continue;
    }
    ASSERT_TRUE(g.texture) << c;
    if (!page) page = g.texture;
    EXPECT_EQ(g.texture, page) << c;
    // The rectangle is the picture's size on the page.
    EXPECT_NEAR((g.uv.u1 - g.uv.u0) * page->width(), g.width, 1e-9);
    EXPECT_NEAR((g.uv.v1 - g.uv.v0) * page->height(), g.height, 1e-9);
  }
  EXPECT_EQ(face->glyphPages().size(), 1u);
  EXPECT_NE(font->face(30)->glyph('M').texture, page);

  // The picture on the page is the glyph: 'l' has a solid stem somewhere in its rectangle.
  const eng::Glyph& l = face->glyph('l');
  const int x0 = int(std::lround(l.uv.u0 * page->width()));
  const int y0 = int(std::lround(l.uv.v0 * page->height()));
  int solid = 0;
  for (int y = y0; y < y0 + l.height; ++y)
    for (int x = x0; x < x0 + l.width; ++x)
      solid += page->pixels()[(size_t(y) * page->width() + x) * 4 + 3] == 255;
  EXPECT_GT(solid, 10);
}

}  // namespace
