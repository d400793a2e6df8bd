#pragma once
// Finds what a player sees by name: the topmost visible prop of that name among the layers on
// screen, and the window point at the centre of its bounds (its location when it has none).
#include <optional>
#include <string>

#include "eng/gfx/Geometry.hpp"

namespace vantor {

std::optional<eng::Vec2> windowCentreOfProp(const std::string& name);

}  // namespace vantor
