#pragma once
// Makes move logics by move-type name ("randomMove"); other names have no logic.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "flx/rpg/move/RPGMove.hpp"

namespace fl {

class RPGMoveFactory {
 public:
  using Maker = std::function<std::shared_ptr<RPGMove>(const Params&)>;
  static const std::map<std::string, Maker>& MOVE_CLASSES();
  // A new logic of the name's class made with the params; none for a name not listed.
  static std::shared_ptr<RPGMove> createMove(const std::string& name, const Params& params);
};

}  // namespace fl
