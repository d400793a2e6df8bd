#pragma once
// A controller (swap or slider) with its own board core on a fresh headless engine, game-flow
// doubles, a tutorial double that keeps the tutorial's touch rules, and touches in touch units.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.hpp"
#include "../core/TutDouble.hpp"
#include "puzzle/controllers/SliderEngine.hpp"
#include "puzzle/controllers/SwapEngine.hpp"
#include "support/RunUntilRest.hpp"

namespace vantor::testing {

template <class E>
class ControllerFixture : public ::testing::Test, public FlowServices {
 public:
  explicit ControllerFixture(EngineType engine, uint64_t seed = 7)
      : random(std::make_shared<QueueRandom>(seed)) {
    ctx = makeContext(random);
    ctx->engineType = engine;
    makeTutDoubles(*ctx, tut);
    engine_ = std::make_shared<E>(ctx, 1);
    layer = eng::Layer::make();
    engine_->init(layer, eng::Layer::make());
    level->level = 1;
  }

  Vantor& core() { return *engine_->coreEngine; }
  void setBoard(const std::vector<std::string>& rows) { layBoard(core(), ctx->geometry, rows); }
  void setPlayableBoard(EngineType e) { setBoard(playableRows(e, *random)); }
  Point at(int r, int c) const { return ctx->geometry.getPiecePos(r, c); }
  BoardTouch touch(int r, int c, int tapCount = 1, int idx = 1) const {
    return BoardTouch{idx, at(r, c), tapCount};
  }
  BoardTouch touchAt(Point p, int idx = 1) const { return BoardTouch{idx, p, 1}; }
  void run(double seconds) { eng::Engine::get().step(eng::Engine::stepsFor(seconds)); }
  // Steps until the board rests (READY, every cell ready, nothing pending but the hint).
  bool runUntilRest(double limit = 30) {
    return testsupport::runUntilRest(core(), limit, engine_->autoHintPending() ? 1 : 0);
  }
  int value(int r, int c) { return core().cell(r, c).value; }
  size_t points_awarded() const { return level->points.size(); }
  bool anyMatch() { return hasAnyMatch(core().view(), core().matchMin); }
  bool lineStands() { return hasStandingLine(core().view(), core().matchMin); }
  // Starts a new game with the first-game tutorial and runs to its first step.
  void startTutorialGame() {
    handler->tutorialShown = false;
    engine_->newGame();
    ASSERT_TRUE(runUntilRest());
    ASSERT_TRUE(tut);
    ASSERT_EQ(tut->step, 1);
  }

  // After step 1's line: lets the refill settle, with `take` run before step 2 shows or once it
  // shows (a cascade taking step 2's pieces at either time).
  void settleStepOne(bool takeWhileStepTwoShows, const std::function<void()>& take) {
    if (!takeWhileStepTwoShows) take();
    ASSERT_TRUE(runUntilRest());
    if (!takeWhileStepTwoShows) return;
    ASSERT_EQ(tut->step, 2);
    take();
  }

  std::shared_ptr<QueueRandom> random;
  std::shared_ptr<PuzzleContext> ctx;
  std::shared_ptr<TutDouble> tut;
  std::shared_ptr<E> engine_;
  std::shared_ptr<eng::Layer> layer;
};

}  // namespace vantor::testing
