/*
 * Turns attribute text into a number or a string and back, and looks values up by name. Parsing
 * decides the stored type once, so the later getters only test which alternative is held and never
 * parse again. Lookups go through find, so asking for a missing name does not create it.
 */
#include "flx/tmx/TMXValue.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "flx/lang/String.hpp"

namespace fl {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// The same grammar as the framework's number reader, whose reading this takes.
std::optional<double> parseTMXNumber(std::string_view text) {
  return string::parseNumber(text);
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
  // A double's shortest form takes at most 24 characters, so 64 leave ample room.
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
  // A stored text gives the fallback too, just as a missing attribute does.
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
  // With a limit of 100, 20 × 6 gives 120 and fails, while -5 × 50 counts as 0 and passes.
  return std::max(w, 0.0) * std::max(h, 0.0) <= l;
}

std::optional<std::string> findProperty(const TMXProperties& properties, const std::string& key) {
  auto it = properties.find(key);
  if (it == properties.end()) return std::nullopt;
  return it->second;
}

}  // namespace fl
