#pragma once
// Resolves file names against an ordered list of search folders. Names are relative to the
// resource folder of the engine's environment (absolute paths stand as they are).
#include <optional>
#include <string>
#include <vector>

namespace fl {

class ResourceManager {
 public:
  // Appends a folder unless it is listed.
  void addPath(const std::string& dir);
  // The folder's former 1-based position, 0 when it was not listed.
  int removePath(const std::string& dir);
  void clearPaths() { paths_.clear(); }
  const std::vector<std::string>& paths() const { return paths_; }

  // First match wins: the name itself, each folder + "/" + name, then the default path untested.
  // Raises ProgrammingError "File not found error!" when nothing matches.
  std::string getFilePath(const std::string& fileName,
                          const std::optional<std::string>& defaultPath = std::nullopt) const;
  // The same resolution, nothing when nothing matches.
  std::optional<std::string> findFilePath(
      const std::string& fileName,
      const std::optional<std::string>& defaultPath = std::nullopt) const;
  // The whole content of the resolved file.
  std::string readFile(const std::string& fileName) const;

 private:
  std::vector<std::string> paths_;
};

// Where a resolved name lies on disk.
std::string diskPath(const std::string& resolved);

}  // namespace fl
