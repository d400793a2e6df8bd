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
#include <sys/stat.h>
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

namespace {

// Opens a regular file for reading; null with the read's status set otherwise.
FilePtr openRegular(const std::string& path, FileRead& read) {
#if defined(_WIN32)
  std::error_code ec;
  auto st = fs::status(path, ec);
  if (!fs::exists(st)) return nullptr;
  if (!fs::is_regular_file(st)) {
    read.status = FileRead::Status::NotRegular;
    read.reason = "not a regular file";
    return nullptr;
  }
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    read.status = FileRead::Status::Failed;
    read.reason = std::strerror(errno);
  }
  return f;
#else
  // Non-blocking, so that opening a FIFO returns at once and is refused below.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      read.status = FileRead::Status::Failed;
      read.reason = std::strerror(errno);
    }
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    read.status = FileRead::Status::NotRegular;
    read.reason = "not a regular file";
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FilePtr f(fdopen(fd, "rb"));
  if (!f) {
    close(fd);
    read.status = FileRead::Status::Failed;
    read.reason = std::strerror(errno);
  }
  return f;
#endif
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
  FileRead read;
  FilePtr f = openRegular(path, read);
  if (!f) return read;
  char buf[16384];
  while (true) {
    size_t n = std::fread(buf, 1, sizeof buf, f.get());
    if (read.data.size() + n > maxBytes) {
      return {FileRead::Status::TooLarge, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
    }
    read.data.append(buf, n);
    if (n < sizeof buf) break;
  }
  if (std::ferror(f.get())) return {FileRead::Status::Failed, {}, "read error"};
  read.status = FileRead::Status::Ok;
  return read;
}

FileRead readRegularFileStart(const std::string& path, size_t bytes) {
  FileRead read;
  FilePtr f = openRegular(path, read);
  if (!f) return read;
  read.data.resize(bytes);
  read.data.resize(std::fread(read.data.data(), 1, bytes, f.get()));
  if (std::ferror(f.get())) return {FileRead::Status::Failed, {}, "read error"};
  read.status = FileRead::Status::Ok;
  return read;
}

std::optional<std::string> readFile(const std::string& path, size_t maxBytes) {
  FileRead read = readRegularFile(path, maxBytes);
  if (read.ok()) return std::move(read.data);
  if (read.status != FileRead::Status::Missing) log("could not read ", path, ": ", read.reason);
  return std::nullopt;
}

std::string backupPathFor(const std::string& path) {
  return path + ".bak";
}
std::string tempPathFor(const std::string& path) {
  return path + ".tmp";
}

std::string saveBlocker(const std::string& path) {
  for (const std::string& p : {path, backupPathFor(path)}) {
    std::error_code ec;
    auto st = fs::status(p, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) return p;
  }
  // Whatever else stands at the temporary file's name is removed before the write; only a
  // folder is not ours to remove.
  std::error_code ec;
  const std::string temp = tempPathFor(path);
  if (fs::is_directory(fs::symlink_status(temp, ec))) return temp;
  return {};
}

namespace {

// A new, empty temporary file for `path`, created exclusively and never through a link, so that
// nothing but the saves folder is written. A stale one (a leftover, a link, a hard link to another
// file, a FIFO) is removed first; where it cannot be removed (a file of another owner in a sticky
// folder), a unique name beside it serves. `temp` names the file created. Null (logged) on failure.
FilePtr createTemporary(const std::string& path, std::string& temp) {
  temp = tempPathFor(path);
#if defined(_WIN32)
  FilePtr f(std::fopen(temp.c_str(), "wb"));
#else
  std::error_code ignored;
  fs::remove(temp, ignored);  // a link goes, not what it points at
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EEXIST || errno == ELOOP)) {
    std::string unique = temp + ".XXXXXX";
    fd = mkstemp(unique.data());  // O_EXCL: links are not followed either
    if (fd >= 0) temp = unique;
  }
  FilePtr f(fd >= 0 ? fdopen(fd, "wb") : nullptr);
  if (fd >= 0 && !f) {
    close(fd);
    fs::remove(temp, ignored);
  }
#endif
  if (!f) log("could not open for writing: ", temp, " (", std::strerror(errno), ")");
  return f;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view data) {
  // Checked first: a folder or FIFO in the way would fail a rename, or block the open.
  if (auto blocker = saveBlocker(path); !blocker.empty()) {
    log("could not save ", path, ": ", blocker, " is in the way (not a regular file)");
    return false;
  }
  std::string temp;
  {
    FilePtr f = createTemporary(path, temp);
    if (!f) return false;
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
  bool keptPrevious = false;
  if (fileExists(path)) {
    // From here until the next rename only the backup exists; readers fall back to it.
    fs::rename(path, backupPathFor(path), ec);
    if (ec) {
      log("could not keep the previous copy of ", path, ": ", ec.message());
      fs::remove(temp, ec);
      return false;
    }
    keptPrevious = true;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    log("could not replace ", path, ": ", ec.message());
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (keptPrevious && !fileExists(path)) fs::rename(backupPathFor(path), path, ignored);
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace eng
