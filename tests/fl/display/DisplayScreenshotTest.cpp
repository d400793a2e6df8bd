#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/SpriteSheet.hpp"
#include "fl/manager/TextureManager.hpp"

namespace {

using eng::headless::rgba;
using fl::make;
using fl::Params;

class DisplayScreenshot : public vantor::testing::FlFixture {};

// A layer with two sprites, a sheet showing its third frame and a moved group of two sprites, on
// the desktop view (window (384 + x, 512 + y) is world (x, y)).
TEST_F(DisplayScreenshot, SpritesSheetFramesAndGroupsDrawWhereTheyStand) {
  boot();
  auto layer = make<fl::Layer>();
  display().setRenderList({layer});
  display().setClearColor({0, 0, 0, 1});

  make<fl::Sprite>(Params{{"texture", writePng("red.png", 100, 50, {255, 0, 0, 255})},
                          {"loc", fl::List{-200, -300}},
                          {"layer", layer}});
  make<fl::Sprite>(Params{{"texture", writePng("green.png", 60, 60, {0, 255, 0, 255})},
                          {"loc", fl::List{200, -300}},
                          {"color", fl::List{1, 1, 1, 0.5}},
                          {"layer", layer}});

  // Four 32 px frames side by side: white, yellow, blue, magenta.
  const vantor::testing::Rgba frames[4] = {
      {255, 255, 255, 255}, {255, 255, 0, 255}, {0, 0, 255, 255}, {255, 0, 255, 255}};
  auto sheetTex = fl::textureManager().request(
      writePng("sheet.png", 128, 32, [&](int x, int) { return frames[x / 32]; }));
  auto sheet = make<fl::SpriteSheet>(Params{{"texture", sheetTex}, {"layer", layer}});
  sheet->setTiledSheets(32, 32);
  sheet->setSheetAnim("show", {3}, 0.1, eng::Timer::Mode::PlayOnce);
  sheet->playAnim("show");
  engine().step();

  auto group = make<fl::Group>(Params{{"layer", layer}, {"loc", fl::List{0, 300}}});
  auto cyan = writePng("cyan.png", 40, 40, {0, 255, 255, 255});
  group->addChild(make<fl::Sprite>(Params{{"texture", cyan}, {"loc", fl::List{-100, 0}}}));
  group->addChild(make<fl::Sprite>(Params{{"texture", cyan}, {"loc", fl::List{100, 0}}}));
  group->setScale(1.5, 1.5);

  eng::headless::SoftwareRenderer renderer(display().width(), display().height());
  ASSERT_TRUE(renderer.ok());
  renderer.render(display());
  ASSERT_TRUE(renderer.savePng((tempDir() / "layer.png").string()));
  if (const char* keep = std::getenv("VANTOR_KEEP_SCREENSHOT")) {
    renderer.savePng(keep);
  }

  EXPECT_EQ(renderer.pixel(384 - 200, 512 - 300), rgba(255, 0, 0));
  EXPECT_EQ(renderer.pixel(384 - 200 + 48, 512 - 300), rgba(255, 0, 0));  // 100 wide
  EXPECT_EQ(renderer.pixel(384 - 200 + 53, 512 - 300), rgba(0, 0, 0));
  auto half = renderer.pixel(384 + 200, 512 - 300);  // green at half alpha over black
  EXPECT_NEAR((half >> 16) & 0xff, 128, 2);
  EXPECT_EQ(renderer.pixel(384, 512), rgba(0, 0, 255));  // the sheet's third frame
  EXPECT_EQ(renderer.pixel(384 + 14, 512), rgba(0, 0, 255));
  EXPECT_EQ(renderer.pixel(384 + 18, 512), rgba(0, 0, 0));
  // Group children: at the group's place, scaled by 1.5 with it.
  EXPECT_EQ(renderer.pixel(384 - 150, 512 + 300), rgba(0, 255, 255));
  EXPECT_EQ(renderer.pixel(384 + 150 + 28, 512 + 300), rgba(0, 255, 255));
  EXPECT_EQ(renderer.pixel(384 + 150 + 32, 512 + 300), rgba(0, 0, 0));
  EXPECT_EQ(renderer.pixel(384, 512 + 300), rgba(0, 0, 0));
}

}  // namespace
