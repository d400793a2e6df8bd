#pragma once
// Reading the values of shape and fixture records (PhysicsData, FixtureParams).
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "fl/util/Params.hpp"

namespace fl::physics {

// The value of key when it is there and holds something (an empty value counts as absent).
const std::any* present(const Params& record, std::string_view key);
// The number under key; raises ProgrammingError naming it when absent or not a number.
double requiredNumber(const Params& record, std::string_view key);
// `shape` as a name ("rectangle", "circle"), when it is one.
std::optional<std::string> shapeName(const Params& record);
// `shape` as a list of coordinates, when it is one.
std::optional<std::vector<double>> shapeCoordinates(const Params& record);
// A point given as a record {x, y} or a list of two numbers.
eng::Vec2 pointFrom(const std::any& value, std::string_view key);

}  // namespace fl::physics
