#pragma once
// The screenshot tool's command line: which game, device and scene, how long the clock runs
// before the picture, and where it goes.
#include <optional>
#include <string>
#include <vector>

#include "HeadlessWorld.hpp"

namespace vantor {

struct ScreenshotOptions {
  WorldOptions world;
  std::string scene = "board";  // see SCREENSHOT_USAGE
  double seconds = 5;
  std::string out = "screenshot.png";
  bool audit = false;  // print the layout audit's findings instead of a picture
  bool sheet = false;  // every scene of the game in one picture
};

struct ParsedOptions {
  std::optional<ScreenshotOptions> options;  // none on an error
  std::string error;                         // one line
};

// Options as "--name value" pairs: --game swap|slider, --os iOS|Android|Linux, --screen WxH,
// --scene NAME (or "all"), --seconds S, --seed N, --out FILE; and the flags --audit and --sheet.
// The scene name is not checked here.
ParsedOptions parseScreenshotOptions(const std::vector<std::string>& args);

inline constexpr const char* SCREENSHOT_USAGE =
    "usage: screenshot [--game swap|slider] [--os iOS|Android|Linux] [--screen WxH] "
    "[--scene "
    "splash|menu|play|play-zen|play-panic|pause|gameover|options|credits|help|reward|newgame|"
    "message|board] "
    "[--seconds S] [--seed N] [--out FILE.png] [--audit] [--sheet]\n"
    "  the scene is reached from a fresh start as a player reaches it, then the clock runs S "
    "seconds more (default 5; board: a bare dealt board); Linux lays out as the desktop, 768x1024 "
    "whatever --screen says\n"
    "  --audit: one line per layout finding of the scene (--scene all: of every scene), exit 1 "
    "when there is any; --sheet: every scene of the game side by side in one PNG";

}  // namespace vantor
