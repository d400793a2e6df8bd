/*
 * Turns the argument list into options, stopping at the first bad argument with one error line and
 * no options. World options are offered to their own reader first, and only what it declines is
 * matched here.
 */
#include "ScreenshotOptions.hpp"

#include "WorldArgs.hpp"

namespace vantor {
namespace {

ParsedOptions fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

ParsedOptions parseScreenshotOptions(const std::vector<std::string>& args) {
  ScreenshotOptions o;
  for (size_t i = 0; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (name == "--audit" || name == "--sheet") {
      (name == "--audit" ? o.audit : o.sheet) = true;
      // Cancels half of the loop's step of two: a flag at index 2 goes to 1, then 3. At index 0
      // the unsigned wrap is undone by the same addition.
      --i;  // a flag takes no value
      continue;
    }
    if (name.rfind("--", 0) != 0) return fail("unexpected argument '" + name + "'");
    if (i + 1 >= args.size()) return fail("option " + name + " needs a value");
    const std::string& value = args[i + 1];
    auto worldError = readWorldOption(name, value, o.world);
    // Three outcomes: no value means the option was taken, a non-empty text is its error, and an
    // empty text means the name is not a world option.
    if (!worldError) continue;
    if (!worldError->empty()) return fail(*worldError);
    if (name == "--scene") {
      o.scene = value;
    } else if (name == "--seconds") {
      if (!parseDecimal(value, o.seconds) || o.seconds < 0 || o.seconds > 3600)
        return fail("bad seconds '" + value + "' (0 to 3600)");
    } else if (name == "--out") {
      if (value.empty()) return fail("empty output file name");
      o.out = value;
    } else {
      return fail("unknown option " + name);
    }
  }
  if (o.audit && o.sheet) return fail("--audit and --sheet exclude each other");
  return {o, {}};
}

}  // namespace vantor
