#pragma once
// A move logic of a tile-map character: asked once per frame, before the character's step, and
// free to start a step. The base does nothing.
#include <memory>

#include "fl/util/Params.hpp"

namespace fl {

class RPGSprite;

class RPGMove {
 public:
  // The params' "target" (an RPGSprite) is required: raises ProgrammingError without it.
  explicit RPGMove(const Params& params);
  virtual ~RPGMove() = default;

  std::shared_ptr<RPGSprite> getTarget() const { return target_.lock(); }
  virtual void onStep() {}

 private:
  std::weak_ptr<RPGSprite> target_;  // the sprite owns its logic
};

}  // namespace fl
