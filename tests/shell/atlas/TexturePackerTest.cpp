/*
 * Covers the life of an atlas in the registry: loading an image and its description under an id,
 * looking frames up by name, unloading, and loading again. Tests write the files first, load them,
 * then inspect the deck and index that a lookup returns. Two stores with different lifetimes
 * matter here: loaded atlases are dropped on removal, while parsed descriptions stay cached by
 * path. The last tests cover failing files and the Android fallback to expansion files.
 */
#include "shell/atlas/TexturePacker.hpp"

#include <gtest/gtest.h>

#include "base/BuildSettings.hpp"
#include "eng/core/Garbage.hpp"
#include "eng/core/Log.hpp"
#include "shell/atlas/AtlasFixture.hpp"

using vantor::testing::AtlasFixture;

namespace {

class TexturePacker : public AtlasFixture {
 protected:
  // A two-frame atlas "base@2x" (image and description) under the resource folder.
  void writeAtlas(const std::string& base, const std::string& firstFrame = "DIALOG-BOARD.png") {
    // The 64 pixel width serves as a marker: tests that also write an 8 pixel image can tell which
    // one was loaded.
    writeImage(base + "@2x.png", 64, 64);
    writeResource(base + "@2x.txt",
                  vantor::testing::atlasText(
                      vantor::testing::frameRow(firstFrame, 0, 0, 498, 450, 0, 0, 0.486328,
                                                0.439453, 498, 450) +
                      vantor::testing::frameRow("ARCADE-BUTTON.png", 6, 34, 266, 216, 0, 0.439453,
                                                0.259766, 0.544922, 285, 285)));
  }
  // Takes the path without its suffix, so the image and description always come from the same base
  // name.
  void load(const std::string& id, const std::string& base) {
    shell::loadTexturePackerFiles(id, base + "@2x.png", base + "@2x.txt");
  }
};

TEST_F(TexturePacker, LoadsFramesAsDeckEntriesOnTheAtlasTexture) {
  writeAtlas("images/dialog");
  load("dialog", "images/dialog");
  auto board = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog");
  auto button = shell::getTextureDeckFromTP("ARCADE-BUTTON.png", "dialog");
  ASSERT_TRUE(board && button);
  EXPECT_EQ(board->index, 1);
  EXPECT_EQ(button->index, 2);
  EXPECT_EQ(board->deck, button->deck);  // one shared deck per atlas
  ASSERT_TRUE(board->deck->texture());
  EXPECT_EQ(board->deck->texture()->filter(), eng::Texture::Filter::Linear);
  // Entry 2 is the trimmed button, so its bounds are off centre: 6 - 142.5 = -136.5 on the left
  // and 142.5 - 34 = 108.5 at the top.
  auto r = board->deck->bounds(2);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->xMin, -136.5);
  EXPECT_DOUBLE_EQ(r->xMax, 129.5);
  EXPECT_DOUBLE_EQ(r->yMin, -107.5);
  EXPECT_DOUBLE_EQ(r->yMax, 108.5);
}

// A lookup before the load finds nothing and does not trigger one. Afterwards a change of case, a
// dropped extension or another atlas id each miss as well.
TEST_F(TexturePacker, LookupsAreExactAndNeedALoadedAtlas) {
  writeAtlas("images/dialog");
  EXPECT_FALSE(shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog"));
  load("dialog", "images/dialog");
  EXPECT_FALSE(shell::getTextureDeckFromTP("dialog-board.png", "dialog"));
  EXPECT_FALSE(shell::getTextureDeckFromTP("DIALOG-BOARD", "dialog"));
  EXPECT_FALSE(shell::getTextureDeckFromTP("DIALOG-BOARD.png", "menu"));
}

// Both rows carry the same name here. Each still takes a deck entry, and the name points at the
// later one, index 2.
TEST_F(TexturePacker, ALaterFrameOfTheSameNameTakesTheNameOver) {
  writeAtlas("images/dialog", "ARCADE-BUTTON.png");
  load("dialog", "images/dialog");
  EXPECT_EQ(shell::getTextureDeckFromTP("ARCADE-BUTTON.png", "dialog")->index, 2);
}

TEST_F(TexturePacker, ReloadingALoadedIdKeepsTheFirstAtlas) {
  writeAtlas("images/menu");
  writeAtlas("images/other", "OTHER.png");
  load("menu", "images/menu");
  auto first = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "menu");
  // The id is already taken, so the second pair of files adds no frames and replaces none.
  load("menu", "images/other");
  auto again = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "menu");
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->deck, again->deck);
  EXPECT_FALSE(shell::getTextureDeckFromTP("OTHER.png", "menu"));
}

TEST_F(TexturePacker, UnloadingDetachesTheTextureAndForcesACollection) {
  writeAtlas("images/dialog");
  load("dialog", "images/dialog");
  // Holding this result keeps the old deck alive, so it can be compared with the new one after the
  // unload.
  auto old = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog");
  uint64_t before = eng::garbageCollections();
  shell::removeTPTexture("dialog");
  // Exactly one collection per unload; the next test checks that removing nothing costs none.
  EXPECT_EQ(eng::garbageCollections(), before + 1);
  EXPECT_FALSE(old->deck->texture());  // what still shows the old deck draws nothing
  EXPECT_FALSE(shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog"));
  // A new load builds a new deck; the old one stays empty.
  load("dialog", "images/dialog");
  auto fresh = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog");
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh->deck, old->deck);
  EXPECT_TRUE(fresh->deck->texture());
  EXPECT_FALSE(old->deck->texture());
}

// Both an unknown id and an empty optional are accepted without a collection, so callers need not
// check first.
TEST_F(TexturePacker, RemovingWhatIsNotLoadedDoesNothing) {
  uint64_t before = eng::garbageCollections();
  shell::removeTPTexture("never");
  shell::removeTPTexture(std::nullopt);
  EXPECT_EQ(eng::garbageCollections(), before);
}

// The cache is keyed by the description's path and is not cleared by removing the atlas. The file
// is overwritten with text that could not be parsed, so the second load can succeed only from the
// cache.
TEST_F(TexturePacker, DescriptionIsParsedOncePerRunAndOutlivesItsAtlas) {
  writeAtlas("images/dialog");
  load("dialog", "images/dialog");
  shell::removeTPTexture("dialog");
  ASSERT_TRUE(shell::atlasRegistry().cachedDescription("images/dialog@2x.txt"));
  // A changed file is not read again: the cached description serves.
  writeResource("images/dialog@2x.txt", "not a table");
  load("dialog", "images/dialog");
  EXPECT_TRUE(shell::getTextureDeckFromTP("ARCADE-BUTTON.png", "dialog"));
}

// Fails twice in different ways, first with no description file and then with a frame entry that
// is a number instead of a table. Neither failure may mark the id as loaded or cache the path, or
// the valid files written afterwards would be ignored.
TEST_F(TexturePacker, UnreadableDescriptionLeavesTheIdUnloadedAndUncached) {
  eng::LogCapture quiet;
  writeImage("images/dialog@2x.png", 8, 8);
  load("dialog", "images/dialog");  // no description yet
  writeResource("images/dialog@2x.txt", "return { frames = { 1 } }");
  load("dialog", "images/dialog");
  EXPECT_FALSE(shell::atlasRegistry().isLoaded("dialog"));
  EXPECT_FALSE(shell::atlasRegistry().cachedDescription("images/dialog@2x.txt"));
  writeAtlas("images/dialog");
  load("dialog", "images/dialog");
  EXPECT_TRUE(shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog"));
}

// The description alone decides whether the id loads. Without the image the frames keep their
// bounds, so layout still works, but the shared deck has no texture.
TEST_F(TexturePacker, MissingImageGivesFramesThatDrawNothing) {
  eng::LogCapture quiet;
  writeAtlas("images/dialog");
  shell::loadTexturePackerFiles("dialog", "images/missing.webp", "images/dialog@2x.txt");
  auto board = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog");
  ASSERT_TRUE(board);
  EXPECT_FALSE(board->deck->texture());
  EXPECT_TRUE(board->deck->bounds(1));
}

TEST_F(TexturePacker, AndroidTakesAMissingDescriptionFromTheExpansionFiles) {
  boot("Android", 720, 1280);
  base::buildSettings().ANDROID_RESOURCES_PATH = "expansion/";
  writeAtlas("expansion/images/dialog");
  // An 8 pixel image in the normal folder and a 64 pixel one in the expansion show which source
  // was used.
  writeImage("images/dialog@2x.png", 8, 8);
  load("dialog", "images/dialog");
  auto board = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog");
  ASSERT_TRUE(board);
  // The image is taken from the expansion only when that build setting asks for it.
  EXPECT_EQ(board->deck->texture()->width(), 8);
}

// Nothing is written under images/ itself, so both files must come from the expansion, and the
// width of 64 confirms it for the image.
TEST_F(TexturePacker, ExpansionBuildTakesAMissingImageFromTheExpansionFiles) {
  boot("Android", 720, 1280);
  base::BuildSettings& b = base::buildSettings();
  b.ANDROID_RESOURCES_PATH = "expansion/";
  b.ANDROID_BUILD_APK_EXPANSION_REQUIRED = true;
  writeAtlas("expansion/images/dialog");
  load("dialog", "images/dialog");
  auto board = shell::getTextureDeckFromTP("DIALOG-BOARD.png", "dialog");
  ASSERT_TRUE(board && board->deck->texture());
  EXPECT_EQ(board->deck->texture()->width(), 64);
}

}  // namespace
