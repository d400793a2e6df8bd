// A picture decoded ahead serves the first decode of its file only, and never outlives its handle:
// later loads read the file as it is then.
#include "eng/gfx/Texture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "eng/core/Log.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "support/GfxFixture.hpp"

namespace {

class TextureDecodeAheadTest : public vantor::testing::GfxFixture {
 protected:
  // The first pixel carries the given value in red and the second in green, so a test can tell
  // which version of a file was decoded. A name used twice overwrites the earlier file.
  std::string picture(const std::string& name, uint8_t red) {
    const std::string path = (tempDir() / name).string();
    EXPECT_TRUE(eng::headless::writePng(path, 2, 1, {red, 0, 0, 255, 0, red, 0, 255}));
    return path;
  }
};

TEST_F(TextureDecodeAheadTest, TheFirstLoadTakesThePixelsAndLaterLoadsReadTheFile) {
  const std::string path = picture("ahead.png", 200);
  auto handle = eng::Texture::decodeAhead(path);
  auto first = eng::Texture::load(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->pixels(), (std::vector<uint8_t>{200, 0, 0, 255, 0, 200, 0, 255}));
  // With the file gone, a second load could succeed only from pixels kept in memory. The handle is
  // still held here, so it is the first load that used them up.
  std::filesystem::remove(path);
  eng::LogCapture log;
  EXPECT_FALSE(eng::Texture::load(path)) << "taken once, not kept";
  EXPECT_TRUE(log.contains("file not found"));
}

TEST_F(TextureDecodeAheadTest, WhatNoLoadTookGoesWithItsHandle) {
  const std::string path = picture("unused.png", 10);
  auto handle = eng::Texture::decodeAhead(path);
  handle.reset();
  // The path now holds 90 where 10 was decoded ahead, so pixels that outlived the handle would
  // show in the check below.
  picture("unused.png", 90);
  auto later = eng::Texture::load(path);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->pixels()[0], 90);

  eng::LogCapture log;
  auto missing = eng::Texture::decodeAhead((tempDir() / "missing.png").string());
  EXPECT_FALSE(eng::Texture::load((tempDir() / "missing.png").string()));
  EXPECT_TRUE(log.contains("missing.png: file not found")) << "the reason is said by the load";
}

}  // namespace
