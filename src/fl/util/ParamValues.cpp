/*
 * Turns a list or a single number into a vector of doubles and enforces a minimum count.
 */
#include "fl/util/ParamValues.hpp"

#include <string>

#include "fl/util/Params.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

std::vector<double> numbersFrom(const std::any& value, std::string_view key, size_t least) {
  std::vector<double> out;
  if (const List* list = std::any_cast<List>(&value)) {
    for (const auto& item : *list)
      out.push_back(valueAs<double>(item, key));
  } else {
    out.push_back(valueAs<double>(value, key));
  }
  // A lone 5 yields one number, so it fails when least is 2.
  if (out.size() < least) {
    throw ProgrammingError("too few numbers for \"" + std::string(key) + "\"");
  }
  return out;
}

}  // namespace fl
