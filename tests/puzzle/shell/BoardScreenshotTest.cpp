// A dealt board drawn with the generated play-screen atlas, rendered to PNG for a look at what a
// player sees. Set VANTOR_SCREENSHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "../core/CoreFixture.hpp"
#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "eng/io/Paths.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "puzzle/AtlasPieceSpriteFactory.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/AtlasRegistry.hpp"

namespace vantor::testing {
namespace {

class BoardScreenshot : public CoreFixture {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("VANTOR_ASSET_DIR");
    if (!assets || !std::filesystem::is_directory(std::filesystem::path(assets) / "images"))
      GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
    eng::Display::reset();
    resetBaseGlobals();
    resetAtlasRegistry();
    resetAssetCatalogue();
    fl::resetFlContext();
    auto& env = eng::Engine::get().env();
    env.resourceDir = eng::defaultResourceDir();
    env.osBrand = "iOS";
    env.screenWidth = 768;
    env.screenHeight = 1024;
    WLP::init();
    fl::application().start(config());
    loadGameAssets();
    boardLayer = fl::make<fl::Layer>();
    eng::Display::get().setRenderList({boardLayer});
    ctx->sprites = std::make_shared<AtlasPieceSpriteFactory>(ctx->geometry);
    core->env()->sprites = ctx->sprites;
    match3->init(boardLayer, core, eng::Layer::make());
  }
  void TearDown() override {
    resetAtlasRegistry();
    resetAssetCatalogue();
    fl::resetFlContext();
    eng::Display::reset();
  }
  std::shared_ptr<fl::Layer> boardLayer;
};

TEST_F(BoardScreenshot, DealtBoardShowsSixtyFourPiecesInsideTheBoard) {
  core->fillBoard(true, FILL_BOARD_TYPE_DEAL);
  ASSERT_TRUE(runUntilRest());

  eng::headless::DrawRecorder recorder;
  eng::renderFrame(eng::Display::get(), recorder);
  std::set<const eng::Prop*> drawn;
  for (const auto& d : recorder.draws())
    drawn.insert(d.prop.get());
  EXPECT_EQ(drawn.size(), 64u);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const auto& sprite = core->cell(r, c).piece->sprite;
      EXPECT_TRUE(drawn.count(sprite.get())) << r << "," << c;
    }

  const char* keep = std::getenv("VANTOR_SCREENSHOT_DIR");
  auto dir = keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
  auto path = (dir / "board-dealt-768x1024.png").string();
  ASSERT_TRUE(eng::headless::renderToPng(eng::Display::get(), path));
  if (!keep) std::filesystem::remove(path);
}

}  // namespace
}  // namespace vantor::testing
