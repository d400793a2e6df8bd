#pragma once
// The command-line options that choose the game and the device, shared by the headless tools:
// --game swap|slider, --os iOS|Android|Linux, --screen WxH, --seed N.
#include <optional>
#include <string>

#include "HeadlessWorld.hpp"

namespace vantor {

// Sets the option when `name` is one of them: none when it was taken, else an error line; an
// unknown name gives an empty error (the caller's own options come next).
std::optional<std::string> readWorldOption(const std::string& name, const std::string& value,
                                           WorldOptions& world);

// Parses a whole number or a finite decimal; false on anything else.
bool parseWhole(const std::string& text, long long& value);
bool parseDecimal(const std::string& text, double& value);

inline constexpr const char* WORLD_USAGE =
    "[--game swap|slider] [--os iOS|Android|Linux] [--screen WxH] [--seed N]";

}  // namespace vantor
