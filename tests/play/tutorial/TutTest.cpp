// The tutorial overlay on hand-made layers: its steps, what it draws, the touch tests, and the
// last step's power-up cell.
#include "play/tutorial/Tut.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "../support/HudWorld.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/Texture.hpp"
#include "play/hud/HudLayout.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/shell/DeviceBoard.hpp"
#include "shell/assets/AssetCatalogue.hpp"

namespace vantor::testing {
namespace {

using play::tutorialPowerupCell;

TEST(TutorialPowerupCell, PrefersTheStepOneCellThenTheFirstTappablePowerup) {
  // The diagonal fill holds only the values 1 to 7: (0,0) is 1, (0,6) is 7 and (0,7) wraps back to
  // 1. No cell is a power-up until the test places one.
  BoardView board;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      board.at(r, c).value = static_cast<int16_t>((r + c) % 7 + 1);
  EXPECT_FALSE(tutorialPowerupCell(board, CellIndex(2, 3)));
  board.at(1, 1).value = MULTI_COLOR_PIECE_VALUE;  // joins matches, is never tapped
  EXPECT_FALSE(tutorialPowerupCell(board, std::nullopt));
  board.at(5, 6).value = CROSS_DESTROY_PIECE_VALUE;
  board.at(6, 2).value = BOMB_PIECE_VALUE;
  // Cell (2,3) holds a plain 6, so the search falls back to row order: (5,6) comes before (6,2)
  // although its column is higher.
  EXPECT_EQ(tutorialPowerupCell(board, CellIndex(2, 3)), CellIndex(5, 6));
  EXPECT_EQ(tutorialPowerupCell(board, CellIndex(6, 2)), CellIndex(6, 2));
  // Row and column 9 lie off the 8 by 8 board; such a preferred cell must be passed over, not
  // read.
  EXPECT_EQ(tutorialPowerupCell(board, CellIndex(9, 9)), CellIndex(5, 6));
}

// Drives the overlay without an engine: the test calls start and wait itself, in the order a game
// would, and edits the board between them.
class TutTest : public ::testing::Test {
 protected:
  TutTest() {
    world.makeLayers();
    shell::loadtutorialAssets();
    geometry = vantor::boardGeometryForProfile();
    // The overlay asks for the board through this callback, so a power-up put on the board after
    // init is found by a later start.
    tut = std::make_shared<play::Tut>(geometry, [this] { return board; });
    TutorialInfo info;
    info.index1 = {1, 3};
    info.desIndex1 = {2, 3};
    info.index2 = {3, 2};
    info.desIndex2 = {3, 3};
    // Entry n - 1 holds the cells of step n. The third entry is left out here and comes from
    // addInfo.
    info.indices = {{{1, 3}, {2, 3}}, {{3, 2}, {3, 3}}};
    // Set before init so that a test can see init clear it.
    tut->isAddedStep3 = true;
    tut->init(world.board, world.tutorial, info);
  }
  // The constructor has already run by now; the skip only keeps the test body from running without
  // images.
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  }
  // isValidTouch takes touch units, so the cell's centre is divided by the global scale: at a
  // scale of 2, x 300 becomes 150. isValidStep3 takes the unscaled point instead.
  Point touch(int r, int c) const {
    const Point p = geometry.getPiecePos(r, c);
    return {p.x / geometry.globalScaleX, p.y / geometry.globalScaleY};
  }
  HudWorld world;
  BoardGeometry geometry;
  BoardView board;
  std::shared_ptr<play::Tut> tut;
};

TEST_F(TutTest, InitPlacesTheOverlayOverTheBoardAndResetsTheRun) {
  EXPECT_EQ(world.tutorial->scl().x, world.board->scl().x);
  EXPECT_EQ(world.tutorial->loc().y, world.board->loc().y);
  EXPECT_FALSE(tut->isAddedStep3);
  EXPECT_TRUE(tut->waiting);
  EXPECT_EQ(tut->step, play::STEP_INIT);
  EXPECT_FALSE(tut->isValidTouch(touch(1, 3))) << "nothing counts before the first step";
}

TEST_F(TutTest, StepsDrawAndWaitAndOnlyTheirCellsCount) {
  ASSERT_TRUE(tut->start());
  EXPECT_TRUE(tut->isStep1());
  EXPECT_EQ(world.tutorial->propCount(), 7u) << "two sheets, two lights, arrow, bar, text";
  EXPECT_TRUE(tut->isValidTouch(touch(1, 3)));
  EXPECT_TRUE(tut->isValidTouch(touch(2, 3)));
  // Cell (3,3) belongs to step 2, so it must not count yet.
  EXPECT_FALSE(tut->isValidTouch(touch(3, 3)));
  EXPECT_EQ(tut->darkBg->priority(), play::TUT_DARK_PRIORITY);
  EXPECT_GT(tut->arrow->priority().value(), play::TUT_DARK_PRIORITY) << "the arrow shows undimmed";
  tut->hideArrow();
  EXPECT_FALSE(tut->arrow->visible());
  tut->wait();
  EXPECT_EQ(world.tutorial->propCount(), 0u);
  EXPECT_FALSE(tut->isValidTouch(touch(1, 3))) << "nothing counts between steps";
  ASSERT_TRUE(tut->start());
  EXPECT_TRUE(tut->isValidTouch(touch(3, 2)));
  EXPECT_FALSE(tut->isValidTouch(touch(1, 3)));
  // Even a cell of the current step fails this test, which is for step 3 alone.
  EXPECT_FALSE(tut->isValidStep3(geometry.getPiecePos(3, 2)));
}

TEST_F(TutTest, TheLastStepTakesThePowerupAndEndsWithoutOne) {
  tut->start();
  tut->wait();
  tut->start();
  tut->wait();
  // Step 3 is first aimed at (2,3), where the default board has no power-up. The refused start
  // leaves the step at 2, so it can be tried again once a power-up is there.
  tut->addInfo({{2, 3}});
  EXPECT_FALSE(tut->start()) << "no power-up to tap: the engine ends the tutorial";
  EXPECT_TRUE(tut->isStep2());

  board.at(7, 0).value = CROSS_DESTROY_PIECE_VALUE;
  ASSERT_TRUE(tut->start());
  ASSERT_TRUE(tut->isStep3());
  EXPECT_EQ(tut->info.indices[2].front(), CellIndex(7, 0)) << "the piece fell from the match";
  const Point c = geometry.getPiecePos(7, 0);
  // Half a cell each way from the centre gives the accepted area, borders included; one unit
  // further is outside.
  const double w = geometry.BOARD_CELL_WIDTH / 2, h = geometry.BOARD_CELL_HEIGHT / 2;
  EXPECT_TRUE(tut->isValidStep3({c.x + w, c.y - h})) << "edges count";
  EXPECT_FALSE(tut->isValidStep3({c.x + w + 1, c.y}));
  EXPECT_FALSE(tut->isValidTouch(touch(7, 0)));
  EXPECT_FALSE(tut->start()) << "nothing after the last step";
  tut->destroy();
  EXPECT_EQ(world.tutorial->propCount(), 0u);
}

// The offset sheet halves the board's brightness and nothing else: the screen round the board
// stays black under the dark sheet.
TEST_F(TutTest, TheOffsetSheetLightsTheWholeBoardAndNoMore) {
  ASSERT_TRUE(tut->start());
  const auto& sheet = tut->darkOffsetBg;
  auto deck = std::dynamic_pointer_cast<eng::QuadDeck>(sheet->deck());
  ASSERT_TRUE(deck && deck->texture());
  const eng::Texture& tex = *deck->texture();
  const eng::Rect rect = deck->rect();
  // Finds the sheet's alpha at a world point: the model point becomes a fraction of the deck's
  // rectangle, then a texel, whose fourth byte is read. In a texture 10 wide, texel (2,1) is at
  // byte (1 * 10 + 2) * 4 + 3 = 51. Outside the texture the result is 0, but a point that cannot
  // be mapped gives -1, which fails both checks below.
  auto alphaAt = [&](double x, double y) {
    const auto m = sheet->worldToModel(x, y);
    if (!m) return -1;
    const int tx = static_cast<int>((m->x - rect.xMin) / (rect.xMax - rect.xMin) * tex.width());
    const int ty = static_cast<int>((m->y - rect.yMin) / (rect.yMax - rect.yMin) * tex.height());
    if (tx < 0 || ty < 0 || tx >= tex.width() || ty >= tex.height()) return 0;
    return static_cast<int>(tex.pixels()[(static_cast<size_t>(ty) * tex.width() + tx) * 4 + 3]);
  };
  // These are half cells, so the offsets below reach the outermost corners of the four corner
  // cells.
  const double w = geometry.BOARD_CELL_WIDTH / 2, h = geometry.BOARD_CELL_HEIGHT / 2;
  for (auto [r, c, dx, dy] :
       {std::tuple{0, 0, -w, -h}, {0, 7, w, -h}, {7, 0, -w, h}, {7, 7, w, h}, {3, 4, 0.0, 0.0}}) {
    const Point p = geometry.getPiecePos(r, c);
    EXPECT_GE(alphaAt(p.x + dx, p.y + dy), 240) << "cell " << r << "," << c;
  }
  // Three half widths from a centre is one whole cell beyond the board's edge, and four half
  // heights is one and a half cells beyond it.
  const Point first = geometry.getPiecePos(0, 0), last = geometry.getPiecePos(7, 7);
  for (auto [x, y] : {std::pair{first.x - 3 * w, first.y},
                      {last.x + 3 * w, last.y},
                      {first.x, first.y - 4 * h},
                      {last.x, last.y + 4 * h}})
    EXPECT_EQ(alphaAt(x, y), 0) << "at " << x << "," << y;
}

}  // namespace
}  // namespace vantor::testing
