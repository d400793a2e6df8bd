#pragma once
// A board core and its controller on a fresh headless engine, with game-flow doubles, recorded
// sounds and effects, and a rules random source that answers a script before its seeded draws.
#include <deque>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "FlowDoubles.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Layer.hpp"
#include "puzzle/core/Match3.hpp"
#include "puzzle/feedback/RecordingBoardEffects.hpp"
#include "puzzle/feedback/RecordingPuzzleSounds.hpp"
#include "puzzle/rules/Shuffle.hpp"
#include "puzzle/rules/SwapRules.hpp"

namespace vantor::testing {

class QueueRandom : public RuleRandom {
 public:
  explicit QueueRandom(uint64_t seed) : fallback_(seed) {}
  int range(int lo, int hi) override {
    if (!script.empty()) {
      const int v = script.front();
      script.pop_front();
      return v;
    }
    return fallback_.range(lo, hi);
  }
  std::deque<int> script;

 private:
  eng::Random fallback_;
};

// The swap game's move test on the core (the variant that the swap rules will bring).
class SwapTestCore : public Vantor {
 public:
  using Vantor::Vantor;
  bool checkAvailableMoves() override {
    return forceNoMoves ? false : swap::checkAvailableMoves(view(), matchMin);
  }
  bool forceNoMoves = false;
};

// Puts the values on the core's board at once, every cell at rest (rows of '1'-'7', 'W', 'G', ...).
void layBoard(Vantor& core, const BoardGeometry& geometry, const std::vector<std::string>& rows);
// A line that one of its own pieces finds, other than the wildcard: the wildcard alone also sees
// a colour run that ends in a rock (W(C) R G), which no landing beside it tests.
bool hasStandingLine(const BoardView& board, int matchMin);
// The rows of a settled board without a match that still has a move.
std::vector<std::string> playableRows(EngineType engine, RuleRandom& random);

// The game-flow doubles, sounds and effects of one test, wired into a fresh context.
struct FlowServices {
  std::shared_ptr<LevelManagerDouble> level = std::make_shared<LevelManagerDouble>();
  std::shared_ptr<PointsManagerDouble> points = std::make_shared<PointsManagerDouble>();
  std::shared_ptr<ComboTrackerDouble> combo = std::make_shared<ComboTrackerDouble>();
  std::shared_ptr<ArcadeManagerDouble> arcade = std::make_shared<ArcadeManagerDouble>();
  std::shared_ptr<EndlessDouble> endless = std::make_shared<EndlessDouble>();
  std::shared_ptr<GameHandlerDouble> handler = std::make_shared<GameHandlerDouble>();
  std::shared_ptr<RecordingPuzzleSounds> sounds = std::make_shared<RecordingPuzzleSounds>();
  std::shared_ptr<RecordingBoardEffects> effects = std::make_shared<RecordingBoardEffects>();
  std::shared_ptr<PuzzleContext> makeContext(std::shared_ptr<RuleRandom> random) const {
    auto ctx = std::make_shared<PuzzleContext>();
    ctx->levelManagerService = level;
    ctx->pointsManagerService = points;
    ctx->comboTrackerService = combo;
    ctx->arcadeManagerService = arcade;
    ctx->endlessModeManagerService = endless;
    ctx->gameHandlerService = handler;
    ctx->sounds = sounds;
    ctx->effects = effects;
    ctx->random = std::move(random);
    return ctx;
  }
};

class CoreFixture : public ::testing::Test, public FlowServices {
 protected:
  explicit CoreFixture(uint64_t seed = 7) : random(std::make_shared<QueueRandom>(seed)) {
    ctx = makeContext(random);
    core = std::make_shared<SwapTestCore>(ctx);
    match3 = std::make_shared<Match3>(ctx);
    layer = eng::Layer::make();
    match3->init(layer, core, eng::Layer::make());
  }

  // Puts the values on the board at once, every cell at rest (rows of '1'-'7', 'W', 'G', ...).
  void setBoard(const std::vector<std::string>& rows);
  // A settled board without a match that still has a move.
  void setPlayableBoard();
  void run(double seconds) { eng::Engine::get().step(eng::Engine::stepsFor(seconds)); }
  // Steps until the board rests (READY, every cell ready, no pending refill); false on timeout.
  bool runUntilRest(double limit = 30);
  bool anyMatchAtRest() const;

  std::shared_ptr<QueueRandom> random;
  std::shared_ptr<PuzzleContext> ctx;
  std::shared_ptr<SwapTestCore> core;
  std::shared_ptr<Match3> match3;
  std::shared_ptr<eng::Layer> layer;
};

}  // namespace vantor::testing
