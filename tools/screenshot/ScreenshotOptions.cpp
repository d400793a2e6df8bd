#include "ScreenshotOptions.hpp"

#include <charconv>
#include <cmath>

namespace vantor {
namespace {

template <typename T>
bool parseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool parseScreen(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= 8192 && h <= 8192;
}

ParsedOptions fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

ParsedOptions parseScreenshotOptions(const std::vector<std::string>& args) {
  ScreenshotOptions o;
  for (size_t i = 0; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (name.rfind("--", 0) != 0) return fail("unexpected argument '" + name + "'");
    if (i + 1 >= args.size()) return fail("option " + name + " needs a value");
    const std::string& value = args[i + 1];
    if (name == "--game") {
      if (value != "swap" && value != "slider")
        return fail("unknown game '" + value + "' (swap or slider)");
      o.world.engineType = value;
    } else if (name == "--os") {
      if (value != "iOS" && value != "Android" && value != "Linux")
        return fail("unknown OS '" + value + "' (iOS, Android or Linux)");
      o.world.osBrand = value;
    } else if (name == "--screen") {
      if (!parseScreen(value, o.world.screenWidth, o.world.screenHeight))
        return fail("bad screen size '" + value + "' (WxH, such as 768x1024)");
    } else if (name == "--scene") {
      o.scene = value;
    } else if (name == "--seconds") {
      if (!parseNumber(value, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0 ||
          o.seconds > 3600)
        return fail("bad seconds '" + value + "' (0 to 3600)");
    } else if (name == "--seed") {
      if (!parseNumber(value, o.world.seed)) return fail("bad seed '" + value + "'");
    } else if (name == "--out") {
      if (value.empty()) return fail("empty output file name");
      o.out = value;
    } else {
      return fail("unknown option " + name);
    }
  }
  return {o, {}};
}

}  // namespace vantor
