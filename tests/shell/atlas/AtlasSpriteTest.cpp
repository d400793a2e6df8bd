// Sprites made from atlas frames: flipped at the global scale, sharing the atlas's deck, put on a
// layer when one is given, and drawing nothing once their atlas is unloaded.
#include <gtest/gtest.h>

#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "shell/atlas/AtlasFixture.hpp"
#include "shell/atlas/TexturePacker.hpp"

using vantor::testing::AtlasFixture;

namespace {

// Every test calls bootAndLoad first, which leaves one atlas loaded under the id "menu" with the
// button as frame 1 and the board as frame 2.
class AtlasSprite : public AtlasFixture {
 protected:
  // Goes through the deck to tell a live atlas from an unloaded one: the sprite keeps its deck
  // after an unload, but the deck's texture is then null. The cast is unchecked and the deck is
  // dereferenced, so the sprite must have an indexed quad deck.
  static std::shared_ptr<eng::Texture> textureOf(const fl::Sprite& s) {
    return std::static_pointer_cast<eng::IndexedQuadDeck>(s.spriteDeck())->texture();
  }
  void bootAndLoad(const std::string& os, int w, int h) {
    boot(os, w, h);
    fl::application().start(base::config());
    // The image can be far smaller than the frames it serves, because texture coordinates are
    // fractions and frame sizes come from the description.
    writeImage("menu@2x.png", 32, 32);
    writeResource("menu@2x.txt",
                  vantor::testing::atlasText(
                      vantor::testing::frameRow("ARCADE-BUTTON.png", 6, 34, 266, 216, 0, 0.439453,
                                                0.259766, 0.544922, 285, 285) +
                      vantor::testing::frameRow("DIALOG-BOARD.png", 0, 0, 498, 450, 0, 0, 0.486328,
                                                0.439453, 498, 450)));
    shell::loadTexturePackerFiles("menu", "menu@2x.png", "menu@2x.txt");
  }
};

// A device and the global scale g expected from its brand and screen size.
struct ScaleCase {
  const char* os;
  int w, h;
  double g;
};

class AtlasSpriteScale : public AtlasSprite, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(AtlasSpriteScale, StartsFlippedAtTheGlobalScaleAndKeepsTheFlipWhenScaled) {
  const ScaleCase& c = GetParam();
  bootAndLoad(c.os, c.w, c.h);
  // Stops here if the profile gives another scale, since the checks below would then fail for a
  // reason unrelated to sprites.
  ASSERT_EQ(base::GLOBAL_SCALE_X(), c.g);
  auto sprite = shell::newSpriteFromSheet("ARCADE-BUTTON.png", "menu");
  EXPECT_DOUBLE_EQ(sprite->scl().x, c.g);
  EXPECT_DOUBLE_EQ(sprite->scl().y, -c.g);
  // A scale set later is relative to the global one and keeps the negative y: with g = 2, setting
  // 0.5 gives 1 and -1.
  sprite->setScale(0.5, 0.5);
  EXPECT_DOUBLE_EQ(sprite->scl().x, c.g / 2);
  EXPECT_DOUBLE_EQ(sprite->scl().y, -c.g / 2);
}

INSTANTIATE_TEST_SUITE_P(GlobalScales, AtlasSpriteScale,
                         ::testing::Values(ScaleCase{"iOS", 640, 960, 0.5},
                                           ScaleCase{"iOS", 768, 1024, 1},
                                           ScaleCase{"Android", 480, 854, 2}));

TEST_F(AtlasSprite, SharesTheAtlasDeckAndGoesOnTheLayerGiven) {
  bootAndLoad("iOS", 768, 1024);
  auto layer = fl::make<fl::Layer>();
  auto board = shell::newSpriteFromSheet("DIALOG-BOARD.png", "menu", layer);
  auto button = shell::newSpriteFromSheet("ARCADE-BUTTON.png", "menu");
  auto atlas = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "menu");
  EXPECT_EQ(board->spriteDeck(), atlas->deck);
  EXPECT_EQ(board->deck(), atlas->deck);
  EXPECT_EQ(button->deck(), atlas->deck);
  // Indices follow the row order in the description, counted from 1, so the board written second
  // is 2.
  EXPECT_EQ(board->index(), 2);
  EXPECT_EQ(button->index(), 1);
  EXPECT_EQ(board->getLayer(), layer);
  EXPECT_FALSE(button->getLayer());
  EXPECT_EQ(board->getWidth(), 498);
  EXPECT_EQ(board->getHeight(), 450);
}

// The first pair fails on letter case, the second on an atlas id that was not loaded. Callers
// still get a usable sprite, flipped as usual (y scale -1 at global scale 1), but with no deck.
TEST_F(AtlasSprite, MissingFrameOrAtlasGivesASpriteThatDrawsNothing) {
  bootAndLoad("iOS", 768, 1024);
  auto layer = fl::make<fl::Layer>();
  for (auto [frame, id] : {std::pair{"arcade-button.png", "menu"}, {"ARCADE-BUTTON.png", "game"}}) {
    auto sprite = shell::newSpriteFromSheet(frame, id, layer);
    EXPECT_FALSE(sprite->deck()) << frame << " " << id;
    EXPECT_DOUBLE_EQ(sprite->scl().y, -1);
  }
}

// Unloading empties the deck that old sprites hold, and a reload builds another instead of
// refilling it. Old sprites therefore stay blank until they are replaced.
TEST_F(AtlasSprite, UnloadingBlanksOldSpritesAndAReloadServesOnlyNewOnes) {
  bootAndLoad("iOS", 768, 1024);
  auto old = shell::newSpriteFromSheet("DIALOG-BOARD.png", "menu");
  shell::removeTPTexture("menu");
  EXPECT_FALSE(textureOf(*old));
  shell::loadTexturePackerFiles("menu", "menu@2x.png", "menu@2x.txt");
  auto fresh = shell::newSpriteFromSheet("DIALOG-BOARD.png", "menu");
  EXPECT_NE(fresh->deck(), old->deck());
  EXPECT_TRUE(textureOf(*fresh));
  EXPECT_FALSE(textureOf(*old));
}

// A second load under an id in use is ignored, even with different files. The frame found only in
// the second description stays unknown, and the texture width stays 32 rather than 8.
TEST_F(AtlasSprite, ReloadingALoadedIdKeepsTheFirstAtlasAndItsSprites) {
  bootAndLoad("iOS", 768, 1024);
  auto first = shell::newSpriteFromSheet("DIALOG-BOARD.png", "menu");
  writeImage("other@2x.png", 8, 8);
  writeResource("other@2x.txt", vantor::testing::atlasText(vantor::testing::frameRow(
                                    "OTHER.png", 0, 0, 8, 8, 0, 0, 1, 1, 8, 8)));
  shell::loadTexturePackerFiles("menu", "other@2x.png", "other@2x.txt");
  EXPECT_EQ(shell::newSpriteFromSheet("DIALOG-BOARD.png", "menu")->deck(), first->deck());
  EXPECT_FALSE(shell::newSpriteFromSheet("OTHER.png", "menu")->deck());
  EXPECT_EQ(textureOf(*first)->width(), 32);
}

}  // namespace
