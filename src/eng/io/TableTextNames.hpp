#pragma once
// Names as the table text spells them, shared by its reader and writer.
#include <array>
#include <string_view>

namespace eng::tabletext {

inline bool isNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

inline bool isReservedWord(std::string_view s) {
  static constexpr std::array<std::string_view, 22> words = {
      "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
      "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
      "repeat",   "return", "then", "true", "until",  "while"};
  for (auto w : words) {
    if (w == s) return true;
  }
  return false;
}

// A plain name usable as `name = v`.
inline bool isName(std::string_view s) {
  if (s.empty() || !isNameStart(s[0])) return false;
  for (char c : s) {
    if (!isNameStart(c) && !isDigit(c)) return false;
  }
  return !isReservedWord(s);
}

}  // namespace eng::tabletext
