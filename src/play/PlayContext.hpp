#pragma once
// The play layer's globals in one context object: the singletons that live for the whole run and
// are set up again for each play scene, game or level. Each is made on first use by its accessor
// (declared beside its class); resetPlayContext() drops them all.
#include <functional>
#include <memory>

#include "base/GameMode.hpp"

namespace fl {
class ActionScope;
}  // namespace fl

namespace vantor {
class Match3;
class PuzzleContext;
class SwapEngine;
class SliderEngine;
}  // namespace vantor

namespace play {

class GameHandler;
class GameBoard;
class MusicManager;
class BackgroundManager;
class CameraManager;
class SlowUpdateManager;
class CountdownTimerMeter;
class ProgressMeter;
class LevelManager;
class TimerManager;
class PointsManager;
class ScoreManager;
class ComboTracker;
class EndlessModeManager;
class ScorePanicManager;
class ArcadeManager;
class Tut;

// What the head-up display asks of the game flow; the flow installs these when it sets up a play
// scene. Unset, they answer as "no game": arcade mode, not frozen, not ready, no tutorial.
struct FlowQueries {
  std::function<base::GameMode()> gameMode;      // the level manager's current mode
  std::function<bool()> isCountdownFrozen;       // the level countdown's frozen flag
  std::function<bool()> isEngineReady;           // the board is still and open to moves
  std::function<bool()> isShowingFirstTutorial;  // the first-game tutorial runs
};

struct PlayContext {
  std::shared_ptr<GameHandler> gameHandler;
  std::shared_ptr<GameBoard> gameBoard;
  std::shared_ptr<MusicManager> musicManager;
  std::shared_ptr<BackgroundManager> backgroundManager;
  std::shared_ptr<CameraManager> cameraManager;
  std::shared_ptr<SlowUpdateManager> slowUpdateManager;
  std::shared_ptr<CountdownTimerMeter> countdownTimerMeter;
  std::shared_ptr<ProgressMeter> progressMeter;
  std::shared_ptr<fl::ActionScope> scope;  // the play scene's; see playScope()
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<TimerManager> timerManager;
  std::shared_ptr<PointsManager> pointsManager;
  std::shared_ptr<ScoreManager> scoreManager;
  std::shared_ptr<ComboTracker> comboTracker;
  std::shared_ptr<EndlessModeManager> endlessModeManager;
  std::shared_ptr<ScorePanicManager> scorePanicManager;
  std::shared_ptr<ArcadeManager> arcadeManager;
  // The board engine (`vantorEngine`), one of the two games, over its puzzle context.
  std::shared_ptr<vantor::PuzzleContext> puzzleContext;
  std::shared_ptr<vantor::Match3> vantorEngine;
  std::shared_ptr<vantor::SwapEngine> swapEngine;
  std::shared_ptr<vantor::SliderEngine> sliderEngine;
  std::shared_ptr<Tut> tut;
  FlowQueries flow;
};

PlayContext& playContext();
void resetPlayContext();

// The scope of the current play scene (made on first use): every timer the game flow's
// singletons arm runs there, and the play objects' own scopes run inside it, so the scene's
// teardown ends them all.
fl::ActionScope& playScope();

// The singleton in its slot of the context, made there on first use.
template <typename T>
T& madeOnFirstUse(std::shared_ptr<T>& slot) {
  if (!slot) slot = std::make_shared<T>();
  return *slot;
}

}  // namespace play
