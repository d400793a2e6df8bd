/*
 * Exercises the file lookup, the texture cache and the font cache by writing small files below a
 * temporary folder and asking the managers for them by relative name. Most cases compare returned
 * pointers, because sharing one object per key is the contract, and then drop or keep holders to
 * see when an entry goes away. Font cases also count painted glyphs, which shows whether two
 * requests worked on the same face. Cases that need another setting reset the context first and
 * configure it before their first request.
 */
#include <sys/stat.h>

#include <filesystem>

#include "eng/core/Log.hpp"
#include "eng/gfx/Texture.hpp"

#include "base/BuildSettings.hpp"
#include "fl/FlFixture.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/FontManager.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "fl/manager/TextureManager.hpp"
#include "support/GfxFixture.hpp"

namespace {

using fl::fontManager;
using fl::resourceManager;
using fl::textureManager;

class Caches : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
  }
  // The game's font names, backed by a font file this machine has.
  void installFont(const std::string& name) {
    // The name may hold a folder, as in "fonts/arial-rounded.ttf", so the parent is created first.
    // copy_file throws when the target exists, so a name can be installed once per temporary
    // folder.
    auto path = tempDir() / name;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(vantor::testing::kTestFontPath, path);
  }
};

TEST_F(Caches, SearchFoldersResolveInOrderAndMissingFilesRaise) {
  writePng("b/pic.png", 2, 2);
  writePng("c/pic.png", 2, 2);
  auto& rm = resourceManager();
  // No folder "a" is created: addPath takes it anyway and the search passes over it. For pic.png,
  // a/pic.png is missing, b/pic.png is found, and c/pic.png loses by order.
  rm.addPath("a");
  rm.addPath("b");
  rm.addPath("c");
  rm.addPath("b");  // no duplicates
  EXPECT_EQ(rm.paths().size(), 3u);
  EXPECT_EQ(rm.getFilePath("pic.png"), "b/pic.png");
  EXPECT_EQ(rm.getFilePath("b/pic.png"), "b/pic.png");  // the name itself first
  // The fallback is handed back as given. No fallback.png exists here either, so callers can't
  // take the result as proof of a file.
  EXPECT_EQ(rm.getFilePath("none.png", "fallback.png"), "fallback.png");
  try {
    rm.getFilePath("none.png");
    FAIL();
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "File not found error!");
  }
  // The result is the 1-based position the path had, 2 for "b" in a, b, c; 0 means it was not in
  // the list.
  EXPECT_EQ(rm.removePath("b"), 2);
  EXPECT_EQ(rm.removePath("b"), 0);
  EXPECT_EQ(rm.getFilePath("pic.png"), "c/pic.png");
}

TEST_F(Caches, ReadFileGivesTheWholeContent) {
  std::filesystem::create_directories(tempDir() / "data");
  // Binary mode keeps "\n" a single byte on every platform, and the text has no final newline, so
  // a reader that added or dropped one would fail the comparison.
  FILE* f = std::fopen((tempDir() / "data/t.txt").string().c_str(), "wb");
  std::fputs("hello\nworld", f);
  std::fclose(f);
  resourceManager().addPath("data");
  EXPECT_EQ(resourceManager().readFile("t.txt"), "hello\nworld");
  EXPECT_THROW(resourceManager().readFile("none.txt"), fl::ProgrammingError);
}

TEST_F(Caches, TexturesAreSharedWhileHeldAndReloadedAfterward) {
  auto name = writePng("t.png", 4, 2);
  auto a = textureManager().request(name);
  auto b = textureManager().request(name);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->path(), name);
  EXPECT_EQ(a->width(), 4);
  // A 16-bit request of a cached path gets the plain texture.
  EXPECT_EQ(textureManager().request(name, true), a);
  EXPECT_FALSE(a->premultiplied());
  // The id is copied before the texture goes, since a reloaded one could land at the same address
  // and a pointer comparison would prove nothing.
  uint64_t firstId = a->id();
  a.reset();
  b.reset();
  EXPECT_EQ(textureManager().liveCount(), 0u);  // the cache keeps nothing alive
  auto c = textureManager().request(name);
  EXPECT_NE(c->id(), firstId);
}

TEST_F(Caches, SixteenBitComesFromTheFlagOrTheShellSetting) {
  auto name = writePng("t.png", 2, 2, {200, 100, 50, 128});
  EXPECT_TRUE(textureManager().request(name, true)->premultiplied());
  // The reset replaces the managers, so the setting has to be installed after it, and
  // textureManager() is fetched anew rather than kept in a reference.
  fl::resetFlContext();
  textureManager().setSettings({[] { return true; }, nullptr});
  EXPECT_TRUE(textureManager().request(name)->premultiplied());
  fl::resetFlContext();
  textureManager().setSettings({[] { return true; }, nullptr});
  // The setting still answers true here; the third argument wins over it.
  EXPECT_FALSE(textureManager().request(name, false, true)->premultiplied());  // forced 32-bit
}

TEST_F(Caches, RemoveReleasesTheTextureForEveryHolder) {
  auto name = writePng("t.png", 2, 2);
  auto held = textureManager().request(name);
  textureManager().remove(name);
  // The holder's pointer stays valid, but the texture behind it is emptied: released, with no
  // path.
  EXPECT_TRUE(held->isReleased());
  EXPECT_EQ(held->path(), "");
  // Because the old object is still held, its address can't be reused, so a different pointer does
  // mean a new texture.
  EXPECT_NE(textureManager().request(name), held);
}

// Neither branch expects an exception: raises picks the case where the request gives an empty
// texture and a log line instead of the default path.
struct MissingCase {
  std::string os;
  bool expansion;
  bool amazon;
  bool raises;
};

class MissingTexture : public Caches, public ::testing::WithParamInterface<MissingCase> {};

// A player can reach every request (an image deleted after the start), so a missing image is no
// programming error: it gives a texture that draws nothing, with a line in the log.
TEST_P(MissingTexture, DrawsNothingUnlessTheExpansionDefaultApplies) {
  const auto& c = GetParam();
  base::resetBaseGlobals();  // the fixture's boot goes: this one has other build settings
  // These are written after the reset, which would discard them, and before boot(), so that it
  // starts with them in place.
  base::buildSettings().ANDROID_BUILD_APK_EXPANSION_REQUIRED = c.expansion;
  base::buildSettings().ANDROID_BUILD_TARGET_AMAZON = c.amazon;
  base::buildSettings().ANDROID_RESOURCES_PATH = "/obb/";
  boot(c.os, 768, 1024);
  if (c.raises) {
    eng::LogCapture log;
    auto t = textureManager().request("gone.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 0);
    EXPECT_TRUE(log.contains("cannot load gone.png"));
  } else {
    auto t = textureManager().request("gone.png");
    ASSERT_NE(t, nullptr);
    // The default path is the resources path followed by the name: "/obb/" and "gone.png".
    EXPECT_EQ(t->path(), "/obb/gone.png");
    EXPECT_EQ(textureManager().request("gone.png"), t);  // cached under the default path
  }
}

// The default path needs all three: Android, expansion required, and a target other than Amazon.
// Each of the first three rows breaks one of them.
INSTANTIATE_TEST_SUITE_P(Devices, MissingTexture,
                         ::testing::Values(MissingCase{"iOS", true, false, true},
                                           MissingCase{"Android", false, false, true},
                                           MissingCase{"Android", true, true, true},
                                           MissingCase{"Android", true, false, false}));

// Whatever stands at an image's path that is no regular file (a folder, a FIFO, a link to a
// device) is refused without blocking, by the cache and by a plain load alike.
TEST_F(Caches, AnImageThatIsNoRegularFileDrawsNothingAndNeverBlocks) {
  namespace fs = std::filesystem;
  fs::create_directories(tempDir() / "images" / "folder.png");
  // Opening a FIFO for reading waits for a writer, and there is none, so an unguarded load would
  // hang here. The ASSERT stops the test if the FIFO could not be made, as the loop would then
  // only check a missing file.
  ASSERT_EQ(mkfifo((tempDir() / "images" / "fifo.png").c_str(), 0600), 0);
  // /dev/zero never reaches an end, so reading it whole would not finish.
  fs::create_symlink("/dev/zero", tempDir() / "images" / "device.png");
  for (const std::string name : {"images/folder.png", "images/fifo.png", "images/device.png"}) {
    SCOPED_TRACE(name);
    eng::LogCapture log;
    auto t = textureManager().request(name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 0);
    EXPECT_TRUE(log.contains("cannot load " + name));
    // The two levels answer differently: the cache hands out an empty texture, a plain load gives
    // null.
    EXPECT_EQ(eng::Texture::load((tempDir() / name).string()), nullptr);
    EXPECT_TRUE(log.contains("not a regular file"));
    // Reading only the size, for a later decode, goes through the same guard.
    eng::Texture::LoadOptions deferred;
    deferred.deferDecode = true;
    EXPECT_EQ(eng::Texture::load((tempDir() / name).string(), deferred), nullptr);
  }
}

TEST_F(Caches, FontKeysJoinPathSizeCharsetAndDpi) {
  // Absent parts stay empty but keep their separator, so a key has three "$" whatever is given,
  // and a charset can't be mistaken for a dpi.
  EXPECT_EQ(fl::FontManager::fontKey("fonts/VeraMono.ttf", 24, std::nullopt, std::nullopt),
            "fonts/VeraMono.ttf$24$$");
  EXPECT_EQ(fl::FontManager::fontKey("f.ttf", 24.5, std::string("AB"), 144), "f.ttf$24.5$AB$144");
  EXPECT_EQ(fl::FontManager::fontKey("f.ttf", std::nullopt, std::nullopt, std::nullopt),
            "f.ttf$$$");
  // A short name gains the folder and the extension; a name that is already a path is left as it
  // is.
  EXPECT_EQ(fl::FontManager::fontPath("VeraMoBd"), "fonts/VeraMoBd.ttf");
  EXPECT_EQ(fl::FontManager::fontPath("fonts/mailrays.ttf"), "fonts/mailrays.ttf");
}

TEST_F(Caches, FontsAreSharedByShortNameAndPathPerSize) {
  installFont("fonts/arial-rounded.ttf");
  const std::string cs = "ABC";
  auto a = fontManager().request("arial-rounded", 24, cs);
  auto b = fontManager().request("fonts/arial-rounded.ttf", 24, cs);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->uid, "fonts/arial-rounded.ttf$24$ABC$");
  ASSERT_NE(a->font, nullptr);
  // The charset "ABC" is painted during the request, hence three glyphs before any text is drawn.
  EXPECT_EQ(a->font->face(eng::Font::pixelSize(24))->cachedGlyphs(), 3u);  // preloaded
  auto c = fontManager().request("arial-rounded", 26, cs);
  EXPECT_NE(c, a);
  EXPECT_EQ(fontManager().cachedCount(), 2u);
}

TEST_F(Caches, RequestsOfOneFileShareItsFacesSoNoGlyphIsPaintedTwice) {
  installFont("fonts/arial-rounded.ttf");
  auto a = fontManager().request("arial-rounded", 24, std::string("AB"));
  auto b = fontManager().request("arial-rounded", 24, std::string("ABC"));
  auto c = fontManager().newFont("arial-rounded", 30, std::string("A"));
  ASSERT_NE(a->font, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->font, a->font);
  EXPECT_EQ(c->font, a->font);
  // The first request paints A and B, the second adds just C: 3 glyphs in the shared face, not 2 +
  // 3. Size 30 has a face of its own, with A alone.
  EXPECT_EQ(a->font->face(eng::Font::pixelSize(24))->cachedGlyphs(), 3u);
  EXPECT_EQ(a->font->face(eng::Font::pixelSize(30))->cachedGlyphs(), 1u);
}

TEST_F(Caches, FontsWithoutCharsetAreNotPreloadedAndMissingFontsRaise) {
  installFont("fonts/VeraMono.ttf");
  auto f = fontManager().request("VeraMono", 24);
  ASSERT_NE(f->font, nullptr);
  EXPECT_EQ(f->font->face(eng::Font::pixelSize(24))->cachedGlyphs(), 0u);
  EXPECT_THROW(fontManager().request("futura-medium", 24), fl::ProgrammingError);
  // The failed request leaves no entry behind; the one counted is VeraMono.
  EXPECT_EQ(fontManager().cachedCount(), 1u);
}

TEST_F(Caches, AnUnreadableFontFileStillGivesACachedFont) {
  // A PNG under a font's name: the file is found, so the lookup succeeds, but it can't be read as
  // a font. The result then has a null font, which users of it must check.
  writePng("fonts/broken.ttf", 1, 1);
  auto f = fontManager().request("fonts/broken.ttf", 12);
  EXPECT_EQ(f->font, nullptr);
  EXPECT_EQ(fontManager().request("fonts/broken.ttf", 12), f);
}

}  // namespace
