/*
 * Turns option texts into numbers and fields of WorldOptions. Every number goes through
 * parseNumber, which accepts a text only as a whole, and readWorldOption picks the check by the
 * option's name.
 */
#include "WorldArgs.hpp"

#include <charconv>
#include <cmath>

namespace vantor {
namespace {

// from_chars skips no blanks and takes no plus sign, and it fails on an empty or overflowing text.
// The end test refuses leftovers: "12x" stops at the x. The value may be written even then, so
// read it only after true.
template <typename T>
bool parseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool parseScreen(const std::string& text, int& w, int& h) {
  // Splits at the first x: "768x1024" gives 768 and 1024, while "768x1024x2" fails on its second
  // part.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

bool parseWhole(const std::string& text, long long& value) {
  return parseNumber(text, value);
}

bool parseDecimal(const std::string& text, double& value) {
  // from_chars also reads "inf" and "nan", which the finite test refuses.
  return parseNumber(text, value) && std::isfinite(value);
}

std::optional<std::string> readWorldOption(const std::string& name, const std::string& value,
                                           WorldOptions& world) {
  if (name == "--game") {
    if (value != "swap" && value != "slider")
      return "unknown game '" + value + "' (swap or slider)";
    world.engineType = value;
  } else if (name == "--os") {
    if (value != "iOS" && value != "Android" && value != "Linux")
      return "unknown OS '" + value + "' (iOS, Android or Linux)";
    world.osBrand = value;
  } else if (name == "--screen") {
    if (!parseScreen(value, world.screenWidth, world.screenHeight))
      return "bad screen size '" + value + "' (WxH, such as 768x1024)";
  } else if (name == "--seed") {
    if (!parseNumber(value, world.seed)) return "bad seed '" + value + "'";
  } else {
    return std::string();
  }
  return std::nullopt;
}

}  // namespace vantor
