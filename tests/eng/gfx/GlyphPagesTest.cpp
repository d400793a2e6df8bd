#include "eng/gfx/GlyphPages.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::GlyphPages;

std::vector<uint8_t> opaque(int w, int h) {
  return std::vector<uint8_t>(size_t(w) * h * 4, 255);
}

// The page pixel rectangle a placement covers.
struct PixelRect {
  int x0, y0, x1, y1;
};
PixelRect pixelsOf(const GlyphPages::Placement& p) {
  const double w = p.page->width(), h = p.page->height();
  return {int(std::lround(p.uv.u0 * w)), int(std::lround(p.uv.v0 * h)),
          int(std::lround(p.uv.u1 * w)), int(std::lround(p.uv.v1 * h))};
}
uint8_t alphaAt(const eng::Texture& page, int x, int y) {
  return page.pixels()[(size_t(y) * page.width() + x) * 4 + 3];
}

TEST(GlyphPages, PicturesShareAPageUntilItFillsThenTheNextPageStarts) {
  GlyphPages pages(16);
  // 6 x 6 pictures take 8 x 8 cells with their padding: four fill a 16 x 16 page.
  std::vector<GlyphPages::Placement> placed;
  for (int i = 0; i < 5; ++i)
    placed.push_back(pages.add(6, 6, opaque(6, 6)));
  // The second shelf grows the page to its full height: the first two move with it.
  EXPECT_EQ(placed[1].page, placed[0].page);
  EXPECT_EQ(placed[2].grownFrom, placed[0].page);
  EXPECT_EQ(placed[3].page, placed[2].page);
  ASSERT_TRUE(placed[4].page);
  EXPECT_NE(placed[4].page, placed[3].page);
  EXPECT_EQ(pages.pages().size(), 2u);
  EXPECT_EQ(pixelsOf(placed[3]).y0, 9) << "the second shelf";
  EXPECT_EQ(pixelsOf(placed[4]).x0, 1);
  // The first page keeps what it holds.
  EXPECT_EQ(alphaAt(*placed[3].page, 9, 9), 255);
}

// A page starts one shelf high and doubles when a shelf would run past its bottom; pictures placed
// before keep their pixels, and their v coordinates, scaled by the growth, still frame them.
TEST(GlyphPages, APageGrowsByPowersOfTwoAndEarlierPicturesFollowIt) {
  GlyphPages pages(64);
  // 20 x 10 pictures: 22 x 12 cells, two to a 64-wide shelf.
  std::vector<GlyphPages::Placement> placed;
  std::vector<int> heights;
  for (int i = 0; i < 8; ++i) {
    std::vector<uint8_t> picture = opaque(20, 10);
    picture[0] = static_cast<uint8_t>(i);  // each picture's first pixel tells it apart
    placed.push_back(pages.add(20, 10, picture));
    ASSERT_TRUE(placed.back().page);
    heights.push_back(placed.back().page->height());
    if (placed.back().grownFrom) {
      // Earlier placements on the page it replaced follow it, at the same pixels.
      const double scale = double(placed.back().grownFrom->height()) / heights.back();
      for (auto& p : placed)
        if (p.page == placed.back().grownFrom) {
          p.page = placed.back().page;
          p.uv.v0 *= scale;
          p.uv.v1 *= scale;
        }
    }
  }
  // Shelves end at rows 12, 24, 36, 48: one shelf fits 16 rows, two 32, then the full 64.
  EXPECT_EQ(heights, (std::vector<int>{16, 16, 32, 32, 64, 64, 64, 64}));
  ASSERT_EQ(pages.pages().size(), 1u);
  const eng::Texture& page = *pages.pages()[0];
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(placed[i].page.get(), &page) << i;
    const auto r = pixelsOf(placed[i]);
    EXPECT_EQ(r.y0, 1 + 12 * (i / 2)) << i;
    EXPECT_EQ(r.y1 - r.y0, 10) << i;
    EXPECT_EQ(page.pixels()[(size_t(r.y0) * page.width() + r.x0) * 4], i) << i;
    EXPECT_EQ(alphaAt(page, r.x1 - 1, r.y1 - 1), 255) << i;
  }
}

TEST(GlyphPages, APaddingPixelKeepsEveryPictureApartFromItsNeighboursAndTheEdges) {
  GlyphPages pages(32);
  std::vector<GlyphPages::Placement> placed;
  for (int size : {5, 9, 3, 7, 12, 4})
    placed.push_back(pages.add(size, size, opaque(size, size)));
  ASSERT_EQ(pages.pages().size(), 1u);
  const eng::Texture& page = *pages.pages()[0];
  for (const auto& p : placed) {
    const auto r = pixelsOf(p);
    EXPECT_EQ(alphaAt(page, r.x0, r.y0), 255);
    EXPECT_EQ(alphaAt(page, r.x1 - 1, r.y1 - 1), 255);
    // The ring of pixels round the picture is transparent, whoever sits next to it.
    for (int x = r.x0 - 1; x <= r.x1; ++x)
      for (int y : {r.y0 - 1, r.y1})
        EXPECT_EQ(alphaAt(page, x, y), 0) << x << "," << y;
    for (int y = r.y0 - 1; y <= r.y1; ++y)
      for (int x : {r.x0 - 1, r.x1})
        EXPECT_EQ(alphaAt(page, x, y), 0) << x << "," << y;
  }
}

TEST(GlyphPages, APictureLargerThanAPageGetsAPageOfItsOwnAndBadPicturesNone) {
  GlyphPages pages(8);
  auto big = pages.add(20, 3, opaque(20, 3));
  ASSERT_TRUE(big.page);
  EXPECT_EQ(big.page->width(), 22);
  EXPECT_EQ(pixelsOf(big).x1, 21);
  EXPECT_FALSE(pages.add(0, 3, {}).page);
  EXPECT_FALSE(pages.add(2, 2, opaque(2, 1)).page);
  EXPECT_EQ(pages.pages().size(), 1u);
}

// A page lets its pixels go and paints them again from what it holds: white pictures (glyphs) from
// their alpha, others whole, and one placed while the pixels were gone as well.
TEST(GlyphPages, APageDropsItsPixelsAndPaintsThemAgainTheSame) {
  GlyphPages pages(32);
  std::vector<uint8_t> glyph = opaque(5, 4);
  for (size_t i = 3; i < glyph.size(); i += 8)
    glyph[i] = 0;  // transparent pixels keep their white
  std::vector<uint8_t> coloured(3 * 3 * 4);
  for (size_t i = 0; i < coloured.size(); ++i)
    coloured[i] = static_cast<uint8_t>(i * 7);
  pages.add(5, 4, glyph);
  pages.add(3, 3, coloured);
  const auto page = pages.pages()[0];
  const std::vector<uint8_t> before = page->pixels();
  page->dropPixels();
  EXPECT_FALSE(page->hasPixelsInMemory());
  EXPECT_EQ(page->pixels(), before);

  page->dropPixels();
  const auto third = pages.add(2, 2, opaque(2, 2));
  ASSERT_EQ(third.page, page);
  EXPECT_EQ(page->revision(), 3u) << "the write still counts, for the backends";
  const auto r = pixelsOf(third);
  std::vector<uint8_t> expected = before;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x)
      std::fill_n(expected.begin() + (size_t(y) * page->width() + x) * 4, 4, 255);
  EXPECT_EQ(page->pixels(), expected);
}

TEST(Texture, WritingPixelsCountsARevisionOnlyForAnInMemoryPictureAndABlockInside) {
  auto tex = eng::Texture::fromPixels(4, 2, std::vector<uint8_t>(32));
  const uint8_t red[8] = {255, 0, 0, 255, 255, 0, 0, 255};
  EXPECT_TRUE(tex->writePixels(2, 1, 2, 1, red));
  EXPECT_EQ(tex->revision(), 1u);
  EXPECT_EQ(tex->pixels()[(1 * 4 + 3) * 4], 255);
  EXPECT_EQ(tex->pixels()[(1 * 4 + 1) * 4], 0);
  EXPECT_FALSE(tex->writePixels(3, 1, 2, 1, red));
  EXPECT_FALSE(tex->writePixels(-1, 0, 1, 1, red));
  tex->release();
  EXPECT_FALSE(tex->writePixels(0, 0, 1, 1, red));
  EXPECT_EQ(tex->revision(), 1u);
}

}  // namespace
