/*
 * Runs the swap and slider cores under a real Match3, with doubles for the services and the engine
 * stepped by hand. Variant fills one context before the core and Match3 receive it, then joins
 * them in init. The tests deal a tutorial board, run ten seconds so that it settles, and then read
 * values, hints, slide state and locks from the core.
 */
#include <gtest/gtest.h>

#include "../core/FlowDoubles.hpp"
#include "ResetAllContexts.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Layer.hpp"
#include "puzzle/core/Match3.hpp"
#include "puzzle/feedback/RecordingBoardEffects.hpp"
#include "puzzle/feedback/RecordingPuzzleSounds.hpp"
#include "puzzle/rules/SwapRules.hpp"
#include "puzzle/variants/VantorSlider.hpp"
#include "puzzle/variants/VantorSwap.hpp"

namespace vantor {
namespace {

using namespace vantor::testing;

template <class Core>
struct Variant {
  std::shared_ptr<PuzzleContext> ctx = std::make_shared<PuzzleContext>();
  std::shared_ptr<Core> core;
  std::shared_ptr<Match3> match3;

  explicit Variant(EngineType engine) {
    // Because this clears the shared contexts, a test that makes a second Variant must be done
    // with the first by then.
    vantor::resetAllContexts();  // each board on a fresh world: a test may make two
    ctx->engineType = engine;
    ctx->levelManagerService = std::make_shared<LevelManagerDouble>();
    ctx->pointsManagerService = std::make_shared<PointsManagerDouble>();
    ctx->comboTrackerService = std::make_shared<ComboTrackerDouble>();
    ctx->arcadeManagerService = std::make_shared<ArcadeManagerDouble>();
    ctx->endlessModeManagerService = std::make_shared<EndlessDouble>();
    ctx->gameHandlerService = std::make_shared<GameHandlerDouble>();
    ctx->sounds = std::make_shared<RecordingPuzzleSounds>();
    ctx->effects = std::make_shared<RecordingBoardEffects>();
    ctx->random = std::make_shared<StreamRandom>();
    core = std::make_shared<Core>(ctx);
    match3 = std::make_shared<Match3>(ctx);
    match3->init(eng::Layer::make(), core, eng::Layer::make());
  }
  // Engine time moves only through this call, so nothing falls or settles between two checks
  // unless a test asks for it.
  void run(double seconds) { eng::Engine::get().step(eng::Engine::stepsFor(seconds)); }
};

template <class Core>
void expectTutorialBoard(EngineType engine, const ValueGrid& grid, const TutorialInfo& want) {
  Variant<Core> v(engine);
  // The move to teach is known as soon as the board is dealt, so it is checked before any time
  // runs.
  TutorialInfo info = v.core->fillBoardForTutorial(true, FILL_BOARD_TYPE_DEAL);
  EXPECT_EQ(info.index1, want.index1);
  EXPECT_EQ(info.desIndex2, want.desIndex2);
  EXPECT_EQ(info.indices.size(), 2u);
  v.run(10);
  EXPECT_EQ(v.core->view(), BoardView::fromValues(grid));
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      // The view compares values alone. This pass also compares the index stored in each piece,
      // which would catch a piece standing in one cell while naming another.
      const Cell& cl = v.core->cell(r, c);
      ASSERT_TRUE(cl.piece);
      EXPECT_EQ(cl.piece->value, grid[r][c]);
      EXPECT_EQ(cl.piece->index, CellIndex(r, c));
    }
}

TEST(VariantCores, TutorialBoardsDealtAndSettled) {
  expectTutorialBoard<VantorSwap>(EngineType::Swap, swap::tutorialGrid(), swap::tutorialInfo());
  expectTutorialBoard<VantorSlider>(EngineType::Slider, slider::tutorialGrid(),
                                    slider::tutorialInfo());
}

TEST(VariantCores, MoveTestsAndHintsReadTheBoard) {
  Variant<VantorSwap> s(EngineType::Swap);
  s.core->fillBoardForTutorial(false, FILL_BOARD_TYPE_DEAL);
  s.run(10);
  EXPECT_TRUE(s.core->checkAvailableMoves());
  auto hint = s.core->findHint(true);
  ASSERT_TRUE(hint);
  // The hinted pair is one vertical swap: column 7, rows 4 and 5.
  EXPECT_EQ(hint->first, CellIndex(4, 7));
  EXPECT_EQ(hint->second, CellIndex(5, 7));
  EXPECT_FALSE(s.core->findHint(false));

  Variant<VantorSlider> l(EngineType::Slider);
  l.core->fillBoardForTutorial(false, FILL_BOARD_TYPE_DEAL);
  l.run(10);
  EXPECT_TRUE(l.core->checkAvailableMoves());
  EXPECT_TRUE(l.core->showSlideModeHint(true));
  EXPECT_FALSE(l.core->showSlideModeHint(false));
}

TEST(VariantCores, SlidingStateAndLocks) {
  Variant<VantorSlider> l(EngineType::Slider);
  l.core->fillBoardForTutorial(false, FILL_BOARD_TYPE_DEAL);
  l.run(10);
  l.core->state = VANTOR_STATE_READY;
  l.core->startSlide();
  EXPECT_TRUE(l.core->isStateSliding());
  l.core->endSlide();
  EXPECT_TRUE(l.core->isStateReady());
  l.core->startSlide();
  // endSlide goes back to ready only from a slide still under way; a state set in the meantime has
  // to survive it.
  l.core->state = VANTOR_STATE_PRE_GAME_OVER;  // the level time ran out meanwhile
  l.core->endSlide();
  EXPECT_TRUE(l.core->isStatePreGameOver());

  // The lock stands at row 2, column 5. Cell (2, 0) finds it along its row and (7, 5) along its
  // column, each with the matching flag set; (3, 3) asks for its row alone, and row 3 has no lock.
  l.core->lockPiece(l.core->cell(2, 5).piece);
  EXPECT_TRUE(l.core->checkLockPiece(CellIndex(2, 0), true, false));
  EXPECT_TRUE(l.core->checkLockPiece(CellIndex(7, 5), false, true));
  EXPECT_FALSE(l.core->checkLockPiece(CellIndex(3, 3), true, false));
}

}  // namespace
}  // namespace vantor
