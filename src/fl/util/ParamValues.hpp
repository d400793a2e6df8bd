#pragma once
// Reading parameter values that stand for several numbers ({x, y}, {r, g, b, a}), and registering
// setters over them.
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fl/util/PropertyRegistry.hpp"
#include "fl/util/PropertyUtil.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

// The numbers of a List, or the one number given; raises when there are fewer than `least`.
std::vector<double> numbersFrom(const std::any& value, std::string_view key, size_t least);
// The n-th number when present.
inline std::optional<double> numberAt(const std::vector<double>& v, size_t n) {
  return n < v.size() ? std::optional<double>(v[n]) : std::nullopt;
}

// The setter of `key` over at least `least` numbers: f(object, numbers).
template <typename T, typename F>
void addNumbersSetter(PropertyRegistry& reg, const std::string& key, size_t least, F f) {
  reg.addSetterFunction<T>(
      PropertyUtil::getSetterName(key),
      [key, least, f](T& o, const std::any& v) { f(o, numbersFrom(v, key, least)); });
}

// The setter of `key` over one value of type V: f(object, value).
template <typename T, typename V, typename F>
void addValueSetter(PropertyRegistry& reg, const std::string& key, F f) {
  reg.addSetterFunction<T>(PropertyUtil::getSetterName(key),
                           [key, f](T& o, const std::any& v) { f(o, valueAs<V>(v, key)); });
}

}  // namespace fl
