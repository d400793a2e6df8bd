/*
 * Finds a file by testing its name as given, then under each search folder in the order they were
 * added. findFilePath does the search, getFilePath turns an empty result into an exception, and
 * readFile builds on that to load the content.
 */
#include "fl/manager/ResourceManager.hpp"

#include <algorithm>

#include "eng/io/Files.hpp"
#include "eng/io/Paths.hpp"
#include "fl/lang/ProgrammingError.hpp"

namespace fl {

std::string diskPath(const std::string& resolved) {
  return eng::resourcePath(resolved);
}

void ResourceManager::addPath(const std::string& dir) {
  if (std::find(paths_.begin(), paths_.end(), dir) == paths_.end()) paths_.push_back(dir);
}

int ResourceManager::removePath(const std::string& dir) {
  auto it = std::find(paths_.begin(), paths_.end(), dir);
  if (it == paths_.end()) return 0;
  // Counted from 1 so that 0 can mean absent: removing the second of three folders gives 2.
  int position = static_cast<int>(it - paths_.begin()) + 1;
  paths_.erase(it);
  return position;
}

std::optional<std::string> ResourceManager::findFilePath(
    const std::string& fileName, const std::optional<std::string>& defaultPath) const {
  // diskPath serves only the test; the returned name stays unconverted, so a caller must pass it
  // through diskPath before opening the file, as readFile does.
  if (eng::fileExists(diskPath(fileName))) return fileName;
  for (const auto& dir : paths_) {
    std::string candidate = dir + "/" + fileName;
    if (eng::fileExists(diskPath(candidate))) return candidate;
  }
  return defaultPath;
}

std::string ResourceManager::getFilePath(const std::string& fileName,
                                         const std::optional<std::string>& defaultPath) const {
  if (auto found = findFilePath(fileName, defaultPath)) return *found;
  throw ProgrammingError("File not found error!");
}

std::string ResourceManager::readFile(const std::string& fileName) const {
  std::string path = getFilePath(fileName);
  auto content = eng::readFile(diskPath(path));
  // A file that was found can still fail to read, which raises a different message from the one
  // for no match.
  if (!content) throw ProgrammingError("File could not be read: " + path);
  return *content;
}

}  // namespace fl
