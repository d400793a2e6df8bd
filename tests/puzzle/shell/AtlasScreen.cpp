#include "AtlasScreen.hpp"

#include <cstdlib>
#include <filesystem>

#include "base/BaseGlobals.hpp"
#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "eng/io/Paths.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "puzzle/AtlasPieceSpriteFactory.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/AtlasRegistry.hpp"

namespace vantor::testing {

bool generatedAssetsPresent() {
  const char* assets = std::getenv("VANTOR_ASSET_DIR");
  return assets && std::filesystem::is_directory(std::filesystem::path(assets) / "images");
}

void startAtlasScreen(const std::string& engineType) {
  eng::Display::reset();
  resetBaseGlobals();
  resetAtlasRegistry();
  resetAssetCatalogue();
  fl::resetFlContext();
  ENGINE_TYPE() = engineType;
  auto& env = eng::Engine::get().env();
  env.resourceDir = eng::defaultResourceDir();
  env.osBrand = "iOS";
  env.screenWidth = 768;
  env.screenHeight = 1024;
  WLP::init();
  fl::application().start(config());
  loadGameAssets();
}

void stopAtlasScreen() {
  resetAtlasRegistry();
  resetAssetCatalogue();
  fl::resetFlContext();
  resetBaseGlobals();
  eng::Display::reset();
}

bool renderScreenshot(const std::string& name) {
  const char* keep = std::getenv("VANTOR_SCREENSHOT_DIR");
  auto dir = keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
  const std::string path = (dir / name).string();
  const bool ok = eng::headless::renderToPng(eng::Display::get(), path);
  if (!keep || !*keep) std::filesystem::remove(path);
  return ok;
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
  if (!generatedAssetsPresent()) return;
  stopAtlasScreen();
}

}  // namespace vantor::testing
