#pragma once
// UTF-8 encoding of one code point (text escapes, glyph rendering).
#include <cstdint>
#include <string>

namespace eng {

void appendUtf8(std::string& out, uint32_t codePoint);

inline std::string encodeUtf8(uint32_t codePoint) {
  std::string out;
  appendUtf8(out, codePoint);
  return out;
}

}  // namespace eng
