/*
 * Checks which asset files the shell asks for on a given device and how long atlases and decoded
 * pictures stay loaded. The fixture tests boot a device by system and screen size, which settles
 * the suffix and the frame sizes, then read names from the catalogue or load small pictures
 * written for the test. Loads and unloads are followed through the atlas registry under ids such
 * as "game" and "dialog". The last test does without the fixture and looks for every name on a
 * list of devices among the generated assets on disk.
 */
#include "shell/assets/AssetCatalogue.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ResetAllContexts.hpp"
#include "base/BaseGlobals.hpp"
#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "shell/atlas/AtlasFixture.hpp"
#include "shell/atlas/TexturePacker.hpp"

using vantor::testing::AtlasFixture;

namespace {

class AssetCatalogueTest : public AtlasFixture {
 protected:
  // An 8 x 8 picture at `stem`.webp with one frame over the whole of it, described beside it.
  void writeOneFrameAtlas(const std::string& stem, const std::string& frame) {
    writeImage(stem + ".webp", 8, 8);
    writeResource(stem + ".txt", vantor::testing::atlasText(vantor::testing::frameRow(
                                     frame, 0, 0, 8, 8, 0, 0, 1, 1, 8, 8)));
  }
};

TEST_F(AssetCatalogueTest, AtlasFilesFollowTheGameAndTheAssetSuffix) {
  boot("iOS", 768, 1024);  // "@2x"
  const shell::AssetCatalogue& c = shell::assetCatalogue();
  const shell::CatalogueAtlas* game = c.atlas(shell::getGameAssetId());
  ASSERT_TRUE(game);
  EXPECT_EQ(c.runningGameFiles(*game).image, "images/play-screen/match-game-asset-kovo@2x.webp");
  EXPECT_EQ(c.runningGameFiles(*game).description,
            "images/play-screen/match-game-asset-kovo@2x.txt");
  // The entry found above is used again: its names are built from ENGINE_TYPE when asked for, so
  // the game and menu files turn to "slider", while the dialog and tutorial names carry no engine
  // part.
  base::buildSettings().ENGINE_TYPE = "slider";  // chosen at each call
  EXPECT_EQ(c.runningGameFiles(*game).image, "images/play-screen/slider-game-asset-kovo@2x.webp");
  EXPECT_EQ(c.runningGameFiles(*c.atlas(shell::getMenuAssetId())).image,
            "images/menu/slider-menu-asset@2x.webp");
  EXPECT_EQ(c.runningGameFiles(*c.atlas(shell::getDialogAssetId())).image,
            "images/dialog/dialog-asset-kovo@2x.webp");
  // The tutorial atlas alone is a PNG.
  EXPECT_EQ(c.runningGameFiles(*c.atlas(shell::gettutorialAssetId())).image,
            "images/play-screen/tutorial/tutorial@2x.png");
  EXPECT_FALSE(c.atlas("nothing"));
}

TEST_F(AssetCatalogueTest, LoadsForwardTheRunningGamesFilesUnderTheirIds) {
  boot("iOS", 768, 1024);
  base::buildSettings().ENGINE_TYPE = "slider";
  // Files are written for the slider game alone; a load that ignored ENGINE_TYPE would ask for the
  // match files and find no frame.
  writeImage("images/play-screen/slider-game-asset-kovo@2x.webp", 8, 8);
  writeResource("images/play-screen/slider-game-asset-kovo@2x.txt",
                vantor::testing::atlasText(vantor::testing::frameRow(
                    "1-BLUE.png", 0, 0, 76, 76, 0.246094, 0.830078, 0.320312, 0.904297, 76, 76)));
  shell::loadGameAssets();
  EXPECT_TRUE(shell::getTextureDeckFromTP("1-BLUE.png", "game"));
  shell::unloadGameAssets();
  EXPECT_FALSE(shell::atlasRegistry().isLoaded("game"));
}

TEST_F(AssetCatalogueTest, TheGameAtlasDecodesAheadOnlyWhileUnloadedAndUntilPlayEnds) {
  boot("iOS", 768, 1024);
  writeOneFrameAtlas("images/play-screen/match-game-asset-kovo@2x", "1-BLUE.png");
  // A reference to the catalogue's own slot, so later checks see what decoding, loading and
  // unloading leave in it.
  std::shared_ptr<void>& ahead = shell::assetCatalogue().gameAtlasAhead();
  shell::decodeGameAssetsAhead();
  EXPECT_TRUE(ahead);
  shell::loadGameAssets();
  auto frame = shell::atlasRegistry().find("1-BLUE.png", shell::getGameAssetId());
  ASSERT_TRUE(frame && frame->deck->texture());
  // Four bytes for each of the 8 by 8 pixels, 256 in all, show that the texture behind the frame
  // holds the decoded picture.
  EXPECT_EQ(frame->deck->texture()->pixels().size(), 8u * 8 * 4);
  shell::unloadGameAssets();
  EXPECT_FALSE(ahead) << "what no load took goes when play ends";
  // A second round in the other order: with the atlas loaded first, decoding ahead has to leave
  // the slot empty.
  shell::loadGameAssets();
  shell::decodeGameAssetsAhead();
  EXPECT_FALSE(ahead) << "loaded already";
  shell::unloadGameAssets();
}

TEST_F(AssetCatalogueTest, TheDialogAtlasStaysWhileAnyScenesUseItAndGoesWithTheLast) {
  boot("iOS", 768, 1024);
  writeOneFrameAtlas("images/dialog/dialog-asset-kovo@2x", "DIALOG-BOARD.png");
  shell::loadDialogAssets();  // the reward page
  shell::loadDialogAssets();  // a dialog over it
  // Uses are counted: two loads and one unload leave one use, and the second unload drops the
  // atlas.
  shell::unloadDialogAssets();
  EXPECT_TRUE(shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog"))
      << "the page below still draws from it";
  shell::unloadDialogAssets();
  EXPECT_FALSE(shell::atlasRegistry().isLoaded("dialog"));
  // The count must stop at zero. Were it to fall to minus one, the load that follows would only
  // bring it back to zero and the atlas would be missing.
  shell::unloadDialogAssets();  // one more release than uses changes nothing
  shell::loadDialogAssets();
  EXPECT_TRUE(shell::atlasRegistry().isLoaded("dialog"));
  shell::unloadDialogAssets();
  EXPECT_FALSE(shell::atlasRegistry().isLoaded("dialog"));
}

TEST_F(AssetCatalogueTest, NamesAreFixedWhenTheCatalogueLoads) {
  boot("iOS", 1536, 2048);
  shell::loadAssetCatalogue();
  // Clears the base values but leaves the catalogue, then boots a device that would use "@1x" art;
  // the name must still carry the "@4x" it got at the first load.
  base::resetBaseGlobals();
  boot("iOS", 320, 480);
  EXPECT_EQ(shell::assetCatalogue().playEffectSheets()[0].file,
            "images/effects/blowing_effect@4x.webp");
}

// Frame sides grow with the suffix: "@2x" turns 64 and 128 into 128 and 256, and "@4x" turns them
// into 256 and 512.
struct FrameSizeCase {
  const char* os;
  int w, h;
  const char* suffix;
  double blow, freeze;  // frame sides of the 64 and 128 sheets
};

class SheetFrameSizes : public AssetCatalogueTest,
                        public ::testing::WithParamInterface<FrameSizeCase> {};

TEST_P(SheetFrameSizes, FollowTheAssetSetInUse) {
  const FrameSizeCase& c = GetParam();
  boot(c.os, c.w, c.h);
  const shell::AssetCatalogue& cat = shell::assetCatalogue();
  EXPECT_EQ(base::ASSET_SUFFIX(), c.suffix);
  EXPECT_EQ(cat.sheetForAnim("blow")->frameSize, (base::Size2{c.blow, c.blow}));
  EXPECT_EQ(cat.sheetForAnim("freeze")->frameSize, (base::Size2{c.freeze, c.freeze}));
  // Both freeze animations go with the 128 size, while scorepanic below goes with the 64 size.
  EXPECT_EQ(cat.sheetForAnim("freezeEnd")->frameSize, (base::Size2{c.freeze, c.freeze}));
  EXPECT_EQ(cat.sheetForAnim("scorepanic")->frameSize, (base::Size2{c.blow, c.blow}));
  EXPECT_EQ(cat.sheetForAnim("blow")->file,
            std::string("images/effects/blowing_effect") + c.suffix + ".webp");
  // The shine sheet is one picture for every asset set.
  EXPECT_EQ(cat.playEffectSheets().back().file, "images/effects/shine-effect.png");
}

INSTANTIATE_TEST_SUITE_P(
    DeviceClasses, SheetFrameSizes,
    ::testing::Values(FrameSizeCase{"iOS", 320, 480, "@1x", 64, 128},
                      FrameSizeCase{"iOS", 640, 960, "@2x", 128, 256},
                      FrameSizeCase{"iOS", 768, 1024, "@2x", 128, 256},
                      FrameSizeCase{"iOS", 1536, 2048, "@4x", 256, 512},
                      FrameSizeCase{"Android", 1440, 2560, "@4x", 256, 512},
                      // Downscaled Android phone (global scale 2) loads the "@1x" art.
                      FrameSizeCase{"Android", 480, 854, "@1x", 64, 128}));

// Names the nine play-screen sheets by their animation. The shine sheet at the end has none, and
// scorepanic is absent because the catalogue keeps its sheet apart from this list.
TEST_F(AssetCatalogueTest, PlayScreenSheetsComeInRequestOrder) {
  boot("iOS", 768, 1024);
  const char* anims[] = {"blow",      "attention", "hvCenter",
                         "lineEnd",   "lineFire",  "multiDestroyMark",
                         "freezeEnd", "freeze",    ""};
  const auto& sheets = shell::assetCatalogue().playEffectSheets();
  // Fatal on a mismatch, since the loop indexes the nine-entry array by the number of sheets.
  ASSERT_EQ(sheets.size(), 9u);
  for (size_t i = 0; i < sheets.size(); ++i)
    EXPECT_EQ(sheets[i].anim, anims[i]) << i;
}

TEST_F(AssetCatalogueTest, AnimationLengths) {
  boot("iOS", 768, 1024);
  const shell::AssetCatalogue& c = shell::assetCatalogue();
  struct Row {
    const char* name;
    double length;
    bool loop;
  } rows[] = {
      {"blow", 0.8, true},      {"attention", 0.6, false},  {"hvCenter", 0.56, false},
      {"lineEnd", 0.84, false}, {"lineFire", 0.84, false},  {"multiDestroyMark", 0.8, false},
      {"freeze", 0.6, false},   {"freezeEnd", 0.65, false}, {"scorepanic", 3.6, true},
      {"destroy", 0.8, false},  {"selected", 0.8, true}};
  for (const Row& r : rows) {
    const shell::EffectAnim* a = c.anim(r.name);
    ASSERT_TRUE(a) << r.name;
    // The small tolerance leaves room for floating-point rounding in a computed length, such as 12
    // frames of 0.07 s making 0.84 s.
    EXPECT_NEAR(a->length(), r.length, 1e-12) << r.name;
    EXPECT_EQ(a->loop, r.loop) << r.name;
  }
}

// Every file the catalogue can ask for, on every asset set, exists among the generated assets.
TEST(GeneratedAssets, EveryRequestableFileExistsForEveryDeviceClass) {
  // Every test program depends on the assets target, so missing assets are a fault, not a skip.
  const char* env = std::getenv("VANTOR_ASSET_DIR");
  // An unset or empty variable falls back to the folder fixed at build time.
  const std::string dir = env && *env ? env : VANTOR_BUILD_ASSET_DIR;
  namespace fs = std::filesystem;
  // Stops here when the folder is missing, so one message appears instead of a failure for each
  // file of each device.
  ASSERT_TRUE(fs::exists(fs::path(dir) / "images"))
      << "no generated assets in " << dir << (env ? "" : " (VANTOR_ASSET_DIR unset)")
      << ": build the assets target";
  struct Device {
    const char* os;
    int w, h;
  } devices[] = {{"iOS", 320, 480},      {"iOS", 640, 960},       {"iOS", 640, 1136},
                 {"iOS", 768, 1024},     {"iOS", 1536, 2048},     {"Android", 720, 1280},
                 {"Android", 800, 1280}, {"Android", 1440, 2560}, {"Android", 1600, 2560},
                 {"Android", 480, 854},  {"Linux", 0, 0}};
  for (const Device& d : devices) {
    // Without the reset the catalogue would keep the names of the first device, and the later rows
    // would check the same files again.
    vantor::resetAllContexts();  // each device on a fresh world
    // The engine is fetched anew after each reset, and the device values go in before WLP::init
    // and the catalogue are used. This `env` hides the environment string of the same name outside
    // the loop.
    auto& env = eng::Engine::get().env();
    env.osBrand = d.os;
    env.screenWidth = d.w;
    env.screenHeight = d.h;
    base::WLP::init();
    for (const std::string& file : shell::assetCatalogue().requestableFiles())
      EXPECT_TRUE(fs::is_regular_file(fs::path(dir) / file))
          << file << " (" << d.os << " " << d.w << "x" << d.h << ")";
  }
}

}  // namespace
