// What an atlas frame puts on screen through a flipped prop, the way atlas sprites show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "eng/core/Log.hpp"
#include "eng/gfx/Layer.hpp"
#include "eng/gfx/Prop.hpp"
#include "shell/atlas/AtlasFixture.hpp"
#include "shell/atlas/TexturePacker.hpp"

using vantor::testing::AtlasFixture;

namespace {

class AtlasDraw : public AtlasFixture {
 protected:
  // Drawn positions come from the numbers in the description, not from the picture, so 32 by 32
  // pixels are enough for a frame 266 wide.
  void SetUp() override {
    AtlasFixture::SetUp();
    writeImage("menu@2x.png", 32, 32);
    writeResource("menu@2x.txt",
                  vantor::testing::atlasText(
                      vantor::testing::frameRow("ARCADE-BUTTON.png", 6, 34, 266, 216, 0, 0.439453,
                                                0.259766, 0.544922, 285, 285) +
                      vantor::testing::frameRow("ARROW.png", 0, 0, 42, 52, 0.1, 0.2, 0.3, 0.6, 42,
                                                52, true)));
    shell::loadTexturePackerFiles("menu", "menu@2x.png", "menu@2x.txt");
    layer_ = addLayer();
  }
  // A prop showing the frame, flipped as atlas sprites are, at the layer's centre.
  std::shared_ptr<eng::Prop> show(const std::string& frame) {
    auto found = shell::getTextureDeckFromTP(frame, "menu");
    auto prop = eng::Prop::make();
    prop->setDeck(found->deck);
    prop->setIndex(found->index);
    // Turns the picture upright on screen; the corner checks below depend on it.
    prop->setScl(1, -1);
    layer_->insertProp(prop);
    return prop;
  }
  // The vertex drawn nearest the window point.
  static const eng::Vertex& nearest(const eng::DrawCommand& d, double x, double y) {
    // Finds a corner by distance, so the tests do not depend on the order of vertices. The
    // reference points into the draw command, which must outlive it.
    return *std::min_element(d.vertices.begin(), d.vertices.end(), [&](auto& a, auto& b) {
      return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
    });
  }
  std::shared_ptr<eng::Layer> layer_;
};

// The prop's origin is the centre of the 285 by 285 source, not of the trimmed part. With the
// rectangle at 6, 34 and 266 by 216 in size, the left edge is 6 - 142.5 = -136.5, the right 272 -
// 142.5 = 129.5, the top 34 - 142.5 = -108.5 and the bottom 250 - 142.5 = 107.5.
TEST_F(AtlasDraw, TrimmedFrameStandsWhereItStoodInItsSourcePicture) {
  auto prop = show("ARCADE-BUTTON.png");
  auto draws = recordFrame().drawsOf(prop.get());
  ASSERT_EQ(draws.size(), 1u);
  double cx = display().width() / 2.0, cy = display().height() / 2.0;
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const auto& v : draws[0]->vertices) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  EXPECT_DOUBLE_EQ(minX - cx, -136.5);
  EXPECT_DOUBLE_EQ(maxX - cx, 129.5);
  EXPECT_DOUBLE_EQ(minY - cy, -108.5);  // y down on screen
  EXPECT_DOUBLE_EQ(maxY - cy, 107.5);
  // Upright: the picture's top-left texel shows at the top-left corner.
  const eng::Vertex& topLeft = nearest(*draws[0], minX, minY);
  EXPECT_DOUBLE_EQ(topLeft.u, 0);
  EXPECT_DOUBLE_EQ(topLeft.v, 0.439453);
}

TEST_F(AtlasDraw, RotatedFrameShowsTheStoredTexelTurnedBackUpright) {
  auto prop = show("ARROW.png");
  auto draws = recordFrame().drawsOf(prop.get());
  ASSERT_EQ(draws.size(), 1u);
  double cx = display().width() / 2.0, cy = display().height() / 2.0;
  // The frame is 42 by 52, so its corners lie 21 and 26 from the centre. It is stored a quarter
  // turn clockwise: the upright top-left sits at the stored top-right, u1 = 0.3 and v0 = 0.2, and
  // the bottom-right at u0 = 0.1 and v1 = 0.6.
  const eng::Vertex& topLeft = nearest(*draws[0], cx - 21, cy - 26);
  EXPECT_DOUBLE_EQ(topLeft.u, 0.3);
  EXPECT_DOUBLE_EQ(topLeft.v, 0.2);
  const eng::Vertex& bottomRight = nearest(*draws[0], cx + 21, cy + 26);
  EXPECT_DOUBLE_EQ(bottomRight.u, 0.1);
  EXPECT_DOUBLE_EQ(bottomRight.v, 0.6);
}

TEST_F(AtlasDraw, UnloadedAtlasDrawsNothingAlsoAfterAReload) {
  auto old = show("ARCADE-BUTTON.png");
  // The old prop still points at the deck of the removed atlas. Loading again under the same id
  // must not revive that deck, so only a prop that looks the frame up afresh is drawn.
  shell::removeTPTexture("menu");
  shell::loadTexturePackerFiles("menu", "menu@2x.png", "menu@2x.txt");
  auto fresh = show("ARCADE-BUTTON.png");
  const auto& frame = recordFrame();
  EXPECT_TRUE(frame.drawsOf(old.get()).empty());
  EXPECT_EQ(frame.drawsOf(fresh.get()).size(), 1u);
}

TEST_F(AtlasDraw, ReplacingTheImageSwitchesOnlyTheFrame) {
  eng::LogCapture quiet;
  auto prop = show("ARCADE-BUTTON.png");
  auto deck = prop->deck();
  shell::replaceImageForSprite(*prop, "ARROW.png", "menu");
  // Indexes start at 1 and ARROW.png is the second row. The deck stays because both frames belong
  // to one atlas.
  EXPECT_EQ(prop->index(), 2);
  EXPECT_EQ(prop->deck(), deck);
  // Names are matched with case, so this one is unknown and the prop keeps the frame it had.
  shell::replaceImageForSprite(*prop, "arrow.png", "menu");
  EXPECT_EQ(prop->index(), 2);
}

}  // namespace
