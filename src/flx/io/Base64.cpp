/*
 * Decodes by shifting six bits per character into an accumulator and taking out a byte whenever
 * eight are ready, while a group counter checks length and padding.
 */
#include "flx/io/Base64.hpp"

namespace fl {
namespace {

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

}  // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  int group = 0;  // characters of the current 4-character group, padding included
  int padding = 0;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      // Padding only closes a group of 2 or 3 characters.
      if (group < 2) return std::nullopt;
      ++padding;
      if (++group == 4) group = 0;
      continue;
    }
    if (padding > 0) return std::nullopt;  // data after the padding
    int v = sextet(c);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // For "TWE=", T and W give 1238 in 12 bits; shifted right by 4 that is 77, and the low 4
      // bits wait for E.
      out.push_back(static_cast<uint8_t>((acc >> bits) & 0xff));
    }
    if (++group == 4) group = 0;
  }
  // Padding must complete its group, so "TQ=" fails while "TQ" passes; a lone last character holds
  // six bits, too few for a byte.
  if (padding > 0 ? group != 0 : group == 1) return std::nullopt;
  return out;
}

}  // namespace fl
