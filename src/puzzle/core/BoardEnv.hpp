#pragma once
// What cells and pieces share: the board's pending-time scope, the layer their sprites stand on,
// the sprite maker and the effect catalogue.
#include <memory>

#include "puzzle/core/BoardScope.hpp"
#include "puzzle/feedback/BoardEffects.hpp"
#include "puzzle/sprites/PieceSpriteFactory.hpp"

namespace eng {
class Layer;
}

namespace vantor {

struct BoardEnv {
  std::shared_ptr<BoardScope> scope;
  std::shared_ptr<eng::Layer> layer;
  std::shared_ptr<PieceSpriteFactory> sprites;
  std::shared_ptr<BoardEffects> effects;

  const BoardGeometry& geometry() const { return scope->geometry(); }
};

}  // namespace vantor
