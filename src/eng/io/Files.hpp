#pragma once
// Whole-file reads and crash-safe writes. Failures are logged and reported as false / nullopt.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

bool fileExists(const std::string& path);

// What a bounded read of one file found.
struct FileRead {
  enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
  Status status = Status::Missing;
  std::string data;    // the whole file when Ok
  std::string reason;  // why not, for a log line (empty when Ok or Missing)
  bool ok() const { return status == Status::Ok; }
};
// Reads a regular file whole, logging nothing. Anything else at the path (a folder, a FIFO, a
// device) is refused without a blocking open, so a FIFO cannot hang the reader.
FileRead readRegularFile(const std::string& path, size_t maxBytes);
// The first `bytes` bytes of a regular file (fewer when it is shorter), through the same guard;
// TooLarge never applies.
FileRead readRegularFileStart(const std::string& path, size_t bytes);

// The whole file, or nullopt when it is missing, not a regular file, unreadable or longer than
// maxBytes; every failure but a missing file is logged.
std::optional<std::string> readFile(const std::string& path, size_t maxBytes = 16u << 20);

// Where writeFileAtomic keeps the previous copy of `path`.
std::string backupPathFor(const std::string& path);
// Where writeFileAtomic writes before the rename.
std::string tempPathFor(const std::string& path);

// The first of the paths a save of `path` uses that something stands at which no save can get
// past: other than a regular file at the file or its backup (a folder, a FIFO...), a folder at the
// temporary file (anything else there is removed). Empty when none does.
std::string saveBlocker(const std::string& path);

// Replaces the file so that an interruption at any point leaves a readable copy: the data goes to a
// temporary file created afresh in the same folder, never through a link (flushed and synced),
// the current file becomes the backup, and
// the temporary file is renamed over. False (logged) when any step fails or saveBlocker names a
// path; the old file then stays and no temporary file is left behind.
bool writeFileAtomic(const std::string& path, std::string_view data);

}  // namespace eng
