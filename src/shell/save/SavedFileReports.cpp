/*
 * Logs a line once per pair of path and kind, remembering told pairs in the shell globals.
 */
#include "shell/save/SavedFileReports.hpp"

#include "eng/core/Log.hpp"
#include "shell/ShellGlobals.hpp"

namespace shell {

void reportSavedFile(const std::string& path, const std::string& kind, const std::string& line) {
  if (shellGlobals().reportedSavedFiles.insert(path + '\n' + kind).second && !line.empty()) {
    eng::log(line);
  }
}

}  // namespace shell
