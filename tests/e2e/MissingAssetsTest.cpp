// Images that vanish from the asset folder while the game runs, or turn into something no image
// can be read from: the game logs each and plays on.
#include <sys/stat.h>

#include "GameRunFixture.hpp"
#include "eng/core/Log.hpp"
#include "eng/io/Paths.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

class MissingAssets : public GameRun {
 protected:
  void TearDown() override {
    GameRun::TearDown();
    std::error_code ec;
    if (!assets.empty()) std::filesystem::remove_all(assets, ec);
  }
};

TEST_P(MissingAssets, PlayGoesOnWithoutTheBackgrounds) {
  namespace fs = std::filesystem;
  assets = (saves.string() + "-assets");
  fs::copy(eng::defaultResourceDir(), assets, fs::copy_options::recursive);
  givenReturningPlayer();
  bootToMenu();
  // After the menu shows: every play background gone, one a FIFO instead, one a folder.
  const fs::path backgrounds = fs::path(assets) / "images/play-screen/backgrounds";
  std::vector<fs::path> images;
  for (const auto& entry : fs::directory_iterator(backgrounds))
    images.push_back(entry.path());
  ASSERT_GE(images.size(), 2u);
  for (const auto& image : images)
    fs::remove(image);
  ASSERT_EQ(mkfifo(images[0].c_str(), 0600), 0);
  fs::create_directory(images[1]);
  eng::LogCapture capture;
  startMode(ARCADE);
  ASSERT_TRUE(waitForReadyBoard(5)) << log.str();
  run(2);
  EXPECT_EQ(topScene(), shell::GAME_SCENE);
  EXPECT_TRUE(capture.contains("cannot load images/play-screen/backgrounds/"));
}

INSTANTIATE_TEST_SUITE_P(Games, MissingAssets, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
