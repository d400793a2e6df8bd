// Piece sprites made from the play-screen atlas.
#include "puzzle/AtlasPieceSpriteFactory.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/AtlasRegistry.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "support/GfxFixture.hpp"

namespace {

using vantor::AtlasPieceSpriteFactory;

class AtlasPieceSprites : public vt::GfxFixture {
 protected:
  void SetUp() override {
    vt::GfxFixture::SetUp();
    resetBaseGlobals();
    resetAtlasRegistry();
    resetAssetCatalogue();
    fl::resetFlContext();
    auto& env = engine().env();
    env.resourceDir = tempDir().string();
    env.osBrand = "iOS";
    env.screenWidth = 768;
    env.screenHeight = 1024;
    WLP::init();
    fl::application().start(config());
    writeGameAtlas();
    loadGameAssets();
    geometry = vantor::geometryFor(vantor::DeviceParams{});
  }
  void TearDown() override {
    resetAtlasRegistry();
    resetAssetCatalogue();
    fl::resetFlContext();
    vt::GfxFixture::TearDown();
  }
  // A three-frame play-screen atlas of the match game at "@2x".
  void writeGameAtlas() {
    auto base = tempDir() / "images/play-screen/match-game-asset-kovo@2x";
    std::filesystem::create_directories(base.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 90, 220, 255));
    ASSERT_EQ(IMG_SavePNG(s, (base.string() + ".webp").c_str()), 0);
    SDL_FreeSurface(s);
    std::ofstream(base.string() + ".txt") << "return { frames = {\n"
                                             "  "
                                          << frame("1-BLUE.png", 0)
                                          << ",\n"
                                             "  "
                                          << frame("2-BLUE.png", 0.5)
                                          << ",\n"
                                             "  "
                                          << frame("BOMB.png", 0.25)
                                          << ",\n"
                                             "} }\n";
  }
  static std::string frame(const std::string& name, double u0) {
    return "{ name = \"" + name +
           "\", spriteColorRect = { x = 0, y = 0, width = 76, height = 76 }, uvRect = { u0 = " +
           std::to_string(u0) + ", v0 = 0, u1 = " + std::to_string(u0 + 0.25) +
           ", v1 = 0.25 }, spriteSourceSize = { width = 76, height = 76 }, spriteTrimmed = "
           "false, textureRotated = false }";
  }
  static int indexOf(const std::string& name) {
    return getTextureDeckFromTP(name, getGameAssetId())->index;
  }

  vantor::BoardGeometry geometry;
};

TEST_F(AtlasPieceSprites, MakesTheFrameOfThePieceOnTheBoardLayer) {
  AtlasPieceSpriteFactory factory(geometry);
  auto layer = fl::make<fl::Layer>();
  auto prop = factory.createSprite(layer, vantor::BLUE_PIECE, 2, 0);
  auto sprite = std::dynamic_pointer_cast<fl::Sprite>(prop);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getLayer(), layer);
  EXPECT_EQ(sprite->deck(), getTextureDeckFromTP("2-BLUE.png", getGameAssetId())->deck);
  EXPECT_EQ(sprite->index(), indexOf("2-BLUE.png"));
  // Flipped like every atlas sprite, 1.0125 over the default scale.
  EXPECT_DOUBLE_EQ(sprite->scl().x, 1.0125);
  EXPECT_DOUBLE_EQ(sprite->scl().y, -1.0125);
  EXPECT_EQ(sprite->priority(), vantor::PIECE_LAYER_LEVEL);
  ASSERT_TRUE(sprite->scissorRect());
  EXPECT_EQ(sprite->scissorRect(), factory.boardScissor());
  EXPECT_DOUBLE_EQ(sprite->scissorRect()->rect.xMin, geometry.BOARD_SCISSOR.x1);
  EXPECT_DOUBLE_EQ(sprite->scissorRect()->rect.yMax, geometry.BOARD_SCISSOR.y2);
  // Its bounds are the untrimmed source picture (the scale applies on top).
  EXPECT_NEAR(sprite->getWidth(), 76, 1e-9);
}

TEST_F(AtlasPieceSprites, ABareEngineLayerTakesTheSpriteAsAProp) {
  AtlasPieceSpriteFactory factory(geometry);
  auto layer = eng::Layer::make();
  auto prop = factory.createSprite(layer, vantor::BOMB_PIECE_VALUE, 1, 0);
  EXPECT_EQ(prop->layer(), layer);
  EXPECT_EQ(prop->index(), indexOf("BOMB.png"));
}

TEST_F(AtlasPieceSprites, ReplacingTheGfxSwitchesTheFrameOnly) {
  AtlasPieceSpriteFactory factory(geometry);
  auto prop = factory.createSprite(nullptr, vantor::BLUE_PIECE, 1, 0);
  auto deck = prop->deck();
  factory.replaceGfx(prop, vantor::BOMB_PIECE_VALUE, 1, 0);
  EXPECT_EQ(prop->index(), indexOf("BOMB.png"));
  EXPECT_EQ(prop->deck(), deck);
  factory.replaceGfx(prop, 0, 1, 0);  // no frame: the sprite keeps its picture
  EXPECT_EQ(prop->index(), indexOf("BOMB.png"));
  factory.replaceGfx(nullptr, vantor::BLUE_PIECE, 1, 0);
}

TEST_F(AtlasPieceSprites, ACodeWithoutAFrameDrawsNothing) {
  AtlasPieceSpriteFactory factory(geometry);
  auto prop = factory.createSprite(nullptr, vantor::MULTI_DESTROY_PIECE_VALUE, 1, 0);
  EXPECT_FALSE(prop->deck());
}

TEST_F(AtlasPieceSprites, BounceWandersAroundTheBaseScaleAndEndsOnIt) {
  AtlasPieceSpriteFactory factory(geometry);
  auto prop = factory.createSprite(nullptr, vantor::BLUE_PIECE, 1, 0);
  auto sprite = std::dynamic_pointer_cast<fl::Sprite>(prop);
  factory.bounce(prop, true);
  EXPECT_TRUE(sprite->isBouncing());
  engine().step(20);
  EXPECT_LT(sprite->scl().y, 0);  // the flip holds while it bounces
  factory.bounce(prop, false);
  EXPECT_FALSE(sprite->isBouncing());
  EXPECT_DOUBLE_EQ(sprite->scl().x, 1.0125);
  EXPECT_DOUBLE_EQ(sprite->scl().y, -1.0125);
}

}  // namespace
