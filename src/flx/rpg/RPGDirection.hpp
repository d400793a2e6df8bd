#pragma once
// The step directions of tile-map characters: a name, a cell offset and a walk animation.
#include <optional>
#include <string>
#include <string_view>

namespace fl {

struct RPGDirection {
  static constexpr const char* DIR_NONE = "none";
  static constexpr const char* DIR_LEFT = "left";
  static constexpr const char* DIR_UP = "up";
  static constexpr const char* DIR_RIGHT = "right";
  static constexpr const char* DIR_DOWN = "down";

  const char* name;
  int dx, dy;
  const char* anim;  // null for "none"

  // The direction of that name, if it is one.
  static std::optional<RPGDirection> find(std::string_view name);
};

}  // namespace fl
