/*
 * Runs a headless screen with the generated art for tests that draw the board. One Harness sits in
 * a function-local optional: startAtlasScreen fills it and loads the game atlas, renderScreenshot
 * draws from it and stopAtlasScreen empties it. AtlasBoardScreen ties that life to SetUp and
 * TearDown and puts a swap board on the only layer in the render list.
 */
#include "AtlasScreen.hpp"

#include <optional>

#include "eng/gfx/Display.hpp"
#include "fl/core/Make.hpp"
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {
namespace {
// The one headless world of the running screen test.
std::optional<vantor::testing::Harness>& world() {
  static std::optional<vantor::testing::Harness> current;
  return current;
}
}  // namespace

bool generatedAssetsPresent() {
  return vantor::testing::Harness::hasGeneratedAssets();
}

void startAtlasScreen(const std::string& engineType) {
  world().emplace(WorldOptions{.engineType = engineType,
                               .osBrand = "iOS",
                               .screenWidth = 768,
                               .screenHeight = 1024,
                               .resourceDir = {}});
  shell::loadGameAssets();
}

void stopAtlasScreen() {
  world().reset();
}

bool renderScreenshot(const std::string& name) {
  return world() && !world()->screenshot(name).empty();
}

void AtlasBoardScreen::SetUp() {
  if (!generatedAssetsPresent()) GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  startAtlasScreen("swap");
  boardLayer = fl::make<fl::Layer>();
  eng::Display::get().setRenderList({boardLayer});
  ctx->sprites = std::make_shared<AtlasPieceSpriteFactory>(ctx->geometry);
  core->env()->sprites = ctx->sprites;
  match3->init(boardLayer, core, eng::Layer::make());
}

void AtlasBoardScreen::TearDown() {
  // Without the assets SetUp skipped before starting a world, so there is nothing to stop.
  if (!generatedAssetsPresent()) return;
  stopAtlasScreen();
}

}  // namespace vantor::testing
