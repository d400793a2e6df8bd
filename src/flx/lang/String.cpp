/*
 * Text helpers that build on two routines: parseNumber, which decides what counts as a number, and
 * split, which cuts at a plain delimiter. toNumber wraps the first and keeps the text when there
 * is no number; toTable and the converting split run pieces through it. The functions share no
 * state, and bad input either raises ProgrammingError or, in the number parsers, comes back as an
 * empty optional.
 */
#include "flx/lang/String.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fl/lang/ProgrammingError.hpp"

namespace fl::string {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The sum is kept in a double, so a long digit string loses low digits beyond 2^53 instead of
// wrapping. "1F" gives 1 * 16 + 15 = 31.
std::optional<double> parseHex(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  double value = 0;
  for (char c : digits) {
    int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + d;
  }
  return negative ? -value : value;
}

// digits [. digits] [e [sign] digits], at least one digit before the exponent.
bool isDecimal(std::string_view s) {
  size_t i = 0, mantissa = 0;
  while (i < s.size() && isDigit(s[i]))
    ++i, ++mantissa;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i]))
      ++i, ++mantissa;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "e5" do
  // not.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < s.size() && isDigit(s[i]))
      ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == s.size();
}

// At most 14 significant digits, so 0.1 + 0.2 reads "0.3"; from 1e14 up the text takes exponent
// form.
std::string numberText(double n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", n);
  return buf;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  std::string_view s = trimmed(text);
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // A bare "0x" is too short for this branch and then fails the decimal check. One sign has been
  // removed at most, so "+-5" fails there too.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
    return parseHex(body.substr(2), negative);
  if (!isDecimal(body)) return std::nullopt;
  // The text is plain decimal here, which strtod reads the same in every locale we run in.
  std::string copy(s);
  // strtod needs the terminating zero a view lacks, and gets the sign along with the digits. A
  // huge exponent such as "1e999" passes the check and yields infinity, so callers that need a
  // finite value must test for it.
  return std::strtod(copy.c_str(), nullptr);
}

TextOrNumber toNumber(std::string_view text) {
  if (auto n = parseNumber(text)) return *n;
  return std::string(text);
}

std::string fromNumberWithZeros(double number, int length) {
  std::string text = numberText(number);
  // The size is compared as an int so that a negative length adds nothing. -5 with length 4
  // becomes "00-5".
  if (static_cast<int>(text.size()) < length) text.insert(0, length - text.size(), '0');
  return text;
}

std::array<double, 3> hexToRGB(std::string_view text) {
  if (text.size() < 7) throw ProgrammingError("not a colour text: " + std::string(text));
  std::array<double, 3> rgb{};
  for (int i = 0; i < 3; ++i) {
    // Pairs start at indexes 1, 3 and 5; "#FF8000" gives 1, 128 / 255 and 0. Characters after the
    // seventh are ignored.
    int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) throw ProgrammingError("not a colour text: " + std::string(text));
    rgb[i] = (hi * 16 + lo) / 255.0;
  }
  return rgb;
}

// The result is never empty: an empty text gives one empty piece, and "a,,b" gives "a", "" and
// "b".
std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  if (delimiter.empty()) throw ProgrammingError("split needs a delimiter");
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t at; (at = text.find(delimiter, from)) != std::string_view::npos;
       from = at + delimiter.size())
    pieces.emplace_back(text.substr(from, at - from));
  pieces.emplace_back(text.substr(from));
  return pieces;
}

std::vector<TextOrNumber> split(std::string_view text, std::string_view delimiter, bool convert) {
  std::vector<TextOrNumber> out;
  for (auto& piece : split(text, delimiter))
    out.push_back(convert ? toNumber(piece) : TextOrNumber(std::move(piece)));
  return out;
}

std::map<std::string, TextOrNumber> toTable(std::string_view text, std::string_view delimiter) {
  std::map<std::string, TextOrNumber> table;
  for (const auto& item : split(text, delimiter)) {
    auto parts = split(item, ":");
    // "a:1" stores 1 under "a"; "a" and "a:1:2" split into one and three parts and are dropped.
    if (parts.size() == 2) table[parts[0]] = toNumber(parts[1]);
  }
  return table;
}

std::string splitToLines(std::string_view text, int lines, std::string_view mark) {
  auto words = split(text, " ");
  const int count = static_cast<int>(words.size());
  // split returns at least one word, so count is 1 or more and the clamp bounds are in order.
  lines = std::clamp(lines, 1, count);
  // Rounded up so the words fit in the lines asked for: 5 words in 2 lines give 3 per line, "a b
  // c#d e ". It can use fewer lines: 5 words in 4 lines give 2 per line, so 3 lines.
  const int perLine = (count + lines - 1) / lines;
  std::string out;
  for (int i = 1; i <= count; ++i) {
    out += words[i - 1];
    if (i % perLine == 0 && i != count) {
      out += mark;
    } else {
      out += ' ';
    }
  }
  return out;
}

}  // namespace fl::string
