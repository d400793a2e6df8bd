#pragma once
// The log lines about damaged saved files. A file is read several times a run (the menu asks
// whether a game can continue, then the game continues), so each kind of damage of one file is
// told once per run.
#include <string>

namespace shell {

// Logs `line` unless a line of this kind about this file was logged in this run. An empty line
// logs nothing and marks the kind as told (what follows from a line already logged).
void reportSavedFile(const std::string& path, const std::string& kind, const std::string& line);

}  // namespace shell
