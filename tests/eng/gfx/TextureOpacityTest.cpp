// Whether every pixel of a texture is opaque is read from its pixels once: the answer outlives a
// drop of the pixels (a window's backend drops them once uploaded), a write makes it false, and
// asking what is known reads nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "eng/gfx/Texture.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "support/GfxFixture.hpp"

namespace {

using TextureOpacityTest = vantor::testing::GfxFixture;

TEST_F(TextureOpacityTest, TheAnswerComesFromThePixelsOnceAndAWriteMakesItFalse) {
  for (auto [alpha, want] : {std::pair{uint8_t(255), true}, {uint8_t(254), false}}) {
    const std::string path = (tempDir() / "picture.png").string();
    ASSERT_TRUE(eng::headless::writePng(path, 2, 1, {9, 9, 9, 255, 9, 9, 9, alpha}));
    auto read = eng::Texture::load(path);
    ASSERT_TRUE(read);
    read->dropPixels();
    EXPECT_FALSE(read->knownOpaque()) << "not known without reading the file";
    EXPECT_FALSE(read->hasPixelsInMemory());
    EXPECT_EQ(read->everyPixelOpaque(), want) << "alpha " << int(alpha);
    read->dropPixels();
    std::filesystem::remove(path);
    EXPECT_EQ(read->everyPixelOpaque(), want) << "after the drop";
    EXPECT_EQ(read->knownOpaque(), want);
    EXPECT_FALSE(read->hasPixelsInMemory()) << "the file is not read again";
  }

  auto made = eng::Texture::fromPixels(1, 2, {1, 2, 3, 255, 4, 5, 6, 255});
  EXPECT_TRUE(made->knownOpaque()) << "its pixels are in memory";
  const uint8_t opaque[4] = {7, 7, 7, 255};
  ASSERT_TRUE(made->writePixels(0, 1, 1, 1, opaque));
  EXPECT_FALSE(made->everyPixelOpaque()) << "written: not looked over again";

  auto written = eng::Texture::fromPixels(1, 1, {0, 0, 0, 0});
  ASSERT_TRUE(written->writePixels(0, 0, 1, 1, opaque));
  EXPECT_TRUE(written->everyPixelOpaque()) << "first asked after the write: its pixels tell";
  written->release();
  EXPECT_FALSE(written->everyPixelOpaque());
}

}  // namespace
