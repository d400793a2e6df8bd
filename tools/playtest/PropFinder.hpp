#pragma once
// Finds what a player sees by name: the topmost visible prop among the layers on screen that has
// that name or shows the atlas frame of that name ("ARCADE-BUTTON.png"), and the window point at
// the centre of its bounds (its location when it has none).
#include <optional>
#include <string>

#include "eng/gfx/Geometry.hpp"

namespace vantor {

std::optional<eng::Vec2> windowCentreOfProp(const std::string& name);

}  // namespace vantor
