#include "eng/headless/DrawRecorder.hpp"

#include <gtest/gtest.h>

#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/ScissorRect.hpp"
#include "eng/gfx/Texture.hpp"
#include "support/GfxFixture.hpp"

namespace {

class DrawRecorderTest : public vantor::testing::GfxFixture {};

// A recorded frame is handed to another backend (the window backend's benchmark replays one): what
// the replay hands on must be the frame as the walk drew it, down to each draw's picture,
// vertices, blend and clip.
TEST_F(DrawRecorderTest, AReplayHandsOnTheFrameAsItWasDrawn) {
  display().setSize(64, 48);
  display().setClearColor({0.1, 0.2, 0.3, 1});
  auto layer = addLayer();
  auto picture = eng::Texture::fromPixels(1, 1, {255, 0, 0, 255});
  for (int i = 0; i < 3; ++i) {
    auto deck = eng::QuadDeck::make();
    deck->setTexture(picture);
    deck->setRect({-8, -6, 8, 6});
    auto prop = eng::Prop::make();
    prop->setDeck(deck);
    prop->setLoc(10.0 * i - 10, 0);
    if (i == 1) prop->setColor(0.5, 1, 1, 0.5);
    if (i == 2) {
      prop->setBlendMode(eng::BlendMode::additive());
      prop->setScissorRect(eng::ScissorRect::make({12, -4, 30, 4}));
    }
    layer->insertProp(prop);
  }
  const auto& listed = recordFrame();
  ASSERT_EQ(listed.draws().size(), 3u);

  eng::headless::DrawRecorder shown;
  listed.replay(shown);
  listed.replay(shown);  // a frame drawn twice (through the alpha target) is the same frame
  EXPECT_EQ(shown.frames(), 2);
  EXPECT_EQ(shown.width(), 64);
  EXPECT_EQ(shown.height(), 48);
  EXPECT_EQ(shown.clearColor(), display().clearColor());
  ASSERT_EQ(shown.draws().size(), listed.draws().size());
  for (size_t i = 0; i < shown.draws().size(); ++i) {
    const auto &a = listed.draws()[i], &b = shown.draws()[i];
    EXPECT_EQ(b.texture, a.texture) << i;
    EXPECT_EQ(b.vertices, a.vertices) << i;
    EXPECT_EQ(b.blend, a.blend) << i;
    EXPECT_EQ(b.clip.xMin, a.clip.xMin) << i;
    EXPECT_EQ(b.clip.xMax, a.clip.xMax) << i;
    EXPECT_EQ(b.prop, a.prop) << i;
  }
}

}  // namespace
