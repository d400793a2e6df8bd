/*
 * Stores parameters in a vector searched from the front, which preserves insertion order.
 */
#include "fl/util/Params.hpp"

#include <algorithm>

namespace fl {

void Params::set(std::string_view key, std::any value) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [key](const Entry& e) { return e.first == key; });
  if (it != entries_.end()) {
    // Setting a to 3 in {a: 1, b: 2} gives {a: 3, b: 2}.
    it->second = std::move(value);
  } else {
    entries_.emplace_back(std::string(key), std::move(value));
  }
}

// The pointer refers into the vector, so adding or erasing an entry can invalidate it.
const std::any* Params::find(std::string_view key) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [key](const Entry& e) { return e.first == key; });
  return it == entries_.end() ? nullptr : &it->second;
}

bool Params::erase(std::string_view key) {
  return std::erase_if(entries_, [key](const Entry& e) { return e.first == key; }) > 0;
}

}  // namespace fl
