/*
 * Plays a score-panic game on a headless world so that each frame has real work in it. The
 * constructor registers and opens the play scene, then runs the world until the engine reports
 * ready and for a while longer. Each step() resets the countdown, sends the hinted swap through
 * the touch handlers, at times fires effects, and only then ticks the engine, so that tick already
 * carries the new work.
 */
#include "support/PlayBenchScene.hpp"

#include <cstdlib>

#include "eng/core/Engine.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/GameHandler.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/GameScene.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/level/TimerManager.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/rules/SwapRules.hpp"
#include "shell/save/SavedState.hpp"

namespace bench {
namespace {

using vantor::BoardTouch;
using vantor::Point;

vantor::WorldOptions worldOptions() {
  vantor::WorldOptions options;
  const char* env = std::getenv("VANTOR_ASSET_DIR");
  // An unset or empty variable both fall back to the directory compiled in.
  options.resourceDir = env && *env ? env : VANTOR_BENCH_ASSET_DIR;
  return options;
}

// The engine's hinted swap, made through the touch handlers; false when the board is not ready.
bool hintedMove() {
  auto& engine = play::vantorEngine();
  if (!engine.isStateReady()) return false;
  const auto hint = vantor::swap::findHint(engine.coreEngine->view());
  if (!hint) return false;
  // Piece positions include the global scale, and the touch divides it out: at scale 2, a piece at
  // x 100 is touched at x 50.
  const auto& g = engine.context().geometry;
  auto touch = [&g](vantor::CellIndex c) {
    const Point p = g.getPiecePos(c.row, c.col);
    return BoardTouch{1, {p.x / g.globalScaleX, p.y / g.globalScaleY}, 1};
  };
  // The press lands on the first cell, the move and release on the second, so the handlers see one
  // drag across the pair.
  play::processTouchesDown(touch(hint->first));
  play::processTouchesMove(touch(hint->second));
  play::processTouchesUp(touch(hint->second));
  return true;
}

}  // namespace

PlayBenchScene::PlayBenchScene() : world_(worldOptions()) {
  // Set before the scene opens, so code that reads the flag while opening finds it true.
  shell::savedState().set("showedTutorial", true);
  play::registerPlayScenes(fl::SceneManager::get().sceneFactory().modules());
  play::gameHandler().openGameScene(vantor::GAME_MODE_SCORE_PANIC, true);
  world_.runUntil([] { return play::vantorEngine().isStateReady(); }, 30);
  world_.runFor(3.5);
  play::levelManager().comboAwarded(60, 3);
}

bool PlayBenchScene::step() {
  // The countdown never runs out, so no "Time Up" dialog interrupts the measured frames.
  play::timerManager().remainingTime = 200;
  const bool moved = hintedMove();
  if (frame_ % 30 == 0) {
    const auto& board = play::gameBoard().boardlayer;
    const auto& g = play::vantorEngine().context().geometry;
    // The row of one effect and the column of the other advance every 30 frames: frame 90 gives 3,
    // so they sit at row 3, column 2 and row 5, column 3. After 240 frames the walk starts again.
    const Point a = g.getPiecePos(frame_ / 30 % 8, 2), b = g.getPiecePos(5, frame_ / 30 % 8);
    auto& effects = play::vantorEngine().context().particleHelper();
    effects.createPieceDestroyEffect(board, a.x, a.y, vantor::BLUE_PIECE, vantor::BLUE_PIECE);
    effects.createPieceDestroyEffect(board, b.x, b.y, vantor::BOMB_PIECE_VALUE,
                                     vantor::BOMB_PIECE_VALUE);
  }
  eng::Engine::get().step();
  ++frame_;
  return moved;
}

}  // namespace bench
