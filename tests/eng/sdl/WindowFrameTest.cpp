#include "eng/sdl/WindowFrame.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "eng/sdl/SdlRenderBackend.hpp"
#include "support/GfxFixture.hpp"
#include "support/OffscreenVideo.hpp"

namespace {

using eng::BlendFactor;
using eng::BlendMode;
using eng::headless::rgba;

constexpr int kW = 48, kH = 32;

// The tutorial overlay's two blends: black sheets that lower the frame's alpha where the spotlights
// fall, then a dark sheet that darkens each pixel by the alpha left.
constexpr BlendMode kLightBlend{BlendFactor::Zero, BlendFactor::OneMinusSrcColor};
constexpr BlendMode kDarkBlend{BlendFactor::One, BlendFactor::OneMinusDstAlpha};

// A hidden window on SDL's offscreen video driver with an accelerated renderer (OpenGL on the
// software rasterizer), which blends by the target's alpha as a real window's renderer does. Where
// the driver or a renderer with targets and custom blend modes is missing, the tests skip.
class WindowFrameTest : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    if (auto why = video_.start(); !why.empty()) GTEST_SKIP() << why;
    window_ = SDL_CreateWindow("frame", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer_ || !SDL_RenderTargetSupported(renderer_))
      GTEST_SKIP() << "no accelerated renderer with targets";
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_TRUE(target_);
    backend_ = std::make_unique<eng::sdl::SdlRenderBackend>(renderer_);
    display().setSize(kW, kH);
    display().setClearColor({0, 0, 0, 1});
    layer_ = addLayer();
  }
  void TearDown() override {
    backend_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    GfxFixture::TearDown();
  }

  // A white-textured quad over the window pixels (x0, y0)-(x1, y1), tinted and blended.
  void quad(double x0, double y0, double x1, double y1, const eng::Color& tint, BlendMode blend) {
    static const auto white = eng::Texture::fromPixels(1, 1, {255, 255, 255, 255});
    auto deck = eng::QuadDeck::make();
    deck->setTexture(white);
    // The layer's world has its origin at the centre, y up.
    deck->setRect({x0 - kW / 2.0, kH / 2.0 - y1, x1 - kW / 2.0, kH / 2.0 - y0});
    auto prop = eng::Prop::make();
    prop->setDeck(deck);
    prop->setColor(tint);
    prop->setBlendMode(blend);
    layer_->insertProp(prop);
  }

  // The window's pixels after one frame, straight or through the target; readsAlpha_ tells
  // whether the frame read the target's alpha.
  std::vector<uint32_t> frame(bool throughTarget) {
    readsAlpha_ =
        eng::sdl::drawWindowFrame(renderer_, throughTarget ? target_ : nullptr, drawDisplay());
    return windowPixels();
  }
  // What the window shows, read back, and then presented.
  std::vector<uint32_t> windowPixels() {
    auto px = readPixels();
    SDL_RenderPresent(renderer_);
    return px;
  }
  std::vector<uint32_t> targetPixels() {
    SDL_SetRenderTarget(renderer_, target_);
    auto px = readPixels();
    SDL_SetRenderTarget(renderer_, nullptr);
    return px;
  }
  // The current render target's pixels, alpha left out (a window's is not part of the picture).
  std::vector<uint32_t> readPixels() {
    std::vector<uint32_t> px(size_t(kW) * kH);
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), kW * 4),
              0);
    for (auto& p : px)
      p |= 0xff000000u;
    return px;
  }
  // The window's pixels after a frame shown as the host shows it (readsAlpha_ carried over), the
  // target painted magenta before it.
  std::vector<uint32_t> shownWithTargetPainted() {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    eng::sdl::drawShownFrame(
        renderer_,
        [this] {
          ++targetAsked_;
          return target_;
        },
        readsAlpha_, drawDisplay());
    return windowPixels();
  }
  eng::sdl::FrameDraw drawDisplay() {
    return [this] { return eng::renderFrame(display(), *backend_); };
  }
  static uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
    const uint32_t p = px[size_t(y) * kW + x];
    return rgba(p & 0xff, p >> 8 & 0xff, p >> 16 & 0xff);
  }

  std::shared_ptr<eng::Layer> layer_;
  bool readsAlpha_ = false;
  int targetAsked_ = 0;

 private:
  vantor::testing::OffscreenVideo video_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<eng::sdl::SdlRenderBackend> backend_;
};

// A frame of the usual blends needs no target, and drawn straight it shows the very pixels the
// target path shows.
TEST_F(WindowFrameTest, AFrameWithoutAlphaReadsLooksTheSameStraightAndThroughTheTarget) {
  quad(0, 0, kW, kH, {0.2, 0.4, 0.6, 1}, BlendMode::normal());
  quad(4, 4, 30, 20, {1, 0.5, 0, 0.5}, BlendMode::normal());
  quad(20, 10, 44, 28, {0.3, 0.3, 0.3, 1}, BlendMode::additive());
  quad(10, 16, 40, 30, {0, 1, 0, 0.4}, BlendMode::alphaAdditive());
  EXPECT_EQ(frame(false), frame(true));
  EXPECT_FALSE(readsAlpha_);
}

// The tutorial overlay reads the target's alpha: the frame goes through the target, where the
// spotlight shows the scene brightened by the dark sheet and the rest is the dark sheet alone.
// A hidden overlay reads nothing.
TEST_F(WindowFrameTest, TheTutorialOverlayGoesThroughTheTargetAndShowsItsSpotlight) {
  quad(0, 0, kW, kH, {0.6, 0.4, 0, 1}, BlendMode::normal());
  quad(0, 0, kW / 2.0, kH, {0, 0, 0, 1}, kLightBlend);  // the spotlight: the left half
  quad(0, 0, kW, kH, {0.2, 0.2, 0.2, 1}, kDarkBlend);
  const auto shown = frame(true);
  ASSERT_TRUE(readsAlpha_);
  EXPECT_EQ(at(shown, 10, 16), rgba(204, 153, 51)) << "the scene under the spotlight";
  EXPECT_EQ(at(shown, 38, 16), rgba(51, 51, 51)) << "the dark sheet";

  for (auto& prop : layer_->sortedProps())
    if (prop->blendMode() == kDarkBlend) prop->setVisible(false);
  frame(false);
  EXPECT_FALSE(readsAlpha_);
}

// Shown frames go straight until one reads the target's alpha; that one is drawn again through
// the target before it is shown, and so are the frames after it until one more after the last
// that reads it. Whether a frame went through the target shows in the target: it is painted
// magenta before each frame.
TEST_F(WindowFrameTest, TheFirstFrameOfTheOverlayIsShownThroughTheTarget) {
  const uint32_t magenta = rgba(255, 0, 255), plain = rgba(153, 102, 0),
                 spotlit = rgba(204, 153, 51);
  quad(0, 0, kW, kH, {0.6, 0.4, 0, 1}, BlendMode::normal());
  const auto straight = shownWithTargetPainted();
  EXPECT_FALSE(readsAlpha_);
  EXPECT_EQ(targetAsked_, 0) << "a frame that reads no alpha never makes the target";
  EXPECT_EQ(at(straight, 10, 16), plain);

  quad(0, 0, kW / 2.0, kH, {0, 0, 0, 1}, kLightBlend);
  quad(0, 0, kW, kH, {0.2, 0.2, 0.2, 1}, kDarkBlend);
  for (const char* which : {"the overlay's first frame", "its next frame"}) {
    const auto shown = shownWithTargetPainted();
    EXPECT_TRUE(readsAlpha_) << which;
    EXPECT_EQ(at(shown, 10, 16), spotlit) << which;
    EXPECT_EQ(at(targetPixels(), 10, 16), spotlit) << which << " went through the target";
  }

  for (auto& prop : layer_->sortedProps())
    if (prop->blendMode() == kDarkBlend || prop->blendMode() == kLightBlend)
      prop->setVisible(false);
  EXPECT_EQ(shownWithTargetPainted(), straight);
  EXPECT_FALSE(readsAlpha_);
  EXPECT_EQ(at(targetPixels(), 10, 16), plain) << "the frame after the overlay, through the target";
  EXPECT_EQ(shownWithTargetPainted(), straight);
  EXPECT_EQ(at(targetPixels(), 10, 16), magenta) << "then straight again";
}

}  // namespace
