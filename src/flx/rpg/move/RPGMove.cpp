/*
 * Takes "target" as exactly a shared_ptr<RPGSprite>, rejects a missing or null one, and keeps it
 * weakly to avoid an ownership cycle.
 */
#include "flx/rpg/move/RPGMove.hpp"

#include "fl/lang/ProgrammingError.hpp"
#include "flx/rpg/RPGSprite.hpp"

namespace fl {

RPGMove::RPGMove(const Params& params) {
  const std::any* target = params.find("target");
  auto* sprite = target ? std::any_cast<std::shared_ptr<RPGSprite>>(target) : nullptr;
  if (!sprite || !*sprite) throw ProgrammingError("RPGMove: target required");
  target_ = *sprite;
}

}  // namespace fl
