/*
 * Turns script text into commands sorted by step, or into a single error. Each line is split into
 * words on white space: the first is the step, the second picks the kind from kinds(), and
 * readArguments() checks the rest and fills the fields that kind uses. Parsing stops at the first
 * bad line.
 */
#include "PlayScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace vantor {
namespace {

using Kind = ScriptCommand::Kind;

// 2,160,000 steps, at 60 a second.
constexpr int kMaxStep = 60 * 60 * 60 * 10;  // ten hours of play

// The whole word must be the number: "12x" is refused, and so is a leading plus sign. For a
// double, "inf" and "nan" are refused too, which from_chars would accept.
template <typename T>
bool number(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return false;
  return ec == std::errc() && ptr == end;
}

const std::map<std::string, Kind>& kinds() {
  static const std::map<std::string, Kind> table = {
      {"down", Kind::Down},     {"move", Kind::Move},        {"up", Kind::Up},
      {"tap", Kind::Tap},       {"tap-prop", Kind::TapProp}, {"key", Kind::Key},
      {"close", Kind::Close},   {"shot", Kind::Shot},        {"bot", Kind::Bot},
      {"answer", Kind::Answer}, {"end", Kind::End}};
  return table;
}

// The arguments after the command word into `c`; an error text when they do not fit.
std::string readArguments(ScriptCommand& c, const std::vector<std::string>& args) {
  switch (c.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Tap:
      // The count is tested first, so args[0] and args[1] exist when they are read. A tap takes
      // exactly two arguments and keeps finger 1.
      if (args.size() < 2 || args.size() > (c.kind == Kind::Tap ? 2u : 3u) ||
          !number(args[0], c.x) || !number(args[1], c.y) ||
          (args.size() == 3 && (!number(args[2], c.finger) || c.finger < 1)))
        return "needs X Y" + std::string(c.kind == Kind::Tap ? "" : " [FINGER]");
      return {};
    case Kind::TapProp:
    case Kind::Shot:
      if (args.size() != 1 || args[0].empty()) return "needs one name";
      c.text = args[0];
      return {};
    case Kind::Key:
      // The word back leaves key at 0, which is why a typed code must be above 0.
      if (args.size() == 1 && args[0] == "back") return {};
      if (args.size() != 1 || !number(args[0], c.key) || c.key <= 0)
        return "needs back or a positive key code";
      return {};
    case Kind::Bot:
      if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "needs on or off";
      c.on = args[0] == "on";
      return {};
    case Kind::Answer:
      if (args.size() != 1 || (args[0] != "continue" && args[0] != "new-game"))
        return "needs continue or new-game";
      c.newGame = args[0] == "new-game";
      return {};
    case Kind::Close:
    case Kind::End:
      return args.empty() ? std::string() : "takes no arguments";
  }
  return "unknown command";
}

}  // namespace

ParsedScript parsePlayScript(const std::string& text) {
  ParsedScript result;
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    // The cut comes before the split into words, so a # inside a name ends the line there too.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;)
      w.push_back(word);
    if (w.empty()) continue;
    // Drops the commands read so far, so the caller gets either the whole script or an error.
    auto fail = [&](const std::string& why) {
      result.commands.clear();
      result.error = "line " + std::to_string(lineNo) + ": " + why;
      return result;
    };
    ScriptCommand c;
    c.line = lineNo;
    if (!number(w[0], c.step) || c.step < 0 || c.step > kMaxStep)
      return fail("a step number from 0 first");
    if (w.size() < 2) return fail("a command after the step");
    const auto kind = kinds().find(w[1]);
    if (kind == kinds().end()) return fail("unknown command '" + w[1] + "'");
    c.kind = kind->second;
    if (std::string why = readArguments(c, {w.begin() + 2, w.end()}); !why.empty())
      return fail(w[1] + " " + why);
    result.commands.push_back(std::move(c));
  }
  // Steps 30, 10, 30 become 10, 30, 30 with the two 30s in script order. An unstable sort could
  // swap them, and a down and an up of one step would trade places.
  std::stable_sort(result.commands.begin(), result.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.step < b.step; });
  return result;
}

}  // namespace vantor
