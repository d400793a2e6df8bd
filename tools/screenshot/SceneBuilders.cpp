/*
 * Maps each scene name to a recipe with exactly one of its two functions set: the first for a bare
 * world, the second for a booted game. ShownScene tests the second to choose its path.
 */
#include "SceneBuilders.hpp"

#include "BoardScene.hpp"
#include "BootedScenes.hpp"

namespace vantor {

const std::map<std::string, SceneRecipe>& sceneBuilders() {
  // Built on the first call; the map's sorted keys fix the order in which scenes are listed and
  // audited.
  static const std::map<std::string, SceneRecipe> table = {
      {"board", {buildBoardScene, {}}}, {"splash", {{}, reachSplash}},
      {"menu", {{}, reachMenu}},        {"play", {{}, reachPlay}},
      {"play-zen", {{}, reachPlayZen}}, {"play-panic", {{}, reachPlayPanic}},
      {"pause", {{}, reachPause}},      {"gameover", {{}, reachGameOver}},
      {"options", {{}, reachOptions}},  {"credits", {{}, reachCredits}},
      {"help", {{}, reachHelp}},        {"reward", {{}, reachReward}},
      {"newgame", {{}, reachNewGame}},  {"message", {{}, reachMessage}},
  };
  return table;
}

}  // namespace vantor
