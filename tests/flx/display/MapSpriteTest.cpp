/*
 * Checks which quads a tile map draws: how a texture is cut into sheets, where tiles land in the
 * grid, and how the map repeats over the visible part of a layer. Each test configures a sprite,
 * passes a collecting sink to drawContent and compares positions, sizes and texture coordinates,
 * so no pixels are rendered.
 */
#include "flx/display/MapSprite.hpp"

#include <gtest/gtest.h>

#include <set>

#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/display/BackgroundSprite.hpp"

namespace {

// Keeps every quad drawn: its top-left corner in model units and its top-left UV.
class QuadSink : public eng::DrawSink {
 public:
  struct Quad {
    double x, y, w, h, u, v;
    bool operator<(const Quad& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
  };
  // Relies on six vertices per quad, with the first at the top left, the second giving the right
  // edge and the third the bottom edge. Another vertex order would give wrong sizes.
  void triangles(const std::shared_ptr<eng::Texture>&, std::span<const eng::Vertex> v) override {
    for (size_t i = 0; i + 6 <= v.size(); i += 6)
      quads.push_back({v[i].x, v[i].y, v[i + 1].x - v[i].x, v[i + 2].y - v[i].y, v[i].u, v[i].v});
  }
  std::vector<Quad> quads;
};

class MapSpriteTest : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    vantor::testing::FlFixture::SetUp();
    boot();
  }
  QuadSink draw(const fl::MapSprite& s) {
    QuadSink sink;
    s.drawContent({1, 1, 1, 1}, sink);
    return sink;
  }
};

TEST_F(MapSpriteTest, SheetsCutTheTextureRowByRowWithSpacingAndMargin) {
  auto s = fl::MapSprite::fromPath(writePng("t.png", 100, 50));
  // Tiles are 20 x 10 in 3 columns and 2 rows, with spacing 4 and margin 2. Columns start at 2, 2
  // + 24 = 26 and 50, rows at 2 and 2 + 14 = 16.
  s->setMapSheets(20, 10, 3, 2, 4, 2);
  ASSERT_EQ(s->sheetCount(), 6);
  s->setMapSize(6, 1, 32, 16);
  s->setRow(1, {1, 2, 3, 4, 6, 7});  // 7 is beyond the sheets: nothing
  auto quads = draw(*s).quads;
  ASSERT_EQ(quads.size(), 5u);
  // Tile 6 is the third of the second row, hence 50 and 16. It sits in the fifth cell, at x = 4 *
  // 32 = 128.
  struct Want {
    double x, u, v;
  } want[] = {{0, 2 / 100., 2 / 50.},
              {32, 26 / 100., 2 / 50.},
              {64, 50 / 100., 2 / 50.},
              {96, 2 / 100., 16 / 50.},
              {128, 50 / 100., 16 / 50.}};
  for (size_t i = 0; i < quads.size(); ++i) {
    EXPECT_DOUBLE_EQ(quads[i].x, want[i].x) << i;
    EXPECT_DOUBLE_EQ(quads[i].w, 32) << i;  // stretched over the cell
    EXPECT_DOUBLE_EQ(quads[i].h, 16) << i;
    EXPECT_DOUBLE_EQ(quads[i].u, want[i].u) << i;
    EXPECT_DOUBLE_EQ(quads[i].v, want[i].v) << i;
  }
  auto bounds = s->getBounds();
  // The bounds cover the grid, 6 * 32 = 192, including the cell that draws nothing.
  EXPECT_EQ(bounds->width(), 192);
  EXPECT_EQ(bounds->height(), 16);

  auto bare = fl::make<fl::MapSprite>();
  // Sheets cannot be set before there is a texture.
  EXPECT_THROW(bare->setSheets({{0, 0, 1, 1}}), fl::ProgrammingError);
  // 4096 * 4096 is over 16 million cells, which is refused.
  EXPECT_THROW(bare->setMapSize(1 << 12, 1 << 12, 1, 1), fl::ProgrammingError);
}

TEST_F(MapSpriteTest, RepetitionCoversTheWholeLayerOnlyAlongRepeatedAxes) {
  // The desktop layer shows x from −384 to 384 and y from −512 to 512.
  auto layer = fl::make<fl::Layer>();
  auto s =
      fl::make<fl::MapSprite>(fl::Params{{"texture", writePng("t.png", 64, 32)}, {"layer", layer}});
  s->setMapSheets(32, 32, 2, 1);
  s->setMapSize(2, 1, 100, 100);
  s->setRows({{1, 2}});
  EXPECT_EQ(draw(*s).quads.size(), 2u);

  struct Case {
    bool rx, ry;
    size_t columns, rows;
  } cases[] = {{true, false, 8, 1}, {false, true, 2, 12}, {true, true, 8, 12}};
  for (const auto& c : cases) {
    s->setRepeat(c.rx, c.ry);
    auto quads = draw(*s).quads;
    std::set<double> xs, ys;
    for (const auto& q : quads) {
      xs.insert(q.x);
      ys.insert(q.y);
      // The column decides the tile, wherever the copy lies.
      int column = static_cast<int>(((static_cast<long>(q.x) / 100) % 2 + 2) % 2);
      // Adding 2 keeps the column positive left of the origin: x = -100 gives -1, then 1, so the
      // second tile with u = 0.5.
      EXPECT_DOUBLE_EQ(q.u, column == 0 ? 0 : 0.5);
    }
    EXPECT_EQ(xs.size(), c.columns) << c.rx << c.ry;  // −400 .. 300
    EXPECT_EQ(ys.size(), c.rows) << c.rx << c.ry;     // −600 .. 500
    // With the distinct counts above, the product shows that no cell is missing or drawn twice.
    EXPECT_EQ(quads.size(), c.columns * c.rows);
  }
  // The last case left both axes on, so this shows that omitting the second argument turns y off.
  s->setRepeat(false);
  EXPECT_FALSE(s->grid().repeatY());
}

TEST_F(MapSpriteTest, BackgroundSpriteRepeatsItsTextureAtItsOwnSize) {
  auto layer = fl::make<fl::Layer>();
  auto bg = fl::make<fl::BackgroundSprite>(
      fl::Params{{"texture", writePng("bg.png", 64, 32)}, {"layer", layer}});
  EXPECT_EQ(bg->grid().width(), 1);
  EXPECT_EQ(bg->getTile(1, 1), 1);
  EXPECT_TRUE(bg->grid().repeatX() && bg->grid().repeatY());
  auto quads = draw(*bg).quads;
  std::set<double> xs, ys;
  for (const auto& q : quads) {
    xs.insert(q.x);
    ys.insert(q.y);
    EXPECT_EQ(q.w, 64);
    EXPECT_EQ(q.h, 32);
    EXPECT_EQ(q.u, 0);
  }
  // -384 is -6 * 64 and -512 is -16 * 32, so copies start exactly on the layer's edges and no
  // partly visible row or column is added.
  EXPECT_EQ(*xs.begin(), -384);
  EXPECT_EQ(xs.size(), 12u);  // −384 .. 320 every 64
  EXPECT_EQ(*ys.begin(), -512);
  EXPECT_EQ(ys.size(), 32u);  // −512 .. 480 every 32
}

}  // namespace
