#pragma once
// List operations on vectors (positions from 1): the search and membership ones are the table
// library's, with concatenation and reversal added.
#include <algorithm>
#include <vector>

#include "fl/lang/Table.hpp"

namespace fl::array {

using fl::table::indexOf;
using fl::table::insertElement;
using fl::table::removeElement;

// A new list of every list's elements, list after list.
template <typename T, typename... More>
std::vector<T> concat(const std::vector<T>& first, const More&... more) {
  std::vector<T> out = first;
  (out.insert(out.end(), more.begin(), more.end()), ...);
  return out;
}
template <typename T>
std::vector<T> concat() {
  return {};
}

template <typename T>
std::vector<T> reverse(const std::vector<T>& list) {
  return {list.rbegin(), list.rend()};
}

}  // namespace fl::array
