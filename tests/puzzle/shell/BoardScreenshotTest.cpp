// A dealt board drawn with the generated play-screen atlas, rendered to PNG for a look at what a
// player sees. Set VANTOR_SCREENSHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <set>

#include "AtlasScreen.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"

namespace vantor::testing {
namespace {

class BoardScreenshot : public AtlasBoardScreen {};

TEST_F(BoardScreenshot, DealtBoardShowsSixtyFourPiecesInsideTheBoard) {
  core->fillBoard(true, FILL_BOARD_TYPE_DEAL);
  ASSERT_TRUE(runUntilRest());

  eng::headless::DrawRecorder recorder;
  eng::renderFrame(eng::Display::get(), recorder);
  std::set<const eng::Prop*> drawn;
  for (const auto& d : recorder.draws())
    drawn.insert(d.prop);
  EXPECT_EQ(drawn.size(), 64u);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const auto& sprite = core->cell(r, c).piece->sprite;
      EXPECT_TRUE(drawn.count(sprite.get())) << r << "," << c;
    }

  ASSERT_TRUE(renderScreenshot("board-dealt-768x1024.png"));
}

}  // namespace
}  // namespace vantor::testing
