#pragma once
// Array helpers of the utilities module.
#include <utility>
#include <vector>

#include "eng/core/Random.hpp"

namespace base {

// Shuffles in place and returns t: for i from n down to 2 a j in [1, i] is drawn from the engine's
// rules stream and elements i and j change places.
template <typename T>
std::vector<T>& shuffleArray(std::vector<T>& t) {
  for (int i = static_cast<int>(t.size()); i >= 2; --i) {
    int j = eng::random(eng::Stream::Rules).range(1, i);
    std::swap(t[i - 1], t[j - 1]);
  }
  return t;
}

// A new container with every key and value of t; shared values (pointers) stay shared.
template <typename T>
T clone(const T& t) {
  return t;
}

}  // namespace base
