// The effects drawn with the generated art over a dealt board, rendered mid-burst to PNG for a
// look at what a player sees. Set VANTOR_SCREENSHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include "effects/ParticleHelperBoardEffects.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "support/Harness.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

TEST(EffectScreenshot, BurstsOverTheBoardShowMidEffect) {
  if (!vantor::testing::Harness::hasGeneratedAssets())
    GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  vantor::testing::Harness world(WorldOptions{"swap", "iOS", 768, 1024, 1, ""});
  shell::loadGameAssets();
  auto board = fl::make<fl::Layer>();
  eng::Display::get().setRenderList({board});
  const BoardGeometry g = geometryFor(DeviceParams{});
  AtlasPieceSpriteFactory sprites(g);
  std::vector<std::shared_ptr<eng::Prop>> pieces;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      // Values run from 1 to 7. Sideways neighbours differ by 5 and vertical ones by 3, modulo 7,
      // so no two adjacent cells share a colour: (0, 0) gets 1, (0, 1) gets 6 and (1, 0) gets 4.
      const int value = r == 2 && c == 5 ? BOMB_PIECE_VALUE : (r * 3 + c * 5) % 7 + 1;
      auto s = sprites.createSprite(board, value, 1, 0);
      const Point p = g.getPiecePos(r, c);
      s->setLoc(p.x, p.y);
      // Pushed row by row, which is what makes pieces[r * 8 + c] the sprite of cell (r, c) below.
      pieces.push_back(s);
    }
  auto helper = std::make_shared<ParticleHelper>();
  ParticleHelperBoardEffects effects(helper, g);
  helper->createCache();
  // Takes the sprite off first, since the effects only add particles and would otherwise burst
  // over a piece still standing there. The value passed in picks the burst, whatever colour was
  // dealt.
  auto destroy = [&](int r, int c, int value, int effectValue) {
    board->removeProp(pieces[r * 8 + c]);
    const Point p = g.getPiecePos(r, c);
    effects.createPieceDestroyEffect(board, p.x, p.y, value, effectValue);
  };
  // A row of three blue pieces implodes; the bomb blasts with its neighbours blown apart.
  for (int c = 0; c < 3; ++c)
    destroy(6, c, BLUE_PIECE, BLUE_PIECE);
  destroy(2, 5, BOMB_PIECE_VALUE, BOMB_PIECE_VALUE);
  // The dealing formula again, so the fragments match the sprite just removed: (28 % 7) + 1 gives
  // 1 here, and (39 % 7) + 1 gives 5 for the next cell.
  destroy(1, 5, (1 * 3 + 5 * 5) % 7 + 1, BOMB_PIECE_VALUE);
  destroy(3, 6, (3 * 3 + 6 * 5) % 7 + 1, BOMB_PIECE_VALUE);
  destroy(5, 7, STONE_RED_PIECE, 0);
  const Point star = g.getPiecePos(4, 2);
  effects.createSparkingEffect(board, star.x, star.y, g.BOARD_CELL_WIDTH, g.BOARD_CELL_HEIGHT, 1);
  // The stars take their position from the piece's sprite, hence offsets of zero, while the
  // sparkle above needs the cell's point. This piece must stay on the board.
  effects.createSpecialAttentionEffect(pieces[4 * 8 + 2], board, 0, 0, g.BOARD_CELL_WIDTH,
                                       g.BOARD_CELL_HEIGHT, 2);
  // A quarter of a second is early enough that the imploding fragments, which leave at 0.55 s, are
  // still in the picture.
  world.runFor(0.25);

  const std::string png = world.screenshot("effects-mid-burst-768x1024.png");
  ASSERT_FALSE(png.empty());
  // The pixel check draws the same render list once more into its own renderer, at the size of the
  // world's screen, so that window points and pixels agree.
  eng::headless::SoftwareRenderer picture(768, 1024);
  ASSERT_TRUE(picture.ok());
  picture.render(eng::Display::get());
  // The bomb's explosion clouds glow white-hot over its emptied cell.
  const eng::Vec2 bomb =
      vantor::testing::Harness::windowPoint(*board, g.getPiecePos(2, 5).x, g.getPiecePos(2, 5).y);
  EXPECT_TRUE(vantor::testing::anyPixelNear(
      picture, {bomb.x - 40, bomb.y - 40, bomb.x + 40, bomb.y + 40}, 255, 250, 220, 40));
  // With the 0.25 s before, 4.25 s have passed, beyond the 4.1 s of the stone fragments and the
  // attention stars.
  world.runFor(4);
  int left = 0;
  // The remaining piece sprites are still on the board, so only particle systems are counted.
  for (const auto& prop : board->sortedProps())
    left += std::dynamic_pointer_cast<eng::ParticleSystem>(prop) != nullptr;
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace vantor::testing
