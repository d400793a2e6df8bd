/*
 * Checks the saves folder in two steps that report in text instead of throwing on a bad path: one
 * makes sure the folder exists, the other lists the entries that cannot serve as files.
 */
#include "SavesFolder.hpp"

#include <algorithm>

namespace vantor {
namespace {

namespace fs = std::filesystem;

std::string kindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::not_found:
      return "nothing";
    default:
      return "something other than a file";
  }
}

}  // namespace

std::string prepareSavesFolder(const fs::path& dir) {
  std::error_code ec;
  // The first test does not follow links and the second does, so a link to a folder passes and a
  // dangling link is refused here.
  if (fs::exists(fs::symlink_status(dir, ec)) && !fs::is_directory(dir, ec))
    return "the saves folder " + dir.string() + " is not a folder";
  fs::create_directories(dir, ec);
  if (ec) return "cannot make the saves folder " + dir.string() + ": " + ec.message();
  return {};
}

std::vector<std::string> unusableSavedFiles(const fs::path& dir) {
  std::vector<std::string> lines;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code statusError;
    // Follows links, so a link to a regular file is skipped below, while one to a missing target
    // reads "a.sav is a link to nothing: not used".
    const fs::file_status target = fs::status(entry.path(), statusError);
    if (fs::is_regular_file(target)) continue;
    const bool link = fs::is_symlink(entry.symlink_status(statusError));
    lines.push_back(entry.path().filename().string() + " is " + (link ? "a link to " : "") +
                    kindOf(target.type()) + ": not used");
  }
  // Directory iteration has no fixed order; sorting keeps the log the same from run to run.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace vantor
