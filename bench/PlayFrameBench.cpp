// Main-thread cost of one frame of the play scene: one fixed step plus building the recorded
// render list, with the head-up display up (meter, clock, comets, a combo meteor), the board
// playing hinted moves so a cascade is always under way, and two particle effects fired every
// half second on the board.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "HeadlessWorld.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/DrawRecorder.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/GameHandler.hpp"
#include "play/flow/GameScene.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/level/TimerManager.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/rules/SwapRules.hpp"
#include "shell/save/SavedState.hpp"

namespace {

using vantor::BoardTouch;
using vantor::Point;

std::string assetDir() {
  const char* env = std::getenv("VANTOR_ASSET_DIR");
  return env && *env ? env : VANTOR_BENCH_ASSET_DIR;
}

// The engine's hinted swap, made through the touch handlers; false when the board is not ready.
bool hintedMove() {
  auto& engine = play::vantorEngine();
  if (!engine.isStateReady()) return false;
  const auto hint = vantor::swap::findHint(engine.coreEngine->view());
  if (!hint) return false;
  const auto& g = engine.context().geometry;
  auto touch = [&g](vantor::CellIndex c) {
    const Point p = g.getPiecePos(c.row, c.col);
    return BoardTouch{1, {p.x / g.globalScaleX, p.y / g.globalScaleY}, 1};
  };
  play::processTouchesDown(touch(hint->first));
  play::processTouchesMove(touch(hint->second));
  play::processTouchesUp(touch(hint->second));
  return true;
}

void BM_PlaySceneFrame(benchmark::State& state) {
  vantor::WorldOptions options;
  options.resourceDir = assetDir();
  vantor::HeadlessWorld world(options);
  shell::savedState().set("showedTutorial", true);
  play::registerPlayScenes(fl::SceneManager::get().sceneFactory().modules());
  play::gameHandler().openGameScene(vantor::GAME_MODE_SCORE_PANIC, true);
  world.runUntil([] { return play::vantorEngine().isStateReady(); }, 30);
  world.runFor(3.5);
  play::levelManager().comboAwarded(60, 3);

  auto& engine = eng::Engine::get();
  auto& display = eng::Display::get();
  eng::headless::DrawRecorder recorder;
  const auto& board = play::gameBoard().boardlayer;
  const auto& g = play::vantorEngine().context().geometry;
  int frame = 0, moves = 0;
  for (auto _ : state) {
    // The countdown never runs out, so no "Time Up" dialog interrupts the measured frames.
    play::timerManager().remainingTime = 200;
    if (hintedMove()) ++moves;
    if (frame % 30 == 0) {
      const Point a = g.getPiecePos(frame / 30 % 8, 2), b = g.getPiecePos(5, frame / 30 % 8);
      play::vantorEngine().context().particleHelper().createPieceDestroyEffect(
          board, a.x, a.y, vantor::BLUE_PIECE, vantor::BLUE_PIECE);
      play::vantorEngine().context().particleHelper().createPieceDestroyEffect(
          board, b.x, b.y, vantor::BOMB_PIECE_VALUE, vantor::BOMB_PIECE_VALUE);
    }
    engine.step();
    eng::renderFrame(display, recorder);
    benchmark::DoNotOptimize(recorder.draws().size());
    ++frame;
  }
  state.counters["draws"] = static_cast<double>(recorder.draws().size());
  state.counters["moves"] = moves;
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
