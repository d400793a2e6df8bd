#pragma once
// Cuts a simple polygon outline into triangles by ear clipping.
#include <optional>
#include <vector>

#include "eng/gfx/Geometry.hpp"

namespace fl::Triangulation {

// Three points per triangle, in the order the triangles were cut; an outline of fewer than three
// points gives none. Nothing (with an error line logged) when the outline cannot be cut: points on
// one line, or an outline that crosses itself.
std::optional<std::vector<eng::Vec2>> process(const std::vector<eng::Vec2>& outline);

}  // namespace fl::Triangulation
