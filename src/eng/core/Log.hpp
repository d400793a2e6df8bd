#pragma once
// The engine log: every diagnostic of the game goes through here, so tests can read what was said.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

using LogSink = std::function<void(const std::string&)>;

// Writes one line to the current sink (standard error unless a capture is active).
void logLine(const std::string& line);

// Joins the arguments with no separator, like a print of several values.
template <typename... Args>
void log(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  logLine(out.str());
}

// Replaces the sink for its lifetime and keeps every line; restores the previous sink after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace eng
