#pragma once
// The files the running game opens, checked once before the window opens: a missing or unreadable
// one ends the program with a line naming it, rather than a crash or an empty window later.
#include <optional>
#include <string>
#include <vector>

namespace app {

// Relative to the resource directory, for the running game and device class (after the device
// profile): the splash, the catalogue's atlases, sheets and font, the backgrounds, the fonts and
// the sounds.
std::vector<std::string> startupAssetFiles();

// The first of those that is missing, not a file, empty or cannot be read; none when all are.
std::optional<std::string> firstUnreadableAsset();

}  // namespace app
