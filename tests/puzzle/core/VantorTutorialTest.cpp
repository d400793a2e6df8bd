// The first-game tutorial's paths through the board core: the tutorial fill of each edition, dealt
// or at once, and the steps that matches and settled refills move on.
#include <gtest/gtest.h>

#include "CoreFixture.hpp"
#include "ResetAllContexts.hpp"
#include "TutDouble.hpp"
#include "puzzle/variants/VantorSlider.hpp"
#include "puzzle/variants/VantorSwap.hpp"
#include "support/RunUntilRest.hpp"

namespace vantor::testing {
namespace {

template <class Core>
struct TutorialBoard : FlowServices {
  std::shared_ptr<QueueRandom> random = std::make_shared<QueueRandom>(5);
  std::shared_ptr<PuzzleContext> ctx;
  std::shared_ptr<Core> core;
  std::shared_ptr<Match3> match3;
  std::shared_ptr<TutDouble> tut;

  explicit TutorialBoard(EngineType engine) {
    vantor::resetAllContexts();  // each board on a fresh world: a test may make two
    ctx = makeContext(random);
    ctx->engineType = engine;
    makeTutDoubles(*ctx, tut);
    core = std::make_shared<Core>(ctx);
    match3 = std::make_shared<Match3>(ctx);
    match3->init(eng::Layer::make(), core, eng::Layer::make());
  }
  void run(double seconds) { eng::Engine::get().step(eng::Engine::stepsFor(seconds)); }
  bool runUntilRest() { return testsupport::runUntilRest(*core); }
  // The release of a slid line: its cells tested in line order, each match consumed.
  void consumeLine(bool horizontal, int line) {
    for (int k = 0; k < BOARD_COLS; ++k) {
      const CellIndex i = horizontal ? CellIndex(line, k) : CellIndex(k, line);
      if (!core->cell(i).isReady()) continue;
      if (auto m = core->checkMatch(i)) core->consumeMatch(*m);
    }
  }
};

template <class Core>
void expectTutorialFill(EngineType engine, const ValueGrid& grid, const TutorialInfo& want) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "dealt" : "at once");
    TutorialBoard<Core> t(engine);
    const TutorialInfo info = t.core->fillBoardForTutorial(animated, FILL_BOARD_TYPE_DEAL);
    EXPECT_EQ(info.index1, want.index1);
    EXPECT_EQ(info.desIndex1, want.desIndex1);
    EXPECT_EQ(info.index2, want.index2);
    EXPECT_EQ(info.desIndex2, want.desIndex2);
    EXPECT_EQ(info.indices, want.indices);
    // The grid stands as it is: no pass replaces a cell.
    EXPECT_EQ(t.core->view(), BoardView::fromValues(grid));
    const BoardGeometry& g = t.ctx->geometry;
    const CellIndex corner = t.core->cell(0, 0).piece->dealLoc;
    EXPECT_TRUE((corner.row == 0 || corner.row == 7) && (corner.col == 0 || corner.col == 7));
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c) {
        const Piece& p = *t.core->cell(r, c).piece;
        EXPECT_EQ(p.dealLoc, corner) << "every piece records the one deal corner";
        const Point want = animated ? g.getPiecePos(corner.row, corner.col) : g.getPiecePos(r, c);
        EXPECT_DOUBLE_EQ(p.getPosition().x, want.x);
        EXPECT_DOUBLE_EQ(p.getPosition().y, want.y);
        EXPECT_EQ(p.sprite->visible(), !animated);
      }
    if (animated) {
      EXPECT_TRUE(t.core->isStateSetupBoard());
      t.run(4);
      EXPECT_EQ(t.level->count("boardFilled"), 1);
    } else {
      EXPECT_TRUE(t.core->isStateReady()) << "ready at once, no fill report";
      t.run(4);
      EXPECT_EQ(t.level->count("boardFilled"), 0);
    }
    EXPECT_TRUE(t.core->isStateReady());
    EXPECT_EQ(t.core->view(), BoardView::fromValues(grid));
  }
}

TEST(VantorTutorial, EachEditionFillsItsGridDealtOrAtOnce) {
  expectTutorialFill<VantorSwap>(EngineType::Swap, swap::tutorialGrid(), swap::tutorialInfo());
  expectTutorialFill<VantorSlider>(EngineType::Slider, slider::tutorialGrid(),
                                   slider::tutorialInfo());
}

TEST(VantorTutorial, MatchesPauseTheStepAndSettledRefillsShowTheNextUpToTheLast) {
  TutorialBoard<VantorSlider> t(EngineType::Slider);
  t.handler->tutorialShown = false;
  t.match3->newGame();
  ASSERT_TRUE(t.runUntilRest());
  ASSERT_TRUE(t.tut);
  EXPECT_EQ(t.tut->layers.first, t.match3->layer) << "the overlay is placed over the board layer";
  EXPECT_EQ(t.tut->layers.second, t.match3->tutLayer);
  EXPECT_EQ(t.tut->step, 1);
  EXPECT_EQ(t.level->count("pauseLevel"), 1) << "0.2 s after the tutorial started";
  EXPECT_TRUE(t.ctx->sprites->tutorialAssetsLoaded());
  EXPECT_EQ(t.handler->saves, 1);
  // Step 1: column 3 two cells down lines up four reds in row 3.
  for (int n = 0; n < 2; ++n)
    for (int r = 6; r >= 0; --r)
      t.core->swapPiecesOfCells(t.core->cell(r, 3), t.core->cell(r + 1, 3));
  t.consumeLine(false, 3);
  EXPECT_TRUE(t.tut->waiting) << "a match pauses the step";
  // The group of four earns the cross destroy where the line was found, and step 3 learns it.
  ASSERT_EQ(t.tut->info.indices.size(), 3u);
  const CellIndex earned = t.tut->info.indices[2][0];
  EXPECT_EQ(earned.row, 3);
  EXPECT_EQ(t.core->cell(earned).value, CROSS_DESTROY_PIECE_VALUE);
  ASSERT_TRUE(t.runUntilRest());
  EXPECT_EQ(t.tut->step, 2) << "the settled refill shows the next step";
  EXPECT_FALSE(t.tut->waiting);
  // Step 2: row 4 three cells right lines up three yellows in column 4.
  for (int n = 0; n < 3; ++n)
    for (int c = 6; c >= 0; --c)
      t.core->swapPiecesOfCells(t.core->cell(4, c), t.core->cell(4, c + 1));
  t.consumeLine(true, 4);
  EXPECT_TRUE(t.tut->waiting);
  ASSERT_TRUE(t.runUntilRest());
  EXPECT_EQ(t.tut->step, 3);
  EXPECT_EQ(t.tut->info.indices.size(), 3u) << "the step-3 cell is added once";
  // A refill settling in the last step leaves it standing.
  const CellIndex plain(7, 0);
  ASSERT_LE(t.core->cell(plain).value, MAX_PIECES);
  t.core->cell(plain).reset(true);
  t.core->dropPieces();
  ASSERT_TRUE(t.runUntilRest());
  EXPECT_EQ(t.tut->step, 3);
  EXPECT_TRUE(t.match3->showingFirstTutorial);
  EXPECT_FALSE(t.tut->destroyed);
  t.match3->doneTutorial();
  EXPECT_TRUE(t.tut->destroyed);
  EXPECT_FALSE(t.ctx->tutHandler);
  EXPECT_TRUE(t.handler->tutorialShown);
  EXPECT_EQ(t.level->count("resumeLevel"), 1);
  EXPECT_FALSE(t.ctx->sprites->tutorialAssetsLoaded());
}

}  // namespace
}  // namespace vantor::testing
