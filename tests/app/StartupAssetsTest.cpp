// The check of the game's files before the window opens: it passes on the generated assets and
// names the first file that is missing or empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/StartupAssets.hpp"
#include "eng/core/Engine.hpp"
#include "support/Harness.hpp"

namespace {

namespace fs = std::filesystem;

class StartupAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
    world = std::make_unique<vantor::testing::Harness>();
    generated = eng::Engine::get().env().resourceDir;
    std::random_device rd;
    copy = fs::temp_directory_path() / ("vantor-assets-" + std::to_string(rd()));
    // A tree of links to the generated files, cheap to change one file in.
    for (const auto& entry : fs::recursive_directory_iterator(generated)) {
      const fs::path to = copy / fs::relative(entry.path(), generated);
      if (entry.is_directory())
        fs::create_directories(to);
      else
        fs::create_symlink(entry.path(), to);
    }
    eng::Engine::get().env().resourceDir = copy.string() + "/";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(copy, ec);
  }
  std::unique_ptr<vantor::testing::Harness> world;
  fs::path generated, copy;
};

TEST_F(StartupAssets, TheGeneratedFilesPassAndAMissingOrEmptyOneIsNamed) {
  EXPECT_EQ(app::firstUnreadableAsset(), std::nullopt);
  const auto files = app::startupAssetFiles();
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.front(), "images/splash/game-splash-768x1024.jpg");

  fs::remove(copy / "audio/menu.mp3");
  EXPECT_EQ(app::firstUnreadableAsset(), "audio/menu.mp3");
  std::ofstream(copy / "audio/menu.mp3").flush();
  EXPECT_EQ(app::firstUnreadableAsset(), "audio/menu.mp3") << "an empty file";
  fs::remove(copy / "images/splash/game-splash-768x1024.jpg");
  fs::create_directory(copy / "images/splash/game-splash-768x1024.jpg");
  EXPECT_EQ(app::firstUnreadableAsset(), "images/splash/game-splash-768x1024.jpg")
      << "a folder in the file's place";
}

}  // namespace
