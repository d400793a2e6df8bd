#include "eng/gfx/Font.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/GfxFixture.hpp"

namespace {

class Fonts : public vantor::testing::GfxFixture {};

TEST_F(Fonts, TheGlyphsOfOneFaceShareAPageAndEachFaceHasItsOwn) {
  auto font = eng::Font::load(vantor::testing::kTestFontPath);
  ASSERT_TRUE(font);
  auto* face = font->face(20);
  // Enough glyphs for several shelves: the page grows under them, and every glyph follows it.
  const std::string text = "Match three or more pieces! ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
  for (char c : text)
    face->glyph(c);
  ASSERT_EQ(face->glyphPages().size(), 1u);
  const std::shared_ptr<eng::Texture> page = face->glyphPages()[0];
  double lowest = 0;
  for (char c : text) {
    const eng::Glyph& g = face->glyph(c);
    if (c == ' ') {
      EXPECT_FALSE(g.texture);
      continue;
    }
    EXPECT_EQ(g.texture, page) << c;
    // The rectangle is the picture's size on the page.
    EXPECT_NEAR((g.uv.u1 - g.uv.u0) * page->width(), g.width, 1e-9);
    EXPECT_NEAR((g.uv.v1 - g.uv.v0) * page->height(), g.height, 1e-9);
    EXPECT_LE(g.uv.v1, 1.0);
    lowest = std::max(lowest, g.uv.v0 * page->height());
  }
  EXPECT_GT(lowest, face->glyph('M').height) << "a second shelf";
  EXPECT_EQ(face->glyphPages().size(), 1u);
  EXPECT_NE(font->face(30)->glyph('M').texture, page);

  // The picture on the page is the glyph, on the first shelf and on later ones: these have a
  // solid stem somewhere in their rectangles.
  for (char c : {'l', 'I', '1'}) {
    const eng::Glyph& g = face->glyph(c);
    const int x0 = int(std::lround(g.uv.u0 * page->width()));
    const int y0 = int(std::lround(g.uv.v0 * page->height()));
    int solid = 0;
    for (int y = y0; y < y0 + g.height; ++y)
      for (int x = x0; x < x0 + g.width; ++x)
        solid += page->pixels()[(size_t(y) * page->width() + x) * 4 + 3] == 255;
    EXPECT_GT(solid, 10) << c;
  }
}

}  // namespace
