#pragma once
// An attribute value of a tile map: a number when its whole text reads as one (decimal with
// optional sign, fraction and exponent, or "0x" hexadecimal, white space around allowed), else its
// text. A text never equals a number.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fl {

using TMXValue = std::variant<double, std::string>;

// The text without white space (blanks, tabs, line and page breaks) at either end.
std::string_view trimTMXSpace(std::string_view s);
// The number the whole text reads as, if any.
std::optional<double> parseTMXNumber(std::string_view text);
TMXValue toTMXValue(std::string_view text);
// Numbers in their shortest form, texts as they are.
std::string tmxValueText(const TMXValue& value);

// Property name to text.
using TMXProperties = std::map<std::string, std::string>;

// Every attribute of an element under its own name.
class TMXAttributes {
 public:
  void set(const std::string& name, TMXValue value) { values_[name] = std::move(value); }
  const TMXValue* find(const std::string& name) const;
  // The attribute when it is a number, else the default.
  double number(const std::string& name, double fallback = 0) const;
  // The attribute as stored, or the default text when absent.
  TMXValue value(const std::string& name, const TMXValue& fallback = std::string()) const;
  const std::map<std::string, TMXValue>& all() const { return values_; }

 private:
  std::map<std::string, TMXValue> values_;
};

// Whether a declared grid of w × h cells stays within the limit (negative sides count as 0; each
// side within ±limit, so it converts to int safely).
bool withinTileLimit(double w, double h, size_t limit);

// The value under key, or none.
std::optional<std::string> findProperty(const TMXProperties& properties, const std::string& key);

}  // namespace fl
