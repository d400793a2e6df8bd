#include "SceneBuilders.hpp"

#include "BoardScene.hpp"

namespace vantor {

const std::map<std::string, SceneBuilder>& sceneBuilders() {
  static const std::map<std::string, SceneBuilder> table = {
      {"board", buildBoardScene},
  };
  return table;
}

}  // namespace vantor
