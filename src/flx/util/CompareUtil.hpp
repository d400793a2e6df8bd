#pragma once
// Named comparisons: compare(a, b, "GT") and its siblings, or a comparison given as a function.
#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "fl/lang/ProgrammingError.hpp"

namespace fl::CompareUtil {

inline const std::string EQ = "EQ";
inline const std::string NE = "NE";
inline const std::string LT = "LT";
inline const std::string LE = "LE";
inline const std::string GT = "GT";
inline const std::string GE = "GE";

template <typename A, typename B>
bool compareEQ(const A& a, const B& b) {
  return a == b;
}
template <typename A, typename B>
bool compareNE(const A& a, const B& b) {
  return a != b;
}
template <typename A, typename B>
bool compareLT(const A& a, const B& b) {
  return a < b;
}
template <typename A, typename B>
bool compareLE(const A& a, const B& b) {
  return a <= b;
}
template <typename A, typename B>
bool compareGT(const A& a, const B& b) {
  return b < a;
}
template <typename A, typename B>
bool compareGE(const A& a, const B& b) {
  return b <= a;
}

template <typename A, typename B>
using Comparison = std::variant<std::string, std::function<bool(const A&, const B&)>>;

// One of the six names (EQ when not given) or a function of a and b; raises ProgrammingError for
// any other name.
template <typename A, typename B>
bool compare(const A& a, const B& b,
             const std::type_identity_t<Comparison<A, B>>& comparison = EQ) {
  if (const auto* f = std::get_if<1>(&comparison)) return (*f)(a, b);
  const std::string& name = std::get<0>(comparison);
  if (name == EQ) return compareEQ(a, b);
  if (name == NE) return compareNE(a, b);
  if (name == LT) return compareLT(a, b);
  if (name == LE) return compareLE(a, b);
  if (name == GT) return compareGT(a, b);
  if (name == GE) return compareGE(a, b);
  throw ProgrammingError("no comparison named " + name);
}

}  // namespace fl::CompareUtil
