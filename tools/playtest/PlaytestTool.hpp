#pragma once
// The playtest tool's entry: boots the whole program headless for a game and device, replays the
// input script and prints the run log. Errors are one line on `err`; the answer is the exit status
// (0 when the script ran through, 1 when a command could not be done, 2 on bad arguments).
#include <ostream>
#include <string>
#include <vector>

namespace vantor {

// `args` without the program name.
int runPlaytestTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// VANTOR_ASSET_DIR when set, else the assets of the build tree the tools were built in.
std::string toolAssetDir();

inline constexpr const char* PLAYTEST_USAGE =
    "usage: playtest [--game swap|slider] [--os iOS|Android|Linux] [--screen WxH] [--seed N] "
    "[--script FILE|-] [--steps N] [--bot] [--saves DIR] [--sound]\n"
    "  --script  the input script (see tools/playtest/PlayScript.hpp; '-' reads standard input)\n"
    "  --steps   stop after N engine steps (default: after the script's last line)\n"
    "  --bot     the bot plays the hinted move from the start\n"
    "  --saves   the game keeps its saved files in DIR, as it finds it (a later run continues)\n"
    "  --sound   play sound through SDL's audio driver instead of recording it";

}  // namespace vantor
