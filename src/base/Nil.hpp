#pragma once
// What counts as "nothing" for the game's containers: a null pointer-like value or an empty
// optional. Other values are never nil.
#include <optional>
#include <type_traits>

namespace base {

template <typename T>
bool isNil(const T& v) {
  if constexpr (requires { v == nullptr; }) {
    return v == nullptr;
  } else if constexpr (requires { v.has_value(); }) {
    return !v.has_value();
  } else {
    return false;
  }
}

}  // namespace base
