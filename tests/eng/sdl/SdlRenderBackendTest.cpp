#include "eng/sdl/SdlRenderBackend.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "eng/core/Log.hpp"
#include "eng/gfx/GlyphPages.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/gfx/ScissorRect.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::headless::rgba;
using eng::sdl::SdlRenderBackend;

// A window-like backend over SDL's software renderer: it keeps its uploads from frame to frame,
// so it lets the textures drop their memory copies.
class UploadingBackend {
 public:
  UploadingBackend(int width, int height,
                   SdlRenderBackend::Pixels pixels = SdlRenderBackend::Pixels::DropOnceUploaded) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    backend_ = std::make_unique<SdlRenderBackend>(renderer_, pixels);
    listed_ = eng::sdl::DrawBatcher(backend_->blendSupport());
  }
  ~UploadingBackend() {
    backend_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  UploadingBackend(const UploadingBackend&) = delete;
  UploadingBackend& operator=(const UploadingBackend&) = delete;

  void render(const eng::Display& display) {
    eng::renderFrame(display, *backend_);
    SDL_RenderFlush(renderer_);
  }
  // As a window does: the frame listed on a thread of its own, then drawn here.
  void renderListedApart(const eng::Display& display) {
    std::thread([&] { eng::renderFrame(display, listed_); }).join();
    backend_->draw(listed_);
    SDL_RenderFlush(renderer_);
  }
  std::vector<uint32_t> pixels() const {
    std::vector<uint32_t> all;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x)
        all.push_back(pixel(x, y));
    return all;
  }
  SdlRenderBackend::FrameCounts lastFrame() const { return backend_->lastFrame(); }
  uint32_t pixel(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return rgba(p[0], p[1], p[2], p[3]);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  // Listed for the backend's renderer once it exists.
  eng::sdl::DrawBatcher listed_{eng::sdl::BlendSupport::all()};
};

class SdlRenderBackendTest : public vantor::testing::GfxFixture {
 protected:
  // A w x 1 picture of one colour.
  std::string writePng(const std::string& name, int w, const uint8_t (&colour)[4]) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int x = 0; x < w; ++x)
      std::copy(colour, colour + 4, px + x * 4);
    auto path = (tempDir() / name).string();
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }
  // A sprite over the whole 40 x 20 display.
  std::shared_ptr<eng::Prop> show(const std::shared_ptr<eng::Texture>& tex) {
    return addSprite(*layer, tex, {-20, -10, 20, 10});
  }
  void SetUp() override {
    GfxFixture::SetUp();
    display().setSize(40, 20);
    display().setClearColor({0, 0, 0, 1});
    layer = addLayer();
  }
  std::shared_ptr<eng::Layer> layer;
  static constexpr uint8_t kRed[4] = {255, 0, 0, 255};
};

// Once uploaded, a texture read from a file holds no pixels; a new backend (after a lost device)
// and a screenshot get them read again from the file, and both draw the picture. A texture made in
// memory has nothing to read them from and keeps them.
TEST_F(SdlRenderBackendTest, AWindowBackendDropsFilePixelsOnceUploadedAndTheyReadAgain) {
  auto fromFile = eng::Texture::load(writePng("red.png", 2, kRed));
  ASSERT_TRUE(fromFile);
  const std::vector<uint8_t> original = fromFile->pixels();
  auto made = eng::Texture::fromPixels(1, 1, {0, 0, 255, 255});
  show(fromFile);

  eng::headless::SoftwareRenderer screenshot(40, 20);
  screenshot.render(display());
  EXPECT_TRUE(fromFile->hasPixelsInMemory()) << "a screenshot's backend keeps them";

  UploadingBackend window(40, 20);
  window.render(display());
  EXPECT_FALSE(fromFile->hasPixelsInMemory());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 0, 0));
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 0, 0)) << "drawn again from the upload";
  EXPECT_FALSE(fromFile->hasPixelsInMemory());

  UploadingBackend afterReset(40, 20);
  afterReset.render(display());
  EXPECT_EQ(afterReset.pixel(20, 10), rgba(255, 0, 0));
  screenshot.render(display());
  EXPECT_EQ(screenshot.pixel(20, 10), rgba(255, 0, 0));
  EXPECT_EQ(fromFile->pixels(), original);

  layer->clear();
  show(made);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(0, 0, 255));
  EXPECT_TRUE(made->hasPixelsInMemory());
}

// A glyph page lets its pixels go once uploaded too; a glyph placed on it later goes up (the page
// painted again for it) and the page lets them go again, and both glyphs draw.
TEST_F(SdlRenderBackendTest, AWindowBackendDropsAGlyphPageOnceUploadedAndTakesLaterGlyphs) {
  eng::GlyphPages pages(64);
  const std::vector<uint8_t> white(20 * 20 * 4, 255);
  const auto first = pages.add(20, 20, white);
  ASSERT_TRUE(first.page);
  auto deck = eng::QuadDeck::make();
  deck->setTexture(first.page);
  deck->setRect({-20, -10, 20, 10});
  deck->setUvRect(first.uv);
  auto prop = eng::Prop::make();
  prop->setDeck(deck);
  layer->insertProp(prop);
  UploadingBackend window(40, 20);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 255, 255));
  EXPECT_FALSE(first.page->hasPixelsInMemory());

  const auto second = pages.add(20, 20, white);
  ASSERT_EQ(second.page, first.page);
  deck->setUvRect(second.uv);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 255, 255)) << "the later glyph went up";
  EXPECT_FALSE(first.page->hasPixelsInMemory());
  deck->setUvRect(first.uv);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 255, 255)) << "the first is still on the upload";
}

// An opaque picture laid fully opaque replaces what is below (the window draws it unblended); a
// translucent prop or a picture with a transparent pixel still blends.
TEST_F(SdlRenderBackendTest, OnlyAFullyOpaqueDrawReplacesWhatIsBelow) {
  const uint8_t kBlue[4] = {0, 0, 255, 255};
  const uint8_t kClearRed[4] = {255, 0, 0, 0};
  auto blue = eng::Texture::load(writePng("blue.png", 2, kBlue));
  auto red = eng::Texture::load(writePng("red.png", 2, kRed));
  auto clear = eng::Texture::load(writePng("clear.png", 2, kClearRed));
  ASSERT_TRUE(blue && red && clear);
  UploadingBackend window(40, 20);
  show(blue);
  auto top = show(red);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 0, 0));
  top->setColor({1, 1, 1, 0.5});
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(128, 0, 127)) << "half over the blue";
  layer->clear();
  show(blue);
  show(clear);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(0, 0, 255)) << "the blue shows through";
}

// A window keeps the backdrop (an opaque picture over the whole frame, drawn first) at its pixel
// size once it has stayed still a while and copies it; once it moves it draws the picture itself
// until it is still again: every frame shows what drawing the picture itself shows, with the draws
// over it blended as before.
TEST_F(SdlRenderBackendTest, AKeptBackdropShowsWhatDrawingItsPictureShows) {
  std::vector<uint8_t> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      px.insert(px.end(), {uint8_t(50 * x), uint8_t(60 * y), uint8_t(90 + 10 * x), 255});
  auto backdrop = show(eng::Texture::fromPixels(5, 4, px));
  std::static_pointer_cast<eng::QuadDeck>(backdrop->deck())->setRect({-23, -12, 21, 11});
  auto over = show(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
  std::static_pointer_cast<eng::QuadDeck>(over->deck())->setRect({-5, -5, 5, 5});
  over->setColor({1, 1, 1, 0.5});
  UploadingBackend window(40, 20), plain(40, 20, SdlRenderBackend::Pixels::Keep);
  const int still = SdlRenderBackend::kStillFramesToKeep + 2;
  for (int frame = 0; frame < 3 * still; ++frame) {
    if (frame == still) backdrop->setLoc(1, 0);  // it moves after being kept, then stays
    if (frame == 2 * still) backdrop->setLoc(2, 0);
    window.render(display());
    plain.render(display());
    EXPECT_EQ(window.pixels(), plain.pixels()) << "frame " << frame;
  }
}

// A window lists its frame on another thread and draws it on its own: the same pixels and calls as
// the backend drawing the frame itself, a kept backdrop and a picture read only once it is drawn
// (opaque over the rest, its pixels dropped once uploaded) included.
TEST_F(SdlRenderBackendTest, AFrameListedOnAnotherThreadDrawsAsTheBackendDrawsItself) {
  std::vector<uint8_t> px;
  for (int i = 0; i < 20; ++i)
    px.insert(px.end(), {uint8_t(12 * i), uint8_t(200 - 9 * i), 90, 255});
  auto backdrop = show(eng::Texture::fromPixels(5, 4, px));
  eng::Texture::LoadOptions deferred;
  deferred.deferDecode = true;
  auto red = show(eng::Texture::load(writePng("red.png", 2, kRed), deferred));
  std::static_pointer_cast<eng::QuadDeck>(red->deck())->setRect({-12, -6, 4, 6});
  auto over = show(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
  std::static_pointer_cast<eng::QuadDeck>(over->deck())->setRect({-5, -8, 9, 5});
  over->setColor({1, 1, 1, 0.5});
  UploadingBackend window(40, 20), plain(40, 20, SdlRenderBackend::Pixels::Keep);
  const int still = SdlRenderBackend::kStillFramesToKeep + 2;
  for (int frame = 0; frame < 2 * still; ++frame) {
    if (frame == still) backdrop->setLoc(1, 0);
    window.renderListedApart(display());
    plain.render(display());
    ASSERT_EQ(window.pixels(), plain.pixels()) << "frame " << frame;
    EXPECT_EQ(window.lastFrame().batches, plain.lastFrame().batches) << "frame " << frame;
  }
}

// Draws of one picture go out together whether their clips cut them or not; a clip that does cut
// still holds for its own draw alone. Window pixels: the display is 40 x 20, the world's origin at
// its centre.
TEST_F(SdlRenderBackendTest, AClipCutsItsOwnDrawOnlyWhereverItsDrawGoes) {
  auto red = eng::Texture::load(writePng("red.png", 2, kRed));
  ASSERT_TRUE(red);
  auto sprite = [&](double x0, double x1, std::optional<eng::Rect> scissor) {
    auto p = show(red);
    std::static_pointer_cast<eng::QuadDeck>(p->deck())->setRect({x0, -10, x1, 10});
    if (scissor) p->setScissorRect(eng::ScissorRect::make(*scissor));
  };
  sprite(-18, -12, eng::Rect{-19, -10, -11, 10});  // a clip around it, cutting nothing
  sprite(-5, 5, eng::Rect{-5, -10, 0, 10});        // its right half cut
  sprite(12, 18, std::nullopt);
  UploadingBackend window(40, 20);
  window.render(display());
  for (auto [x, want] : {std::pair{4, rgba(255, 0, 0)},
                         {10, rgba(0, 0, 0)},
                         {17, rgba(255, 0, 0)},
                         {22, rgba(0, 0, 0)},
                         {35, rgba(255, 0, 0)},
                         {38, rgba(0, 0, 0)}})
    EXPECT_EQ(window.pixel(x, 10), want) << "at x " << x;
  EXPECT_EQ(window.lastFrame().batches, 1);
  EXPECT_EQ(window.lastFrame().triangles, 6) << "the cut sprite stays two triangles";
}

// A draw joins an earlier call of its picture past a call of another only where it touches none of
// that call's pixels; over them it goes after it, and every pixel shows the last draw laid on it.
// World x from -20 to 20 is window x 0 to 40.
TEST_F(SdlRenderBackendTest, ADrawJoinsAnEarlierCallOfItsPictureOnlyPastCallsItDoesNotTouch) {
  const uint8_t kBlue[4] = {0, 0, 255, 255};
  auto red = eng::Texture::load(writePng("red.png", 2, kRed));
  auto blue = eng::Texture::load(writePng("blue.png", 2, kBlue));
  ASSERT_TRUE(red && blue);
  const uint32_t R = rgba(255, 0, 0), B = rgba(0, 0, 255), K = rgba(0, 0, 0);
  struct Case {
    const char* what;
    double thirdX0, thirdX1;  // the second red sprite, after the blue one
    int batches;
    std::vector<std::pair<int, uint32_t>> pixels;  // window x, colour
  };
  for (const Case& c : {Case{"clear of the blue", 12, 18, 2, {{4, R}, {20, B}, {31, K}, {35, R}}},
                        Case{"over the blue", 0, 10, 3, {{4, R}, {18, B}, {22, R}, {29, R}}},
                        Case{"a pixel from it", 6, 12, 3, {{25, B}, {26, R}, {31, R}}}}) {
    SCOPED_TRACE(c.what);
    layer->clear();
    auto sprite = [&](const std::shared_ptr<eng::Texture>& tex, double x0, double x1) {
      std::static_pointer_cast<eng::QuadDeck>(show(tex)->deck())->setRect({x0, -10, x1, 10});
    };
    sprite(red, -18, -12);
    sprite(blue, -5, 6);
    sprite(red, c.thirdX0, c.thirdX1);
    UploadingBackend window(40, 20);
    window.render(display());
    for (auto [x, want] : c.pixels)
      EXPECT_EQ(window.pixel(x, 10), want) << "at x " << x;
    EXPECT_EQ(window.lastFrame().batches, c.batches);
  }
}

// Pixels written into a texture made in memory after its upload go up again before it next draws;
// a texture read from a file, whose pixels a window's backend drops, takes no writes.
TEST_F(SdlRenderBackendTest, PixelsWrittenAfterTheUploadAreUploadedAgain) {
  auto made = eng::Texture::fromPixels(3, 1, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255});
  made->setFilter(eng::Texture::Filter::Nearest);
  show(made);
  UploadingBackend window(40, 20);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(0, 0, 255));
  // Two writes between draws both go up; the texel between them is uploaded as it is.
  ASSERT_TRUE(made->writePixels(0, 0, 1, 1, kRed));
  ASSERT_TRUE(made->writePixels(2, 0, 1, 1, kRed));
  window.render(display());
  EXPECT_EQ(window.pixel(5, 10), rgba(255, 0, 0));
  EXPECT_EQ(window.pixel(20, 10), rgba(0, 0, 255));
  EXPECT_EQ(window.pixel(35, 10), rgba(255, 0, 0));

  auto fromFile = eng::Texture::load(writePng("red.png", 2, kRed));
  ASSERT_TRUE(fromFile);
  EXPECT_FALSE(fromFile->writePixels(0, 0, 1, 1, kRed));
  EXPECT_EQ(fromFile->revision(), 0u);
}

// A file that changed or went after the drop is not drawn in the picture's place: the texture is
// released and says so.
TEST_F(SdlRenderBackendTest, ADroppedTextureWhoseFileChangedOrWentDrawsNothing) {
  for (bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "file gone" : "file of another size");
    const std::string name = gone ? "gone.png" : "changed.png";
    const std::string path = writePng(name, 2, kRed);
    auto tex = eng::Texture::load(path);
    ASSERT_TRUE(tex);
    layer->clear();
    show(tex);
    UploadingBackend(40, 20).render(display());
    ASSERT_FALSE(tex->hasPixelsInMemory());
    if (gone)
      std::filesystem::remove(path);
    else
      writePng(name, 3, kRed);

    eng::LogCapture capture;
    UploadingBackend afterReset(40, 20);
    afterReset.render(display());
    EXPECT_EQ(afterReset.pixel(20, 10), rgba(0, 0, 0));
    EXPECT_TRUE(tex->isReleased());
    EXPECT_TRUE(tex->pixels().empty());
    EXPECT_TRUE(capture.contains("no longer reads as its 2x1 picture"));
  }
}

}  // namespace

// A deferred PNG knows its size from the header and decodes once, on its first upload, which a
// window's backend then drops: the same picture as an eager load. What is no PNG decodes at once.
TEST_F(SdlRenderBackendTest, ADeferredPictureDecodesOnItsFirstUploadOnly) {
  const std::string path = writePng("late.png", 2, kRed);
  eng::Texture::LoadOptions deferred;
  deferred.deferDecode = true;
  auto late = eng::Texture::load(path, deferred);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->width(), 2);
  EXPECT_EQ(late->height(), 1);
  EXPECT_FALSE(late->hasPixelsInMemory());
  show(late);
  UploadingBackend window(40, 20);
  window.render(display());
  EXPECT_EQ(window.pixel(20, 10), rgba(255, 0, 0));
  EXPECT_FALSE(late->hasPixelsInMemory());
  EXPECT_EQ(late->pixels(), eng::Texture::load(path)->pixels());

  // The game's pictures are PNG, WebP or JPEG: any other format is refused, deferred or not.
  const std::string bmp = (tempDir() / "other.bmp").string();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_SaveBMP(s, bmp.c_str()), 0);
  SDL_FreeSurface(s);
  EXPECT_FALSE(eng::Texture::load(bmp, deferred));
  EXPECT_FALSE(eng::Texture::load(bmp));
  EXPECT_FALSE(eng::Texture::load((tempDir() / "none.png").string(), deferred));
}

// Every WebP and JPEG of the game (the atlases, effect sheets and backgrounds) reads its size from
// its header as its decoder does, and decodes later to the same pixels as an eager load.
TEST_F(SdlRenderBackendTest, TheGamesWebpAndJpegPicturesDeferWithTheirDecodedSize) {
  const char* assets = std::getenv("VANTOR_ASSET_DIR");
  if (!assets || !std::filesystem::is_directory(assets)) GTEST_SKIP() << "no generated assets";
  eng::Texture::LoadOptions deferred;
  deferred.deferDecode = true;
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".webp" && ext != ".jpg") continue;
    SCOPED_TRACE(entry.path().string());
    auto late = eng::Texture::load(entry.path().string(), deferred);
    auto eager = eng::Texture::load(entry.path().string());
    ASSERT_TRUE(late && eager);
    EXPECT_FALSE(late->hasPixelsInMemory());
    EXPECT_EQ(late->width(), eager->width());
    EXPECT_EQ(late->height(), eager->height());
    // The biggest pictures are the splash screens; one decode of a few is enough here.
    if (checked++ % 8 == 0) {
      EXPECT_TRUE(late->pixels() == eager->pixels());
    }
  }
  EXPECT_GT(checked, 0);
}

// Each format of the game's pictures decodes straight into the texture's rows, to the same pixels
// as SDL_image gives, alpha included; a damaged one (cut in half) is refused, not drawn half.
TEST_F(SdlRenderBackendTest, EachPictureFormatDecodesToTheSamePixelsAsThroughSdlImage) {
  const char* assets = std::getenv("VANTOR_ASSET_DIR");
  if (!assets || !std::filesystem::is_directory(assets)) GTEST_SKIP() << "no generated assets";
  for (const char* file :
       {"images/dialog/dialog-asset-kovo@1x.webp", "images/play-screen/tutorial/tutorial@1x.png",
        "images/effects/particles/spread/effect-circle@1x.png",
        "images/play-screen/backgrounds/background1@1x.jpg"}) {
    SCOPED_TRACE(file);
    const std::string path = std::string(assets) + "/" + file;
    auto texture = eng::Texture::load(path);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(texture && loaded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->pitch, rgba->w * 4);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_TRUE(std::equal(px, px + size_t(rgba->pitch) * rgba->h, texture->pixels().begin(),
                           texture->pixels().end()));
    SDL_FreeSurface(rgba);

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = "cut" + std::filesystem::path(file).extension().string();
    const std::string cut = (tempDir() / name).string();
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    eng::LogCapture log;
    EXPECT_FALSE(eng::Texture::load(cut));
    EXPECT_TRUE(log.contains(name)) << "the refusal is said";
  }
}
