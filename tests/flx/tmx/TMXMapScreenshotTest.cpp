// A small map drawn headless: tiles of two colours with empty cells, a tile object on top and a
// repeating background below, checked by pixel and kept as a PNG for review.
#include <gtest/gtest.h>

#include <cstdlib>

#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "flx/display/BackgroundSprite.hpp"
#include "flx/tmx/TMXMapLoader.hpp"
#include "flx/tmx/TMXMapView.hpp"

namespace {

using eng::headless::rgba;

class TMXMapScreenshot : public vantor::testing::FlFixture {};

TEST_F(TMXMapScreenshot, TilesObjectsAndRepeatedBackgroundDrawWhereTheyBelong) {
  boot();
  const vantor::testing::Rgba red{220, 40, 40, 255}, blue{40, 60, 220, 255},
      green{40, 200, 60, 255}, yellow{240, 220, 40, 255}, gray{90, 90, 90, 255},
      black{0, 0, 0, 255};
  // Tile 1 red, tile 2 blue, each with a 2-pixel black frame.
  writePng("map/tiles.png", 64, 32, [&](int x, int y) {
    int lx = x % 32;
    if (lx < 2 || lx > 29 || y < 2 || y > 29) return black;
    return x < 32 ? red : blue;
  });
  // 3 x 4 character frames; frame 5 (second row, middle) green.
  writePng("map/hero.png", 96, 128,
           [&](int x, int y) { return x / 32 == 1 && y / 32 == 1 ? green : gray; });
  writePng("bg.png", 64, 32, [&](int x, int) { return x < 32 ? yellow : gray; });

  // 24 x 32 cells of 32 pixels fill the 768 x 1024 view: cell (x, y) shows (x + y) mod 3
  // (0 empty, 1 red, 2 blue).
  std::string csv;
  for (int y = 1; y <= 32; ++y)
    for (int x = 1; x <= 24; ++x)
      csv += std::to_string((x + y) % 3) + ",";
  std::string text = R"(<map width="24" height="32" tilewidth="32" tileheight="32">
    <tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32"><image source="tiles.png"/></tileset>
    <tileset firstgid="10" name="hero" tilewidth="32" tileheight="32"><image source="hero.png"/></tileset>
    <layer name="Ground" width="24" height="32"><data encoding="csv">)" +
                     csv + R"(</data></layer>
    <objectgroup name="Things"><object name="Player" x="64" y="96" gid="14"/></objectgroup></map>)";
  auto view = std::make_shared<fl::TMXMapView>("map/");
  view->loadMap(fl::TMXMapLoader().loadString(text));
  view->scrollCamera(0, 0);

  auto bgLayer = fl::make<fl::Layer>();
  fl::make<fl::BackgroundSprite>(
      fl::Params{{"texture", std::string("bg.png")}, {"layer", bgLayer}});
  std::vector<std::shared_ptr<eng::Layer>> list{bgLayer};
  list.insert(list.end(), view->mapLayers.begin(), view->mapLayers.end());
  display().setRenderList(list);
  display().setClearColor({0, 0, 0, 1});

  eng::headless::SoftwareRenderer renderer(display().width(), display().height());
  ASSERT_TRUE(renderer.ok());
  renderer.render(display());
  ASSERT_TRUE(renderer.savePng((tempDir() / "map.png").string()));
  if (const char* keep = std::getenv("VANTOR_KEEP_SCREENSHOT")) renderer.savePng(keep);

  auto px = [&](int x, int y) { return renderer.pixel(x, y); };
  auto c = [](vantor::testing::Rgba k) { return rgba(k[0], k[1], k[2]); };
  // The map's top-left corner is the window's: cell (x, y) centres at (32x − 16, 32y − 16).
  EXPECT_EQ(px(16, 16), c(blue));       // cell (1, 1): 2
  EXPECT_EQ(px(80, 16), c(red));        // cell (3, 1): 1
  EXPECT_EQ(px(64 + 1, 16), c(black));  // its frame
  EXPECT_EQ(px(752, 1008), c(blue));    // cell (24, 32): 56 mod 3 = 2
  // Empty cells show the background, repeated every 64 across from the world origin (the
  // window's centre, 384 = 6 x 64) and every 32 down: yellow where x mod 64 < 32.
  EXPECT_EQ(px(48, 16), c(gray));      // cell (2, 1)
  EXPECT_EQ(px(16, 48), c(yellow));    // cell (1, 2)
  EXPECT_EQ(px(144, 112), c(yellow));  // cell (5, 4)
  EXPECT_EQ(px(752, 944), c(gray));    // cell (24, 30)
  // The tile object stands with its bottom-left corner on (64, 96), showing frame 5.
  EXPECT_EQ(px(80, 80), c(green));
  EXPECT_EQ(px(80, 112), c(red));  // cell (3, 4) below it
}

}  // namespace
