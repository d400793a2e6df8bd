#pragma once
// Stores extra arguments with a function, for calls made later with none ("f, ..." in the game).
#include <utility>

namespace base {

template <typename F, typename... Args>
auto bindArgs(F f, Args... args) {
  return [f = std::move(f), ... args = std::move(args)]() mutable { return f(args...); };
}

}  // namespace base
