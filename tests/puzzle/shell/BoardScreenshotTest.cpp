// A dealt board drawn with the generated play-screen atlas, rendered to PNG for a look at what a
// player sees. Set VANTOR_SCREENSHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "../core/CoreFixture.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "puzzle/AtlasPieceSpriteFactory.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {
namespace {

class BoardScreenshot : public CoreFixture {
 protected:
  void SetUp() override {
    if (!vt::Harness::hasGeneratedAssets())
      GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
    world.emplace(vantor::WorldOptions{"swap", "iOS", 768, 1024});
    loadGameAssets();
    boardLayer = fl::make<fl::Layer>();
    eng::Display::get().setRenderList({boardLayer});
    ctx->sprites = std::make_shared<AtlasPieceSpriteFactory>(ctx->geometry);
    core->env()->sprites = ctx->sprites;
    match3->init(boardLayer, core, eng::Layer::make());
  }
  void TearDown() override { world.reset(); }
  std::optional<vt::Harness> world;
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

  EXPECT_FALSE(world->screenshot("board-dealt-768x1024.png").empty());
}

}  // namespace
}  // namespace vantor::testing
