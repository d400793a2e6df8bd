// The catalogue's effect textures, sheet factories and message-font preload.
#include "shell/assets/EffectSheets.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/WindowConfig.hpp"
#include "eng/core/Garbage.hpp"
#include "eng/core/Log.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/FontManager.hpp"
#include "fl/manager/TextureManager.hpp"
#include "shell/assets/EffectTextures.hpp"
#include "shell/assets/FontPreload.hpp"
#include "shell/atlas/AtlasFixture.hpp"

using vantor::testing::AtlasFixture;

namespace {

class EffectSheets : public AtlasFixture {
 protected:
  // Every effect texture of the device, each a grid of 4 by 4 frames of its frame size (the
  // freeze-end sheet needs 13, so it gets 4 by 4 as well).
  void writeEffectTextures() {
    const shell::AssetCatalogue& c = shell::assetCatalogue();
    // `auto` makes a copy, so adding the scorepanic sheet leaves the catalogue's list of nine
    // alone. Names and sizes depend on the booted device, so boot() must run first.
    auto sheets = c.playEffectSheets();
    sheets.push_back(c.scorePanicSheet());
    for (const shell::EffectSheet& s : sheets)
      writeImage(s.file, static_cast<int>(s.frameSize.first * 4),
                 static_cast<int>(s.frameSize.second * 4));
  }
  void runFor(double seconds) { engine().step(eng::Engine::stepsFor(seconds)); }
};

TEST_F(EffectSheets, TexturesAreHeldFromLoadToUnload) {
  boot("iOS", 768, 1024);
  writeEffectTextures();
  shell::loadAnimTextures();
  shell::loadMenuAnimTexture();
  // Nine play-screen textures and the menu's one. The counts after the unloads hold because no
  // sheet made from these textures is alive.
  EXPECT_EQ(fl::textureManager().liveCount(), 10u);
  shell::unloadAnimTextures();
  EXPECT_EQ(fl::textureManager().liveCount(), 1u);
  // Taken just before the unload, since earlier work may have collected already; the menu unload
  // must add exactly one.
  uint64_t before = eng::garbageCollections();
  shell::unloadMenuAnimTexture();
  EXPECT_EQ(eng::garbageCollections(), before + 1);
  EXPECT_EQ(fl::textureManager().liveCount(), 0u);
}

TEST_F(EffectSheets, ASheetStillShownKeepsItsTextureAfterTheUnload) {
  boot("iOS", 768, 1024);
  writeEffectTextures();
  shell::loadAnimTextures();
  // The sheet keeps its own reference, so of the nine textures the unload frees eight, and one
  // stays for as long as the sheet does.
  auto sheet = shell::createBlowingPieceEffectAnim();
  shell::unloadAnimTextures();
  EXPECT_EQ(fl::textureManager().liveCount(), 1u);
  EXPECT_TRUE(sheet->getTexture());
}

// Effect images gone from the asset folder: logged, and the sheets made on them draw nothing.
TEST_F(EffectSheets, AMissingTextureIsLoggedAndItsSheetsDrawNothing) {
  boot("iOS", 768, 1024);
  // No textures have been written, so the loads find no files. The capture has to be in place
  // before them to catch the message.
  eng::LogCapture log;
  EXPECT_NO_THROW(shell::loadAnimTextures());
  EXPECT_TRUE(log.contains("cannot load images/effects/"));
  std::shared_ptr<fl::SpriteSheet> sheet;
  EXPECT_NO_THROW(sheet = shell::createFreezeEffectAnim());
  ASSERT_TRUE(sheet);
  shell::unloadAnimTextures();
}

// A factory and what its sheet must define. `frames` is how many frames the animation plays, which
// may be fewer than the 16 in the grid.
struct FactoryCase {
  std::shared_ptr<fl::SpriteSheet> (*make)();
  const char* anim;
  int frames;
  double length;
  bool loop;
};

class SheetFactories : public EffectSheets, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(SheetFactories, CutTheTextureAndDefineTheirAnimation) {
  const FactoryCase& c = GetParam();
  boot("iOS", 768, 1024);  // "@2x": frames of 128 and 256 pixels
  writeEffectTextures();
  shell::loadAnimTextures();
  shell::loadMenuAnimTexture();
  auto sheet = c.make();
  // The fixture's pictures hold 4 by 4 frames whatever the animation uses, so freezeEnd plays 13
  // out of 16.
  EXPECT_EQ(sheet->sheetSize(), 16);
  EXPECT_FALSE(sheet->getLayer());
  auto anim = sheet->getSheetAnim(c.anim);
  ASSERT_TRUE(anim);
  // Factories define the animation but neither start it nor choose a layer; both are left to the
  // caller, as in the tests below.
  EXPECT_FALSE(anim->isActive());
  EXPECT_DOUBLE_EQ(sheet->animTime(), c.length);
  EXPECT_EQ(sheet->animMode(), c.loop ? eng::Timer::Mode::Loop : eng::Timer::Mode::PlayOnce);
  // The count comes from the spec built out of the catalogue, since sheetSize() counts the grid
  // and not the animation.
  EXPECT_EQ(shell::sheetAnimSpec(*shell::assetCatalogue().anim(c.anim)).indexes.size(),
            static_cast<size_t>(c.frames));
}

// Length over frames gives the time of one frame: blow 0.8 / 16 = 0.05 s, the laser sheets 0.07 s,
// scorepanic 3.6 / 12 = 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SheetFactories,
    ::testing::Values(FactoryCase{shell::createBlowingPieceEffectAnim, "blow", 16, 0.8, true},
                      FactoryCase{shell::createCenterFireLaserAnim, "hvCenter", 8, 0.56, false},
                      FactoryCase{shell::createFireLaserAnim, "lineFire", 12, 0.84, false},
                      FactoryCase{shell::createFireLaserEndAnim, "lineEnd", 12, 0.84, false},
                      FactoryCase{shell::createMultiDestroyMarkEffectAnim, "multiDestroyMark", 16,
                                  0.8, false},
                      FactoryCase{shell::createFreezeEffectAnim, "freeze", 12, 0.6, false},
                      FactoryCase{shell::createFreezeEndEffectAnim, "freezeEnd", 13, 0.65, false},
                      FactoryCase{shell::createScorePanicEffectAnim, "scorepanic", 12, 3.6, true},
                      FactoryCase{shell::createAttentionEffectAnim, "attention", 12, 0.6, false}));

TEST_F(EffectSheets, FrameSizeFollowsTheAssetSet) {
  boot("iOS", 1536, 2048);  // "@4x": frames of 256 and 512 pixels
  writeEffectTextures();
  shell::loadAnimTextures();
  auto blow = shell::createBlowingPieceEffectAnim();
  // Frame indexes start at 1. The fixture's picture is 4 x 256 = 1024 pixels wide, so a quarter of
  // it is one frame.
  auto r = blow->sheetDeck()->bounds(1);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->width(), 256);
  r = shell::createFreezeEffectAnim()->sheetDeck()->bounds(1);
  EXPECT_DOUBLE_EQ(r->width(), 512);
}

TEST_F(EffectSheets, OnceAnimationCallsItsEndAfterItsLengthAndALoopNever) {
  boot("iOS", 768, 1024);
  writeEffectTextures();
  shell::loadAnimTextures();
  auto mark = shell::createMultiDestroyMarkEffectAnim();
  auto blow = shell::createBlowingPieceEffectAnim();
  int markEnds = 0, blowEnds = 0;
  mark->playAnimWithCallback("multiDestroyMark", [&](fl::SpriteSheet&) { ++markEnds; });
  blow->playAnimWithCallback("blow", [&](fl::SpriteSheet&) { ++blowEnds; });
  // At 60 steps a second, 47 steps fall just short of the length and the 48th reaches it, which
  // pins the end call to a single step.
  engine().step(47);  // 0.783 s
  EXPECT_EQ(markEnds, 0);
  engine().step(1);  // 0.8 s
  EXPECT_EQ(markEnds, 1);
  // By the end of this 3.8 s have passed, enough for blow to go round four times without an end
  // call, while the finished mark must not fire again.
  runFor(3);
  EXPECT_EQ(markEnds, 1);
  EXPECT_EQ(blowEnds, 0);
}

TEST_F(EffectSheets, DeleteAnimTakesTheSheetOffItsLayerAndLetsItRun) {
  boot("iOS", 768, 1024);
  writeEffectTextures();
  shell::loadAnimTextures();
  fl::application().start(base::config());
  auto layer = fl::make<fl::Layer>();
  auto sheet = shell::createFireLaserAnim();
  sheet->setLayer(layer);
  ASSERT_EQ(sheet->layer(), layer);
  sheet->playAnim("lineFire");
  shell::deleteAnim(sheet);
  // Leaving the layer does not stop the animation, so a caller that wants it stopped has to do
  // that separately.
  EXPECT_FALSE(sheet->layer());
  EXPECT_TRUE(sheet->getSheetAnim("lineFire")->isActive());
  // A null sheet is accepted, so callers need not check first.
  shell::deleteAnim(nullptr);
}

TEST_F(EffectSheets, ShineAndUnusedFactories) {
  boot("iOS", 320, 480);
  writeEffectTextures();
  shell::loadAnimTextures();
  auto shine = shell::createShineEffectAnim();
  EXPECT_EQ(shine->sheetSize(), 16);
  // The shine sheet has 16 frames but no animation named "1"; the destroy sheet is the reverse, an
  // animation defined on a sheet without frames.
  EXPECT_FALSE(shine->getSheetAnim("1"));
  auto destroy = shell::createPieceDestroyAnim(101);
  EXPECT_EQ(destroy->sheetSize(), 0);
  EXPECT_TRUE(destroy->getSheetAnim("destroy"));
}

TEST_F(EffectSheets, FontPreloadDefaultsToTheMessageFont) {
  boot("iOS", 768, 1024);
  std::filesystem::create_directories(tempDir() / "fonts");
  // The test font is copied under the message font's file name, where the preload looks for it.
  std::filesystem::copy_file(vantor::testing::kTestFontPath, tempDir() / shell::MESSAGE_FONT_FILE);
  shell::preloadFontCache();
  // The same default font at another size; the second entry shows that the size is part of what
  // tells cache entries apart.
  shell::preloadFontCache(std::nullopt, 30);
  EXPECT_EQ(fl::fontManager().cachedCount(), 2u);
  // The head-up display's request hits the preloaded entry.
  auto font = fl::fontManager().request(shell::MESSAGE_FONT, shell::MESSAGE_FONT_SIZE,
                                        std::string(shell::MESSAGE_FONT_CHARCODES));
  EXPECT_EQ(fl::fontManager().cachedCount(), 2u);
  EXPECT_TRUE(font->font);
  EXPECT_THROW(shell::preloadFontCache("NoSuchFont"), fl::ProgrammingError);
}

}  // namespace
