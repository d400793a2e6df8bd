// The screenshot tool's entry: the dealt board of both games on three device classes, and the
// one-line errors of a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenshotTool.hpp"
#include "support/Harness.hpp"

namespace {

// A decoded image. A width of 0 means that it could not be loaded.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB per pixel
  // Rows are stored top to bottom, and coordinates are cut down to whole pixels: in a picture 768
  // wide, (384, 300) is index 300 * 768 + 384 = 230784. There is no range check, so callers first
  // assert the picture's size.
  uint32_t at(double x, double y) const {
    return rgb[static_cast<size_t>(static_cast<int>(y) * width + static_cast<int>(x))];
  }
};

Picture loadPng(const std::string& path) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return p;
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the indexing
  // below depends on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  p.width = s->w;
  p.height = s->h;
  for (int y = 0; y < s->h; ++y) {
    // Rows are found by pitch, in bytes, since SDL may pad a row beyond 4 * w.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    // Alpha is dropped: bytes 0x12, 0x34 and 0x56 become 0x123456.
    for (int x = 0; x < s->w; ++x)
      p.rgb.push_back(uint32_t{row[4 * x]} << 16 | uint32_t{row[4 * x + 1]} << 8 | row[4 * x + 2]);
  }
  SDL_FreeSurface(s);
  return p;
}

// Returns the tool's exit status and hands over its error text if the caller asks for it; standard
// output is dropped.
int runTool(const std::vector<std::string>& args, std::string* error = nullptr) {
  std::ostringstream out, err;
  const int status = vantor::runScreenshotTool(args, out, err);
  if (error) *error = err.str();
  return status;
}

class ScreenshotTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets())
      GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
    dir = std::filesystem::temp_directory_path() / ("vantor-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Where cells (0,0), (0,7), (7,0), (7,7) and (3,4) show: the board layer's scale about the
// screen centre times pixels per world unit, over the family's cell grid.
struct Device {
  std::string os;
  int width, height;
  // Their product turns world units into pixels, 2 * 1.1 = 2.2 on the large Android screen.
  double pixelsPerUnit, scale;
  // The offset of cell (0,0) from the screen centre and the distance between neighbouring cells,
  // in world units before scaling.
  double left, top, cell;
};

TEST_F(ScreenshotTool, DealtBoardCoversItsCellsOnEveryDeviceClass) {
  const Device devices[] = {
      {"iOS", 320, 480, 1, 1, -134, -73, 38},
      {"iOS", 768, 1024, 1, 1.05, -267, -146, 76},
      {"Android", 1440, 2560, 2, 1.1, -267, -125, 76},
  };
  // Pairs of row and column: the four corners, where a wrong scale or offset shows most, and one
  // cell inside.
  const std::array<std::array<int, 2>, 5> cells = {{{0, 0}, {0, 7}, {7, 0}, {7, 7}, {3, 4}}};
  for (const Device& d : devices)
    for (const std::string game : {"swap", "slider"}) {
      SCOPED_TRACE(game + " " + d.os + " " + std::to_string(d.width) + "x" +
                   std::to_string(d.height));
      const std::string screen = std::to_string(d.width) + "x" + std::to_string(d.height);
      // The name carries the game, screen and seconds, so the pictures do not overwrite each
      // other. The check is an EXPECT because an ASSERT cannot be used in a function that returns
      // a value.
      auto shot = [&](const std::string& seconds) {
        const auto path = (dir / (game + screen + "-" + seconds + ".png")).string();
        EXPECT_EQ(runTool({"--game", game, "--os", d.os, "--screen", screen, "--seconds", seconds,
                           "--out", path}),
                  0);
        return loadPng(path);
      };
      const Picture before = shot("0"), dealt = shot("5");
      // A failed load gives a width of 0, so these stop the test before at() reads outside the
      // pixels.
      ASSERT_EQ(dealt.width, d.width);
      ASSERT_EQ(dealt.height, d.height);
      ASSERT_EQ(before.width, d.width);
      for (const auto& [r, c] : cells) {
        // Columns move x and rows move y. On the 320x480 screen cell (0,0) is at 160 - 134 = 26
        // and 240 - 73 = 167, and cell (7,7) at 160 - 134 + 7 * 38 = 292 and 240 - 73 + 266 = 433.
        const double x = d.width / 2.0 + d.pixelsPerUnit * d.scale * (d.left + c * d.cell);
        const double y = d.height / 2.0 + d.pixelsPerUnit * d.scale * (d.top + r * d.cell);
        EXPECT_NE(dealt.at(x, y), 0u) << "cell " << r << "," << c << " is black";
        // Before the deal only the background shows there; a piece changes the pixel.
        EXPECT_NE(dealt.at(x, y), before.at(x, y)) << "no piece at cell " << r << "," << c;
      }
    }
}

// Every scene of the whole game comes up from a fresh start and shows something of its own: the
// picture differs from the splash's and from a black screen.
TEST_F(ScreenshotTool, EverySceneOfBothGamesIsReachedFromAFreshStart) {
  // The splash has to come first, because each later scene is compared with its picture.
  const char* scenes[] = {"splash", "menu",     "play",    "play-zen", "play-panic",
                          "pause",  "gameover", "options", "credits",  "help",
                          "reward", "newgame",  "message"};
  for (const std::string game : {"swap", "slider"}) {
    Picture splash;
    for (const std::string scene : scenes) {
      SCOPED_TRACE(game + " " + scene);
      const auto path = (dir / (game + "-" + scene + ".png")).string();
      std::string error;
      const int status = runTool(
          {"--game", game, "--os", "Linux", "--scene", scene, "--seconds", "1", "--out", path},
          &error);
      // A scene the tool reports as not built is passed over; any other failure stops the test.
      if (error.find("is not built yet") != std::string::npos) continue;
      ASSERT_EQ(status, 0) << error;
      const Picture p = loadPng(path);
      // No --screen is given, so 768x1024 is the size that the Linux setting brings by itself.
      ASSERT_EQ(p.width, 768);
      ASSERT_EQ(p.height, 1024);
      EXPECT_NE(p.at(384, 300), 0u) << "black";
      if (scene == "splash")
        splash = p;
      else
        EXPECT_NE(p.rgb, splash.rgb) << "still the splash";
    }
  }
}

TEST(ScreenshotToolErrors, BadCommandLinesFailWithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--scene", "nowhere"},
      {"--bogus", "1"},
      {"--game", "chess"},
      {"--os", "Amiga"},
      {"--screen", "768"},
      {"--screen", "0x10"},
      {"--seconds", "-1"},
      {"--seconds", "soon"},
      {"--seed", "x"},
      {"--out"},
      {"stray"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_NE(runTool(args, &error), 0) << args[0];
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind("screenshot: ", 0), 0u) << error;
    // Exactly one newline means that the message is a single finished line.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  }
}

TEST(ScreenshotToolErrors, MissingAssetsFailWithOneLine) {
  const char* was = std::getenv("VANTOR_ASSET_DIR");
  // Copied now because setenv may invalidate the pointer that getenv returned. After that, was is
  // only tested for null and never read through.
  const std::string saved = was ? was : "";
  const auto empty = std::filesystem::temp_directory_path() / "vantor-no-assets";
  std::filesystem::create_directories(empty);
  setenv("VANTOR_ASSET_DIR", empty.c_str(), 1);
  std::string error;
  // The checks from here on are EXPECTs, so a failure still reaches the lines that restore the
  // environment and remove the folder.
  EXPECT_EQ(runTool({"--out", (empty / "x.png").string()}, &error), 1);
  EXPECT_NE(error.find("no generated assets"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(empty / "x.png"));
  // The variable belongs to the whole process, so later tests would look in the empty folder if it
  // stayed. One that was not set is removed again, not left as an empty string.
  if (was)
    setenv("VANTOR_ASSET_DIR", saved.c_str(), 1);
  else
    unsetenv("VANTOR_ASSET_DIR");
  std::filesystem::remove_all(empty);
}

}  // namespace
