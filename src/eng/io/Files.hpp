#pragma once
// Whole-file reads and crash-safe writes. Failures are logged and reported as false / nullopt.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

bool fileExists(const std::string& path);

// The whole file, or nullopt when it is missing, unreadable or longer than maxBytes.
std::optional<std::string> readFile(const std::string& path, size_t maxBytes = 16u << 20);

// Where writeFileAtomic keeps the previous copy of `path`.
std::string backupPathFor(const std::string& path);
// Where writeFileAtomic writes before the rename.
std::string tempPathFor(const std::string& path);

// Replaces the file so that an interruption at any point leaves a readable copy: the data goes to a
// temporary file in the same folder (flushed and synced), the current file becomes the backup, and
// the temporary file is renamed over. False (logged) when any step fails; the old file then stays.
bool writeFileAtomic(const std::string& path, std::string_view data);

}  // namespace eng
