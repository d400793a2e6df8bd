/*
 * Reads loosely typed record values by testing which type each std::any holds. The readers go
 * through present(), so a key with an empty value acts like a missing one; pointFrom gets there
 * through requiredNumber when given a record.
 */
#include "flx/physics/PhysicsRecords.hpp"

#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ParamValues.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl::physics {

const std::any* present(const Params& record, std::string_view key) {
  const std::any* value = record.find(key);
  return value && value->has_value() ? value : nullptr;
}

double requiredNumber(const Params& record, std::string_view key) {
  const std::any* value = present(record, key);
  if (!value) throw ProgrammingError("the record lacks \"" + std::string(key) + "\"");
  return valueAs<double>(*value, key);
}

// any_cast matches the exact type, so a string literal stored as const char* needs its own test. A
// shape of another type gives nullopt rather than an error, which lets a caller try
// shapeCoordinates next.
std::optional<std::string> shapeName(const Params& record) {
  const std::any* shape = present(record, "shape");
  if (!shape) return std::nullopt;
  if (const auto* s = std::any_cast<std::string>(shape)) return *s;
  if (const auto* c = std::any_cast<const char*>(shape)) return std::string(*c);
  return std::nullopt;
}

std::optional<std::vector<double>> shapeCoordinates(const Params& record) {
  const std::any* shape = present(record, "shape");
  if (!shape) return std::nullopt;
  if (const auto* v = std::any_cast<std::vector<double>>(shape)) return *v;
  if (std::any_cast<List>(shape)) return numbersFrom(*shape, "shape", 0);
  return std::nullopt;
}

eng::Vec2 pointFrom(const std::any& value, std::string_view key) {
  if (const auto* p = std::any_cast<Params>(&value))
    return {requiredNumber(*p, "x"), requiredNumber(*p, "y")};
  // Asking for 2 numbers is what allows xy[0] and xy[1] to be read unchecked.
  auto xy = numbersFrom(value, key, 2);
  return {xy[0], xy[1]};
}

}  // namespace fl::physics
