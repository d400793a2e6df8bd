/*
 * Raises ProgrammingError with the caller's wording for unfit numbers. The non-negative check runs
 * the finite one first, because NaN would pass v < 0 unnoticed.
 */
#include "flx/physics/PhysicsUnits.hpp"

#include <cmath>
#include <string>

#include "fl/lang/ProgrammingError.hpp"

namespace fl::physics {

void requireFinite(double v, std::string_view what) {
  if (!std::isfinite(v)) throw ProgrammingError(std::string(what) + " must be a finite number");
}

void requireNonNegative(double v, std::string_view what) {
  requireFinite(v, what);
  if (v < 0) throw ProgrammingError(std::string(what) + " must not be negative");
}

}  // namespace fl::physics
