#pragma once
// The puzzle engine's world: the game-flow services it reports to, its sounds, effects and piece
// sprites, the board geometry, the game and the rules' random source. One per run; tests make a
// fresh one each.
#include <functional>
#include <memory>

#include "puzzle/core/GameFlow.hpp"
#include "puzzle/feedback/BoardEffects.hpp"
#include "puzzle/feedback/PuzzleSounds.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/RuleRandom.hpp"
#include "puzzle/sprites/PieceSpriteFactory.hpp"

namespace vantor {

class PuzzleContext {
 public:
  EngineType engineType = EngineType::Swap;
  BoardGeometry geometry = geometryFor(DeviceParams{});

  std::shared_ptr<LevelManager> levelManagerService;
  std::shared_ptr<PointsManager> pointsManagerService;
  std::shared_ptr<ComboTracker> comboTrackerService;
  std::shared_ptr<ArcadeManager> arcadeManagerService;
  std::shared_ptr<EndlessModeManager> endlessModeManagerService;
  std::shared_ptr<GameHandler> gameHandlerService;
  // Makes the tutorial object when a first-game tutorial starts.
  std::function<std::shared_ptr<Tut>()> makeTut;

  std::shared_ptr<PuzzleSounds> sounds;
  std::shared_ptr<BoardEffects> effects;
  std::shared_ptr<PieceSpriteFactory> sprites = std::make_shared<PropPieceSpriteFactory>();
  // The rules' draws; by default the engine's rules stream.
  std::shared_ptr<RuleRandom> random = std::make_shared<StreamRandom>();

  LevelManager& levelManager() { return *levelManagerService; }
  PointsManager& pointsManager() { return *pointsManagerService; }
  ComboTracker& comboTracker() { return *comboTrackerService; }
  ArcadeManager& arcadeManager() { return *arcadeManagerService; }
  EndlessModeManager& endlessModeManager() { return *endlessModeManagerService; }
  GameHandler& gameHandler() { return *gameHandlerService; }
  PuzzleSounds& vantorAudio() { return *sounds; }
  BoardEffects& particleHelper() { return *effects; }
  // The tutorial object while a first-game tutorial runs, else null.
  std::shared_ptr<Tut> tutHandler;
};

}  // namespace vantor
