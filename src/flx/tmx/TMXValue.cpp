#include "flx/tmx/TMXValue.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace fl {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHex(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::optional<double> parseTMXNumber(std::string_view text) {
  std::string_view s = trimTMXSpace(text);
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    double v = 0;
    for (char c : body.substr(2)) {
      if (!isHex(c)) return std::nullopt;
      int d = isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
      v = v * 16 + d;
    }
    return negative ? -v : v;
  }
  // Decimal: digits, optional fraction, optional exponent; at least one mantissa digit.
  size_t i = 0, mantissaDigits = 0;
  while (i < body.size() && isDigit(body[i]))
    ++i, ++mantissaDigits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && isDigit(body[i]))
      ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < body.size() && isDigit(body[i]))
      ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ptr != body.data() + body.size()) return std::nullopt;
  (void)ec;  // out of range gives ±inf or 0 as a reader of numbers would
  return negative ? -v : v;
}

std::string_view trimTMXSpace(std::string_view s) {
  while (!s.empty() && isSpace(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back()))
    s.remove_suffix(1);
  return s;
}

TMXValue toTMXValue(std::string_view text) {
  if (auto n = parseTMXNumber(text)) return *n;
  return std::string(text);
}

std::string tmxValueText(const TMXValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(value));
  return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

const TMXValue* TMXAttributes::find(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

double TMXAttributes::number(const std::string& name, double fallback) const {
  const TMXValue* v = find(name);
  if (!v) return fallback;
  if (auto* d = std::get_if<double>(v)) return *d;
  return fallback;
}

TMXValue TMXAttributes::value(const std::string& name, const TMXValue& fallback) const {
  const TMXValue* v = find(name);
  return v ? *v : fallback;
}

bool withinTileLimit(double w, double h, size_t limit) {
  double l = static_cast<double>(limit);
  if (!(std::abs(w) <= l && std::abs(h) <= l)) return false;  // also false for NaN
  return std::max(w, 0.0) * std::max(h, 0.0) <= l;
}

std::optional<std::string> findProperty(const TMXProperties& properties, const std::string& key) {
  auto it = properties.find(key);
  if (it == properties.end()) return std::nullopt;
  return it->second;
}

}  // namespace fl
