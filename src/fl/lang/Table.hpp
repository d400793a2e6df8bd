#pragma once
// The framework's additions to the table library, over std containers: arrays are vectors
// (positions from 1), tables are maps. Maps copy deeply by value already; shared values stay
// shared, as a shallow copy shares them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "eng/core/Log.hpp"

namespace fl::table {

// Position from 1 of the first element equal to value; 0 when absent.
template <typename T, typename V>
int indexOf(const std::vector<T>& array, const V& value) {
  auto it = std::find(array.begin(), array.end(), value);
  return it == array.end() ? 0 : static_cast<int>(it - array.begin()) + 1;
}

// Appends o unless present; true when appended.
template <typename T>
bool insertElement(std::vector<T>& array, const T& o) {
  if (indexOf(array, o) != 0) return false;
  array.push_back(o);
  return true;
}

// Removes the first occurrence of o; its former position, 0 when absent.
template <typename T>
int removeElement(std::vector<T>& array, const T& o) {
  int i = indexOf(array, o);
  if (i != 0) array.erase(array.begin() + (i - 1));
  return i;
}

// Some key whose value equals value.
template <typename Map, typename V>
std::optional<typename Map::key_type> keyOf(const Map& tbl, const V& value) {
  for (const auto& [k, v] : tbl) {
    if (v == value) return k;
  }
  return std::nullopt;
}

// Copies every key of src into dest and returns dest.
template <typename Map>
Map& copy(const Map& src, Map& dest) {
  for (const auto& [k, v] : src)
    dest[k] = v;
  return dest;
}

// Copies each key of src that dest does not have.
template <typename Map>
void extend(const Map& src, Map& dest) {
  for (const auto& [k, v] : src)
    dest.try_emplace(k, v);
}

// Copies every key of src into dest; with onlyExistingKeys only the keys dest already has.
template <typename Map>
void override(const Map& src, Map& dest, bool onlyExistingKeys = false) {
  for (const auto& [k, v] : src) {
    if (!onlyExistingKeys || dest.contains(k)) dest[k] = v;
  }
}

// Adds the entries of ext that src lacks; a clash is reported and src keeps its value.
template <typename Map>
void decorate(Map& src, const Map& ext) {
  for (const auto& [k, v] : ext) {
    if (!src.try_emplace(k, v).second) {
      eng::log("ERROR (table.decorate): Extension failed because key ", k, " exists.");
    }
  }
}

template <typename Map>
void decorate(Map& src, const typename Map::key_type& name, const typename Map::mapped_type& f) {
  decorate(src, Map{{name, f}});
}

}  // namespace fl::table
