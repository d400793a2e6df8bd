#pragma once
// Reads a parameter value as the type a setter takes: any arithmetic value as a number, a C string
// as a text, an absent value as an empty optional. Anything else must hold exactly that type.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "fl/lang/ProgrammingError.hpp"

namespace fl {

namespace detail {
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename N>
bool numberFrom(const std::any& v, N& out) {
  auto take = [&]<typename S>(S*) {
    if (const S* p = std::any_cast<S>(&v)) {
      out = static_cast<N>(*p);
      return true;
    }
    return false;
  };
  return take((double*)nullptr) || take((int*)nullptr) || take((float*)nullptr) ||
         take((long*)nullptr) || take((long long*)nullptr) || take((unsigned*)nullptr) ||
         take((unsigned long*)nullptr) || take((int64_t*)nullptr) || take((short*)nullptr);
}

[[noreturn]] inline void wrongValue(std::string_view key) {
  throw ProgrammingError("wrong value type for \"" + std::string(key) + "\"");
}
}  // namespace detail

template <typename A, typename T = std::remove_cvref_t<A>>
T valueAs(const std::any& v, std::string_view key) {
  if constexpr (std::is_same_v<T, std::any>) {
    return v;
  } else if constexpr (detail::IsOptional<T>::value) {
    if (!v.has_value()) return std::nullopt;
    return valueAs<typename T::value_type>(v, key);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (const bool* b = std::any_cast<bool>(&v)) return *b;
    detail::wrongValue(key);
  } else if constexpr (std::is_arithmetic_v<T>) {
    T out{};
    if (detail::numberFrom(v, out)) return out;
    detail::wrongValue(key);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* c = std::any_cast<const char*>(&v)) return std::string(*c);
    detail::wrongValue(key);
  } else {
    if (const T* p = std::any_cast<T>(&v)) return *p;
    detail::wrongValue(key);
  }
}

}  // namespace fl
