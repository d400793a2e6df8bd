/*
 * Finds a direction by exact, case-sensitive name in a fixed table; y grows downward, so "up" is
 * (0, -1) and "down" is (0, 1).
 */
#include "flx/rpg/RPGDirection.hpp"

namespace fl {

std::optional<RPGDirection> RPGDirection::find(std::string_view name) {
  static constexpr RPGDirection table[] = {{DIR_NONE, 0, 0, nullptr},
                                           {DIR_LEFT, -1, 0, "walkLeft"},
                                           {DIR_UP, 0, -1, "walkUp"},
                                           {DIR_RIGHT, 1, 0, "walkRight"},
                                           {DIR_DOWN, 0, 1, "walkDown"}};
  for (const auto& d : table)
    if (name == d.name) return d;
  // An empty result means an unknown name, distinct from "none", which is found with a zero
  // offset.
  return std::nullopt;
}

}  // namespace fl
