// Piece sprites made from the play-screen atlas.
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SpriteSheet.hpp"
#include "puzzle/core/BoardEnv.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/sprites/HintArrows.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectTextures.hpp"
#include "shell/atlas/AtlasRegistry.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "support/GfxFixture.hpp"

namespace {

using vantor::AtlasPieceSpriteFactory;

// Writes a small atlas into the temporary directory and loads it through the real asset loader, so
// expected frames can be looked up in the atlas registry rather than hard-coded.
class AtlasPieceSprites : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    vantor::testing::GfxFixture::SetUp();
    auto& env = engine().env();
    // Resource directory, platform and screen size are in place before WLP::init and the
    // application start run, and the atlas is on disk before loadGameAssets reads it. Keep this
    // order when adding set-up steps.
    env.resourceDir = tempDir().string();
    env.osBrand = "iOS";
    env.screenWidth = 768;
    env.screenHeight = 1024;
    base::WLP::init();
    fl::application().start(base::config());
    writeGameAtlas();
    shell::loadGameAssets();
    geometry = vantor::geometryFor(vantor::DeviceParams{});
  }
  // A small play-screen atlas of the match game at "@2x".
  void writeGameAtlas() {
    // Two BLUE frames show whether the third argument of createSprite counts: 2 has to pick
    // 2-BLUE.png, not 1-BLUE.png. The other frames serve the bomb, seeker and lock badge checks.
    writeAtlas("images/play-screen/match-game-asset-kovo@2x", ".webp",
               {{"1-BLUE.png", 76, 76},
                {"2-BLUE.png", 76, 76},
                {"BOMB.png", 76, 76},
                {"PROGRESS-BAR-POINT-1.png", 40, 40},
                {"BLOCK.png", 76, 76}});
  }
  // The tutorial atlas with the slider hint's parts; the body is narrower than it is long.
  void writeTutorialAtlas() {
    writeAtlas("images/play-screen/tutorial/tutorial@2x", ".png",
               {{"arrow-1.png", 76, 76}, {"arrow-2.png", 30, 60}, {"arrow-3.png", 76, 76}});
  }
  // Every play-screen effect texture, a grid of 4 by 4 frames of its sheet's frame size.
  void writeEffectTextures() {
    // Sixteen frames are enough for the longest animation in the cases below. A sheet with 100 by
    // 50 frames gets a 400 by 200 image.
    for (const shell::EffectSheet& sheet : shell::assetCatalogue().playEffectSheets())
      writeImage(tempDir() / sheet.file, static_cast<int>(sheet.frameSize.first) * 4,
                 static_cast<int>(sheet.frameSize.second) * 4);
  }
  struct FrameSize {
    std::string name;
    int w, h;
  };
  // Writes an image and the frame table next to it under the same base name. The image is 64 by 64
  // whatever the frames say, since the sizes under test come from the table.
  void writeAtlas(const std::string& base, const std::string& imageExt,
                  const std::vector<FrameSize>& frames) {
    const auto path = tempDir() / base;
    // The image goes first because writeImage creates the parent directories; the ofstream below
    // cannot open a file in a missing one.
    writeImage(path.string() + imageExt, 64, 64);
    std::ofstream out(path.string() + ".txt");
    out << "return { frames = {\n";
    // Each frame takes a tenth of the width, so the third one covers u 0.2 to 0.3. More than ten
    // frames would run past 1.
    for (size_t i = 0; i < frames.size(); ++i)
      out << "  " << frame(frames[i], 0.1 * static_cast<double>(i)) << ",\n";
    out << "} }\n";
  }
  // Returns void because ASSERT_TRUE needs that. A failed write ends only this helper; the caller
  // carries on with the test marked as failed.
  static void writeImage(const std::filesystem::path& path, int w, int h) {
    std::filesystem::create_directories(path.parent_path());
    std::vector<uint8_t> pixels;
    for (int i = 0; i < w * h; ++i)
      pixels.insert(pixels.end(), {40, 90, 220, 255});
    ASSERT_TRUE(eng::headless::writePng(path.string(), w, h, pixels));
  }
  // Builds one table entry. The colour rectangle and the source picture have the same size, which
  // makes the frame untrimmed, so a sprite's width is expected to equal f.w.
  static std::string frame(const FrameSize& f, double u0) {
    const std::string w = std::to_string(f.w), h = std::to_string(f.h);
    return "{ name = \"" + f.name + "\", spriteColorRect = { x = 0, y = 0, width = " + w +
           ", height = " + h + " }, uvRect = { u0 = " + std::to_string(u0) +
           ", v0 = 0, u1 = " + std::to_string(u0 + 0.1) +
           ", v1 = 0.25 }, spriteSourceSize = { width = " + w + ", height = " + h +
           " }, spriteTrimmed = false, textureRotated = false }";
  }
  // The atlas has to be loaded and hold the frame, because the result is dereferenced at once and
  // a lookup in an unloaded atlas comes back empty. The default atlas id is asked for anew on each
  // call.
  static int indexOf(const std::string& name, const std::string& atlas = shell::getGameAssetId()) {
    return shell::getTextureDeckFromTP(name, atlas)->index;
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
  EXPECT_EQ(sprite->deck(),
            shell::getTextureDeckFromTP("2-BLUE.png", shell::getGameAssetId())->deck);
  EXPECT_EQ(sprite->index(), indexOf("2-BLUE.png"));
  // Flipped like every atlas sprite, 1.0125 over the default scale.
  EXPECT_DOUBLE_EQ(sprite->scl().x, 1.0125);
  EXPECT_DOUBLE_EQ(sprite->scl().y, -1.0125);
  EXPECT_EQ(sprite->priority(), vantor::PIECE_LAYER_LEVEL);
  ASSERT_TRUE(sprite->scissorRect());
  EXPECT_EQ(sprite->scissorRect(), factory.boardScissor());
  // One edge on each axis is checked: x1 must land on the left and y2 on the top, which would
  // expose a rectangle built with its corners mixed up.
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
  // The BLUE and BOMB frames lie in one atlas and share its deck, so a change of piece must show
  // in the index alone.
  auto deck = prop->deck();
  factory.replaceGfx(prop, vantor::BOMB_PIECE_VALUE, 1, 0);
  EXPECT_EQ(prop->index(), indexOf("BOMB.png"));
  EXPECT_EQ(prop->deck(), deck);
  factory.replaceGfx(prop, 0, 1, 0);  // no frame: the sprite keeps its picture
  EXPECT_EQ(prop->index(), indexOf("BOMB.png"));
  // A null prop is accepted; this step passes when the call simply returns.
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
  // Stopping in mid-bounce must put back the exact base scale, not the value the swing had
  // reached.
  EXPECT_DOUBLE_EQ(sprite->scl().x, 1.0125);
  EXPECT_DOUBLE_EQ(sprite->scl().y, -1.0125);
}

}  // namespace

namespace effects {

using vantor::EffectSpriteKind;

// Adds the effect sheets and the tutorial atlas. The sheets are loaded in SetUp, while the
// tutorial atlas stays on disk until a test asks for it. TearDown releases the textures before the
// base fixture goes down, the reverse of the set-up order.
class AtlasEffectSprites : public AtlasPieceSprites {
 protected:
  void SetUp() override {
    AtlasPieceSprites::SetUp();
    writeEffectTextures();
    writeTutorialAtlas();
    shell::loadAnimTextures();
  }
  void TearDown() override {
    shell::unloadAnimTextures();
    AtlasPieceSprites::TearDown();
  }
  // Steps the engine until its clock reaches t, overshooting by less than one step. The 1e-9
  // margin keeps rounding from adding a step when the clock is already there; a time in the past
  // does nothing.
  void runTo(double t) {
    while (engine().time() < t - 1e-9)
      engine().step();
  }
};

TEST_F(AtlasEffectSprites, SheetsShowTheirAnimationAtTheirScaleBlendAndClip) {
  struct Case {
    EffectSpriteKind kind;
    int frames;
    double sec;
    bool loop;
    double scale;
    bool additive;
    bool clipped;
  };
  // A play-once length is frames times seconds: 16 * 0.05 is 0.8, 12 * 0.07 is 0.84 and 8 * 0.07
  // is 0.56. The looping wave has no end, so effectSpriteSeconds gives 0 for it.
  const Case cases[] = {
      {EffectSpriteKind::MultiDestroyMark, 16, 0.05, false, 1, false, false},
      {EffectSpriteKind::FireLaser, 12, 0.07, false, 1, true, false},
      {EffectSpriteKind::FireLaserEnd, 12, 0.07, false, 1, true, false},
      {EffectSpriteKind::CenterFireLaser, 8, 0.07, false, 3, true, true},
      {EffectSpriteKind::BlowingWave, 16, 0.05, true, 2, false, false},
  };
  AtlasPieceSpriteFactory factory(geometry);
  auto layer = fl::make<fl::Layer>();
  for (const Case& k : cases) {
    SCOPED_TRACE(vantor::effectSpriteName(k.kind));
    vantor::EffectSprite made = factory.createEffectSprite(layer, k.kind);
    auto sheet = std::dynamic_pointer_cast<fl::SpriteSheet>(made.prop);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->getLayer(), layer);
    ASSERT_TRUE(sheet->deck());
    EXPECT_GE(sheet->sheetSize(), k.frames);
    // Sheets are not atlas sprites: no flip, only the global scale and the effect's factor.
    EXPECT_DOUBLE_EQ(sheet->scl().x, k.scale);
    EXPECT_DOUBLE_EQ(sheet->scl().y, k.scale);
    EXPECT_EQ(sheet->priority(), vantor::PIECE_EFFECT_LAYER_LEVEL);
    EXPECT_EQ(sheet->blendMode() == eng::BlendMode::additive(), k.additive);
    // Read with the next check: a clipped effect has the board's scissor, and an unclipped one has
    // none at all rather than a different rectangle.
    EXPECT_EQ(sheet->scissorRect() == factory.boardScissor(), k.clipped);
    EXPECT_EQ(!sheet->scissorRect(), !k.clipped);
    // The animation comes unstarted; the board times a play-once end by the same length.
    ASSERT_TRUE(made.anim);
    EXPECT_FALSE(made.anim->isActive());
    EXPECT_NEAR(sheet->animTime(), k.frames * k.sec, 1e-9);
    EXPECT_NEAR(vantor::effectSpriteSeconds(k.kind), k.loop ? 0 : k.frames * k.sec, 1e-9);
    const double t0 = engine().time();
    made.anim->start();
    for (int f = 1; f <= k.frames; ++f) {
      // Samples the middle of each frame, well away from the switches: at 0.05 per frame, frame 3
      // lasts from 0.10 to 0.15 and is read at 0.125. Indices count from 1.
      runTo(t0 + (f - 0.5) * k.sec);
      ASSERT_EQ(sheet->index(), f) << "frame " << f;
    }
    runTo(t0 + (k.frames + 0.5) * k.sec);
    if (k.loop)
      EXPECT_EQ(sheet->index(), 1);  // the next turn
    else
      EXPECT_FALSE(made.anim->isActive());
    made.anim->stop();
  }
}

TEST_F(AtlasEffectSprites, ProjectilesAreGameAtlasFramesAtThePieceScale) {
  AtlasPieceSpriteFactory factory(geometry);
  auto layer = fl::make<fl::Layer>();
  for (auto kind : {EffectSpriteKind::TargetSeeker, EffectSpriteKind::Bomber}) {
    const std::string name = vantor::effectSpriteName(kind);
    SCOPED_TRACE(name);
    vantor::EffectSprite made = factory.createEffectSprite(layer, kind);
    ASSERT_TRUE(made.prop);
    // A projectile is a still picture and comes without an animation, so users of an EffectSprite
    // must check anim before starting it.
    EXPECT_FALSE(made.anim);
    EXPECT_EQ(made.prop->layer(), layer);
    EXPECT_EQ(made.prop->deck(), shell::getTextureDeckFromTP(name, shell::getGameAssetId())->deck);
    EXPECT_EQ(made.prop->index(), indexOf(name));
    EXPECT_DOUBLE_EQ(made.prop->scl().x, vantor::PIECE_SCALE_X);
    EXPECT_DOUBLE_EQ(made.prop->scl().y, -vantor::PIECE_SCALE_Y);
    EXPECT_EQ(made.prop->priority(), vantor::PIECE_EFFECT_LAYER_LEVEL);
    // No scissor, so a projectile is not cut off at the board's edge.
    EXPECT_FALSE(made.prop->scissorRect());
  }
}

TEST_F(AtlasEffectSprites, LockBadgeIsTheBlockFrameOverThePiecesClippedToTheBoard) {
  AtlasPieceSpriteFactory factory(geometry);
  auto layer = eng::Layer::make();
  auto badge = factory.createPieceLockBadge(layer);
  EXPECT_EQ(badge->layer(), layer);
  EXPECT_EQ(badge->index(), indexOf("BLOCK.png"));
  EXPECT_DOUBLE_EQ(badge->scl().x, 1);
  EXPECT_DOUBLE_EQ(badge->scl().y, -1);
  // Strictly between the two levels: drawn above the piece it locks but below passing effects. The
  // priority is optional, hence the dereference.
  EXPECT_GT(*badge->priority(), vantor::PIECE_LAYER_LEVEL);
  EXPECT_LT(*badge->priority(), vantor::PIECE_EFFECT_LAYER_LEVEL);
  EXPECT_EQ(badge->scissorRect(), factory.boardScissor());
}

TEST_F(AtlasEffectSprites, HintSpritesLoadTheTutorialAtlasOnFirstUse) {
  AtlasPieceSpriteFactory factory(geometry);
  // Shows that nothing has loaded the atlas yet; otherwise the check after createHintSprite would
  // say nothing about first use.
  ASSERT_FALSE(shell::getTextureDeckFromTP("arrow-3.png", shell::gettutorialAssetId()));
  auto head = factory.createHintSprite(nullptr, "arrow-3.png");
  ASSERT_TRUE(shell::getTextureDeckFromTP("arrow-3.png", shell::gettutorialAssetId()));
  EXPECT_EQ(head->index(), indexOf("arrow-3.png", shell::gettutorialAssetId()));
  EXPECT_EQ(head->deck(),
            shell::getTextureDeckFromTP("arrow-3.png", shell::gettutorialAssetId())->deck);
  EXPECT_DOUBLE_EQ(head->scl().y, -1);
  EXPECT_EQ(head->priority(), vantor::PIECE_EFFECT_LAYER_LEVEL);
}

TEST_F(AtlasEffectSprites, TheTutorialAtlasIsLoadedAndUnloadedForTheTutorial) {
  AtlasPieceSpriteFactory factory(geometry);
  factory.loadTutorialAssets();
  EXPECT_TRUE(shell::getTextureDeckFromTP("arrow-3.png", shell::gettutorialAssetId()));
  EXPECT_TRUE(factory.tutorialAssetsLoaded());
  // Unloading has to clear both the registry entry and the factory's own flag, so that the two
  // agree.
  factory.unloadTutorialAssets();
  EXPECT_FALSE(shell::getTextureDeckFromTP("arrow-3.png", shell::gettutorialAssetId()));
  EXPECT_FALSE(factory.tutorialAssetsLoaded());
}

TEST_F(AtlasEffectSprites, SlideHintBodySpansTheGapBetweenTailAndHeadFromItsFrameLength) {
  namespace sl = vantor::slider;
  struct Case {
    vantor::CellIndex from, to;
    sl::SlideDirection direction;
    int degrees;
  };
  // The arrows span 4, 2, 5 and 1 cells, so the body has to cover 3, 1, 4 and 0. The last case is
  // the edge: neighbouring cells leave no gap, and the body shrinks to zero length.
  const Case cases[] = {
      {{3, 1}, {3, 5}, sl::SlideDirection::Horizontal, sl::HINT_ARROW_DIRECT_DEGREE_RIGHT},
      {{6, 6}, {6, 4}, sl::SlideDirection::Horizontal, sl::HINT_ARROW_DIRECT_DEGREE_LEFT},
      {{5, 2}, {0, 2}, sl::SlideDirection::Vertical, sl::HINT_ARROW_DIRECT_DEGREE_UP},
      {{1, 7}, {2, 7}, sl::SlideDirection::Vertical, sl::HINT_ARROW_DIRECT_DEGREE_DOWN},
  };
  auto env = std::make_shared<vantor::BoardEnv>();
  env->scope = vantor::BoardScope::make(geometry);
  env->layer = fl::make<fl::Layer>();
  env->sprites = std::make_shared<AtlasPieceSpriteFactory>(geometry);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.degrees);
    vantor::SlideHintArrow arrow;
    arrow.show(*env, {k.from, k.to, k.direction, 0, k.degrees});
    const vantor::Point tail = geometry.getPiecePos(k.from.row, k.from.col);
    const vantor::Point head = geometry.getPiecePos(k.to.row, k.to.col);
    EXPECT_EQ(arrow.head->index(), indexOf("arrow-3.png", shell::gettutorialAssetId()));
    EXPECT_EQ(arrow.tail->index(), indexOf("arrow-1.png", shell::gettutorialAssetId()));
    EXPECT_DOUBLE_EQ(arrow.head->loc().x, head.x);
    EXPECT_DOUBLE_EQ(arrow.head->loc().y, head.y);
    EXPECT_DOUBLE_EQ(arrow.tail->loc().x, tail.x);
    EXPECT_DOUBLE_EQ(arrow.tail->loc().y, tail.y);
    for (const auto& part : {arrow.head, arrow.body, arrow.tail})
      EXPECT_DOUBLE_EQ(part->rot().z, k.degrees);
    // The 60-unit body frame, turned along the line, covers the gap between the two cells'
    // edges: from half a cell off the tail to half a cell off the head.
    const eng::Rect b = *arrow.body->getBounds();
    // The two ends of the body's centre line in its own frame, mapped to world space so that
    // scale, rotation and position all count. Their distance gives the length and their mean the
    // centre.
    const eng::Vec2 e1 = arrow.body->modelToWorld(0, b.yMin);
    const eng::Vec2 e2 = arrow.body->modelToWorld(0, b.yMax);
    const bool horizontal = k.direction == sl::SlideDirection::Horizontal;
    const double cell = horizontal ? geometry.BOARD_CELL_WIDTH : geometry.BOARD_CELL_HEIGHT;
    const double span = horizontal ? std::fabs(head.x - tail.x) : std::fabs(head.y - tail.y);
    EXPECT_NEAR(std::hypot(e2.x - e1.x, e2.y - e1.y), span - cell, 1e-6);
    EXPECT_NEAR((e1.x + e2.x) / 2, (head.x + tail.x) / 2, 1e-6);
    EXPECT_NEAR((e1.y + e2.y) / 2, (head.y + tail.y) / 2, 1e-6);
    // Across the line it keeps its frame's width.
    EXPECT_DOUBLE_EQ(std::fabs(arrow.body->scl().x), 1);
    arrow.hide();
  }
}

}  // namespace effects
