/*
 * Builds the puzzle engine on first request and passes set-up and touches on to it.
 * vantorEnginePtr has the context made, then the engine, and both stay in the play context, where
 * later calls find them. The one engine sits there under two pointers: its common base, and its
 * own swap or slider class, which onEngine calls through.
 */
#include "play/flow/VantorEngine.hpp"

#include "play/PlayContext.hpp"
#include "play/flow/GameController.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/hud/EffectCatalogue.hpp"
#include "play/level/ComboTracker.hpp"
#include "play/level/PointsManager.hpp"
#include "play/modes/ArcadeManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "play/tutorial/Tut.hpp"
#include "puzzle/controllers/SliderEngine.hpp"
#include "puzzle/controllers/SwapEngine.hpp"
#include "puzzle/shell/AtlasPieceSpriteFactory.hpp"
#include "puzzle/shell/DeviceBoard.hpp"
#include "puzzle/shell/VantorAudioPuzzleSounds.hpp"

namespace play {

namespace {

// Touch indices count from 1 on every platform (the pointer is 1).
constexpr int FINGER_BEGIN = 1;

// The context has to come first, since its engineType decides the class. Just one of sliderEngine
// and swapEngine gets set, and onEngine tells the games apart by that.
void makeEngine() {
  auto& ctx = playContext();
  ctx.puzzleContext = makePuzzleContext();
  if (ctx.puzzleContext->engineType == vantor::EngineType::Slider) {
    ctx.sliderEngine = std::make_shared<vantor::SliderEngine>(ctx.puzzleContext, FINGER_BEGIN);
    ctx.vantorEngine = ctx.sliderEngine;
  } else {
    ctx.swapEngine = std::make_shared<vantor::SwapEngine>(ctx.puzzleContext, FINGER_BEGIN);
    ctx.vantorEngine = ctx.swapEngine;
  }
}

// Runs `call` on the run's engine as its own game's class: the set-up and touch entry points
// differ between the two and are not on their common base.
template <class Call>
void onEngine(const Call& call) {
  // Called for its side effect: with no engine made yet, both typed pointers would be null and the
  // else branch would dereference one.
  vantorEnginePtr();
  auto& ctx = playContext();
  if (ctx.swapEngine)
    call(*ctx.swapEngine);
  else
    call(*ctx.sliderEngine);
}

// The run's tutorial object over the running board engine, made on first use.
std::shared_ptr<Tut> tutorialForRun(const vantor::BoardGeometry& geometry) {
  auto& tut = playContext().tut;
  if (!tut)
    tut = std::make_shared<Tut>(
        geometry,
        [] {
          // Looked up at each call instead of captured, so the tutorial sees the current engine;
          // until there is one with a core, it gets a default view.
          const auto& engine = playContext().vantorEngine;
          return engine && engine->coreEngine ? engine->coreEngine->view() : vantor::BoardView{};
        },
        [] { levelManager().pauseLevel(); });
  return tut;
}

}  // namespace

std::shared_ptr<vantor::PuzzleContext> makePuzzleContext() {
  auto ctx = std::make_shared<vantor::PuzzleContext>();
  vantor::applyDeviceProfile(*ctx);
  // These calls are here to have the singletons made; their results are dropped. They must precede
  // the assignments below, which copy the pointers straight from the play context and would
  // otherwise hand over null services.
  levelManager();
  pointsManager();
  comboTracker();
  arcadeManager();
  endlessModeManager();
  auto& play = playContext();
  ctx->levelManagerService = play.levelManager;
  ctx->pointsManagerService = play.pointsManager;
  ctx->comboTrackerService = play.comboTracker;
  ctx->arcadeManagerService = play.arcadeManager;
  ctx->endlessModeManagerService = play.endlessModeManager;
  ctx->gameHandlerService = puzzleGameHandler();
  ctx->sounds = std::make_shared<vantor::VantorAudioPuzzleSounds>();
  ctx->sprites = std::make_shared<vantor::AtlasPieceSpriteFactory>(ctx->geometry);
  ctx->effects = makeBoardEffects(ctx->geometry);
  // Captures a copy of the geometry. Capturing ctx itself would make the context own a function
  // that owns it, and it would never be freed.
  ctx->makeTut = [geometry = ctx->geometry] { return tutorialForRun(geometry); };
  return ctx;
}

const std::shared_ptr<vantor::Match3>& vantorEnginePtr() {
  if (!playContext().vantorEngine) makeEngine();
  return playContext().vantorEngine;
}

vantor::Match3& vantorEngine() {
  return *vantorEnginePtr();
}

void initVantorEngine(std::shared_ptr<eng::Layer> boardLayer,
                      std::shared_ptr<eng::Layer> tutorialLayer) {
  // onEngine runs the lambda once, on one engine, so the layers can be moved out of it.
  onEngine([&](auto& engine) { engine.init(std::move(boardLayer), std::move(tutorialLayer)); });
}

void processTouchesDown(const vantor::BoardTouch& t) {
  onEngine([&](auto& engine) { engine.processTouchesDown(t); });
}

void processTouchesMove(const vantor::BoardTouch& t) {
  onEngine([&](auto& engine) { engine.processTouchesMove(t); });
}

void processTouchesUp(const vantor::BoardTouch& t) {
  onEngine([&](auto& engine) { engine.processTouchesUp(t); });
}

}  // namespace play
