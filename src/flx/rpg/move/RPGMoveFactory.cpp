/*
 * Maps move-type names to makers of move logics; RPGSprite::setMoveType is the caller that passes
 * itself as the target.
 */
#include "flx/rpg/move/RPGMoveFactory.hpp"

#include "flx/rpg/move/RPGRandomMove.hpp"

namespace fl {

const std::map<std::string, RPGMoveFactory::Maker>& RPGMoveFactory::MOVE_CLASSES() {
  // A new move type needs an entry here; without one createMove returns null.
  static const std::map<std::string, Maker> classes = {
      {"randomMove", [](const Params& p) { return std::make_shared<RPGRandomMove>(p); }}};
  return classes;
}

std::shared_ptr<RPGMove> RPGMoveFactory::createMove(const std::string& name, const Params& params) {
  auto it = MOVE_CLASSES().find(name);
  return it == MOVE_CLASSES().end() ? nullptr : it->second(params);
}

}  // namespace fl
