#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/TextBox.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::headless::rgba;

class SoftwareRender : public vantor::testing::GfxFixture {
 protected:
  // A 2x1 picture: red on the left, blue on the right.
  std::string writeTestPng() {
    auto path = (tempDir() / "two.png").string();
    EXPECT_TRUE(eng::headless::writePng(path, 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}));
    return path;
  }
  static uint32_t pixelOf(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return rgba(p[0], p[1], p[2], p[3]);
  }
  std::shared_ptr<eng::Prop> sprite(const std::shared_ptr<eng::Texture>& tex, double x, double y) {
    auto deck = eng::QuadDeck::make();
    deck->setTexture(tex);
    deck->setRect({-20, -10, 20, 10});
    auto p = eng::Prop::make();
    p->setDeck(deck);
    p->setLoc(x, y);
    return p;
  }
};

TEST_F(SoftwareRender, SpritesTextAndAScissoredQuadLandInThePng) {
  display().setSize(200, 100);
  display().setClearColor({0, 0, 0, 1});
  auto layer = addLayer();  // world origin at the centre, 1 unit per pixel

  auto tex = eng::Texture::load(writeTestPng());
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 2);
  tex->setFilter(eng::Texture::Filter::Nearest);
  EXPECT_EQ(eng::Texture::load((tempDir() / "missing.png").string()), nullptr);

  auto upright = sprite(tex, -60, -30);  // window (20..60, 10..30)
  auto dimmed = sprite(tex, -60, 20);    // window (20..60, 60..80), half alpha
  dimmed->setColor(1, 1, 1, 0.5);
  auto clipped = sprite(tex, 40, -30);  // window (120..160, 10..30), only its right half shows
  clipped->setScissorRect(eng::ScissorRect::make({40, -100, 100, 100}));
  for (auto& p : {upright, dimmed, clipped})
    layer->insertProp(p);

  auto font = eng::Font::load(vantor::testing::kTestFontPath);
  ASSERT_TRUE(font);
  auto text = eng::TextBox::make();
  text->setFont(font);
  text->setTextSize(30);
  text->setSize(80, 40);
  text->setLoc(50, 25);  // window (110..190, 55..95)
  text->setString("<c:00FF00>HH</>");
  layer->insertProp(text);

  auto path = renderToPng("frame.png");
  ASSERT_FALSE(path.empty());
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded);
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(img->w, 200);
  ASSERT_EQ(img->h, 100);

  EXPECT_EQ(pixelOf(img, 5, 5), rgba(0, 0, 0));
  EXPECT_EQ(pixelOf(img, 25, 20), rgba(255, 0, 0));  // left texel
  EXPECT_EQ(pixelOf(img, 55, 20), rgba(0, 0, 255));  // right texel
  uint32_t half = pixelOf(img, 25, 70);
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2);  // half red over black
  EXPECT_EQ(pixelOf(img, 125, 20), rgba(0, 0, 0));    // left of the scissor
  EXPECT_EQ(pixelOf(img, 155, 20), rgba(0, 0, 255));

  int green = 0, other = 0;
  for (int y = 55; y < 95; ++y)
    for (int x = 110; x < 190; ++x) {
      uint32_t p = pixelOf(img, x, y);
      if (p == rgba(0, 255, 0))
        ++green;
      else if (((p >> 24) & 0xFF) > 8 || ((p >> 8) & 0xFF) > 8)
        ++other;
    }
  EXPECT_GT(green, 40);  // the solid stems of "HH"
  EXPECT_EQ(other, 0);   // no red or blue in the text
  SDL_FreeSurface(img);
}

TEST_F(SoftwareRender, WritePngRefusesPixelsThatDoNotFitTheSizeAndUnwritablePaths) {
  const auto path = (tempDir() / "bad.png").string();
  EXPECT_FALSE(eng::headless::writePng(path, 2, 1, std::vector<uint8_t>(7)));
  EXPECT_FALSE(eng::headless::writePng(path, 0, 0, {}));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(
      eng::headless::writePng((tempDir() / "absent" / "x.png").string(), 1, 1, {1, 2, 3, 4}));
}

// The tutorial overlay's passes: the spotlights lower the frame's alpha (the half one by half),
// and the dark sheet then darkens each pixel by the alpha left, so lit pixels stay as they were.
TEST_F(SoftwareRender, AlphaShapingPassesLightTheSpotsAndDarkenTheRest) {
  display().setSize(120, 40);
  display().setClearColor({1, 1, 1, 1});
  auto layer = addLayer();
  auto white = eng::Texture::fromPixels(1, 1, {255, 255, 255, 255});
  const eng::BlendMode lowersAlpha{eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcColor};
  const eng::BlendMode readsAlpha{eng::BlendFactor::One, eng::BlendFactor::OneMinusDstAlpha};
  auto light = sprite(white, -40, 0);  // window (0..40, 10..30)
  light->setBlendMode(lowersAlpha);
  light->setColor(0, 0, 0, 1);
  auto halfLight = sprite(white, 0, 0);  // window (40..80, 10..30)
  halfLight->setBlendMode(lowersAlpha);
  halfLight->setColor(0, 0, 0, 0.5);
  auto dark = sprite(white, 0, 0);  // the whole width
  dark->setScl(3, 1);
  dark->setBlendMode(readsAlpha);
  dark->setColor(0, 0, 0, 1);
  for (auto& p : {light, halfLight, dark})
    layer->insertProp(p);

  eng::headless::SoftwareRenderer r(120, 40);
  ASSERT_TRUE(r.ok());
  r.render(display());
  EXPECT_EQ(r.pixel(20, 20) | 0xFF, rgba(255, 255, 255)) << "lit: as it was";
  EXPECT_NEAR(static_cast<int>(r.pixel(60, 20) >> 24), 128, 2) << "half lit: half dimmed";
  EXPECT_EQ(r.pixel(100, 20) | 0xFF, rgba(0, 0, 0)) << "unlit: dark";
  EXPECT_EQ(r.pixel(20, 5), rgba(255, 255, 255)) << "outside the sheet: untouched";
}

// Quads of several sizes and places, their diagonals through pixel centres: every pixel inside is
// drawn exactly once (a gap or a double shows on an additive half-grey).
TEST_F(SoftwareRender, AQuadsTwoTrianglesCoverEachPixelOnce) {
  display().setSize(200, 100);
  display().setClearColor({0, 0, 0, 1});
  auto layer = addLayer();
  auto white = eng::Texture::fromPixels(1, 1, {255, 255, 255, 255});
  eng::headless::SoftwareRenderer r(200, 100);
  for (double half : {12.0, 12.6, 19.0, 19.95, 24.5})
    for (double offset : {0.5, 0.0, 0.25, 0.3, 0.7}) {
      layer->clear();
      auto quad = sprite(white, -47 + offset, -23 + offset);
      quad->setScl(half / 20, half / 10);  // the deck is 40 x 20
      quad->setColor(0.5, 0.5, 0.5, 1);
      quad->setBlendMode(eng::BlendMode::additive());
      layer->insertProp(quad);
      r.render(display());
      const double cx = 100 - 47 + offset, cy = 50 - 23 + offset;
      int wrong = 0;
      for (int y = static_cast<int>(cy - half + 1); y < cy + half - 1; ++y)
        for (int x = static_cast<int>(cx - half + 1); x < cx + half - 1; ++x)
          if (r.pixel(x, y) != rgba(128, 128, 128)) ++wrong;
      EXPECT_EQ(wrong, 0) << "half-size " << half << ", offset " << offset;
    }
}

// One quad of colour (0.5, 0.25, 1, 0.5) over an opaque (0.5, 0.5, 0.5) pixel, per factor pair;
// the factors weigh the alpha as they weigh the colour (normal keeps "over" for alpha).
TEST_F(SoftwareRender, EveryBlendFactorPairCombinesColourAndAlpha) {
  using F = eng::BlendFactor;
  struct Case {
    const char* what;
    eng::BlendMode mode;
    uint32_t expected;
  };
  const Case cases[] = {
      {"normal", eng::BlendMode::normal(), rgba(128, 96, 192, 255)},
      {"additive", eng::BlendMode::additive(), rgba(255, 192, 255, 255)},
      {"alpha-additive", eng::BlendMode::alphaAdditive(), rgba(192, 160, 255, 255)},
      {"premultiplied", eng::BlendMode::premultiplied(), rgba(192, 128, 255, 255)},
      {"multiply", {F::DstColor, F::Zero}, rgba(64, 32, 128, 128)},
      {"inverse", {F::OneMinusDstColor, F::OneMinusSrcColor}, rgba(127, 128, 127, 127)},
      {"source only", {F::One, F::Zero}, rgba(128, 64, 255, 128)},
      {"keeps the target", {F::Zero, F::One}, rgba(128, 128, 128, 255)},
  };
  display().setSize(40, 20);
  display().setClearColor({0.5, 0.5, 0.5, 1});
  auto layer = addLayer();
  auto quad = sprite(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}), 0, 0);
  quad->setColor(0.5, 0.25, 1, 0.5);
  layer->insertProp(quad);
  eng::headless::SoftwareRenderer r(40, 20);
  for (const Case& c : cases) {
    quad->setBlendMode(c.mode);
    r.render(display());
    const uint32_t got = r.pixel(20, 10);
    for (int shift : {24, 16, 8, 0})
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF),
                  static_cast<int>((c.expected >> shift) & 0xFF), 1)
          << c.what << ", channel " << (3 - shift / 8);
  }
}

}  // namespace
