#include "eng/io/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "eng/core/Log.hpp"

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool syncFile(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#if defined(_WIN32)
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// Makes the renames themselves durable (a no-op where folders cannot be synced).
void syncFolderOf(const std::string& path) {
#if !defined(_WIN32)
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  int fd = open(folder.c_str(), O_RDONLY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
#else
  (void)path;
#endif
}

}  // namespace

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> readFile(const std::string& path, size_t maxBytes) {
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::string data;
  char buf[16384];
  while (true) {
    size_t n = std::fread(buf, 1, sizeof buf, f.get());
    if (data.size() + n > maxBytes) {
      log("file too large to read: ", path);
      return std::nullopt;
    }
    data.append(buf, n);
    if (n < sizeof buf) break;
  }
  if (std::ferror(f.get())) {
    log("could not read file: ", path);
    return std::nullopt;
  }
  return data;
}

std::string backupPathFor(const std::string& path) {
  return path + ".bak";
}
std::string tempPathFor(const std::string& path) {
  return path + ".tmp";
}

bool writeFileAtomic(const std::string& path, std::string_view data) {
  const std::string temp = tempPathFor(path);
  {
    FilePtr f(std::fopen(temp.c_str(), "wb"));
    if (!f) {
      log("could not open for writing: ", temp, " (", std::strerror(errno), ")");
      return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f.get()) == data.size() && syncFile(f.get());
    if (!ok) {
      log("could not write: ", temp, " (", std::strerror(errno), ")");
      f.reset();
      std::error_code ignored;
      fs::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  if (fileExists(path)) {
    // From here until the next rename only the backup exists; readers fall back to it.
    fs::rename(path, backupPathFor(path), ec);
    if (ec) {
      log("could not keep the previous copy of ", path, ": ", ec.message());
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    log("could not replace ", path, ": ", ec.message());
    std::error_code ignored;
    if (!fileExists(path)) fs::rename(backupPathFor(path), path, ignored);
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace eng
