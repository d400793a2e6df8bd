// Power-up effects and the slider's hint drawn with the generated art, rendered mid-effect to PNG
// for a look at what a player sees. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "../controllers/ControllerFixture.hpp"
#include "AtlasScreen.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SpriteSheet.hpp"
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"
#include "puzzle/sprites/HintArrows.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectTextures.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace vantor::testing {
namespace {

// Draws the display once into a recorder and returns the commands. They still point at the live
// props, so read them before the engine runs on and props may go away.
std::vector<eng::DrawCommand> drawsOfFrame() {
  eng::headless::DrawRecorder recorder;
  eng::renderFrame(eng::Display::get(), recorder);
  return recorder.draws();
}

int drawsWithIndex(const std::vector<eng::DrawCommand>& draws, const std::string& frame,
                   const std::string& atlas) {
  // The index alone is not enough, since a frame of another atlas can have the same one, so the
  // deck must match too. A frame that cannot be found counts as 0 draws.
  const auto want = shell::getTextureDeckFromTP(frame, atlas);
  int n = 0;
  for (const auto& d : draws)
    if (want && d.prop->deck() == want->deck && d.prop->index() == want->index) ++n;
  return n;
}

class PowerupScreenshot : public AtlasBoardScreen {
 protected:
  void SetUp() override {
    AtlasBoardScreen::SetUp();
    // GTEST_SKIP in the base class only returns from that SetUp, so control gets here even without
    // the assets.
    if (!IsSkipped()) shell::loadAnimTextures();
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when no textures were loaded.
    if (generatedAssetsPresent()) shell::unloadAnimTextures();
    AtlasBoardScreen::TearDown();
  }
  // Turns a dealt piece into another kind. The cell's value, the piece's value and the picture
  // change together, because the board would otherwise show one piece and play another.
  void put(int row, int col, int value) {
    Cell& cl = core->cell(row, col);
    cl.value = value;
    cl.piece->value = value;
    replacePieceGfx(core->env(), cl.piece, value, 1, 0);
  }
};

TEST_F(PowerupScreenshot, CrossDestroyLasersAndSeekersShowMidEffect) {
  core->fillBoard(true, FILL_BOARD_TYPE_DEAL);
  ASSERT_TRUE(runUntilRest());
  // Neither piece lies in the other's row or column, so the cross through row 3 and column 5 does
  // not run over the seeker at (6, 1).
  put(3, 5, CROSS_DESTROY_PIECE_VALUE);
  put(6, 1, SEEKER_PIECE_VALUE);
  core->activateSpecialPieceAtIndex(CellIndex(3, 5));
  core->activateSpecialPieceAtIndex(CellIndex(6, 1));
  run(0.15);

  const auto draws = drawsOfFrame();
  int sheets = 0, additive = 0;
  for (const auto& d : draws)
    if (dynamic_cast<const fl::SpriteSheet*>(d.prop)) {
      ++sheets;
      if (d.prop->blendMode() == eng::BlendMode::additive()) ++additive;
    }
  // Fifteen lasers along the row and the column (four of them ends) and the big centre one.
  EXPECT_EQ(sheets, 17);
  EXPECT_EQ(additive, 17);
  // Twelve to eighteen seekers in flight.
  const int seekers = drawsWithIndex(draws, "PROGRESS-BAR-POINT-1.png", shell::getGameAssetId());
  EXPECT_GE(seekers, 12);
  EXPECT_LE(seekers, 18);
  ASSERT_TRUE(renderScreenshot("board-cross-and-seekers-768x1024.png"));

  run(0.5);  // the lasers burn on, the seekers have landed
  ASSERT_TRUE(renderScreenshot("board-cross-late-768x1024.png"));
  run(1.2);
  // By now 0.15 + 0.5 + 1.2 = 1.85 seconds have passed since activation, and no seeker may be left
  // on screen.
  EXPECT_EQ(drawsWithIndex(drawsOfFrame(), "PROGRESS-BAR-POINT-1.png", shell::getGameAssetId()), 0);
}

// Repeats the screen set-up of AtlasBoardScreen for the slider game, which needs a different base
// fixture.
class SliderHintScreenshot : public ControllerFixture<SliderEngine> {
 protected:
  SliderHintScreenshot() : ControllerFixture(EngineType::Slider) {}
  void SetUp() override {
    if (!generatedAssetsPresent()) GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
    startAtlasScreen("slider");
    boardLayer = fl::make<fl::Layer>();
    eng::Display::get().setRenderList({boardLayer});
    ctx->sprites = std::make_shared<AtlasPieceSpriteFactory>(ctx->geometry);
    core().env()->sprites = ctx->sprites;
    engine_->init(boardLayer, eng::Layer::make());
  }
  void TearDown() override {
    if (!generatedAssetsPresent()) return;
    stopAtlasScreen();
  }
  std::shared_ptr<fl::Layer> boardLayer;
};

TEST_F(SliderHintScreenshot, HintArrowAndALockedPieceShowOverTheBoard) {
  setPlayableBoard(EngineType::Slider);
  engine_->sliderCore().lockPiece(core().cell(7, 7).piece);
  engine_->showHint();

  const auto draws = drawsOfFrame();
  const std::string tut = shell::gettutorialAssetId();
  EXPECT_EQ(drawsWithIndex(draws, "arrow-3.png", tut), 1);
  EXPECT_EQ(drawsWithIndex(draws, "arrow-1.png", tut), 1);
  // A hint between neighbouring cells leaves no gap for the body to fill, so none or one is
  // accepted.
  EXPECT_LE(drawsWithIndex(draws, "arrow-2.png", tut), 1);
  EXPECT_EQ(drawsWithIndex(draws, "BLOCK.png", shell::getGameAssetId()), 1);
  ASSERT_TRUE(renderScreenshot("slider-hint-and-lock-768x1024.png"));

  // A long slide to the right: tail, stretched body and head in one line.
  engine_->hideHint();
  // Shown directly, without the engine choosing the move. From column 1 to column 6 the tail and
  // head take the end cells and the body has the four cells between them to cover.
  SlideHintArrow arrow;
  arrow.show(*core().env(), {CellIndex(4, 1), CellIndex(4, 6), slider::SlideDirection::Horizontal,
                             5, slider::HINT_ARROW_DIRECT_DEGREE_RIGHT});
  EXPECT_EQ(drawsWithIndex(drawsOfFrame(), "arrow-2.png", tut), 1);
  ASSERT_TRUE(renderScreenshot("slider-long-hint-768x1024.png"));
  arrow.hide();
}

}  // namespace
}  // namespace vantor::testing
